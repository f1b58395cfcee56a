#pragma once

#include "ClientRecord.h"
#include "Period.h"
#include "ReportHeader.h"
#include "ReportSink.h"
#include "RunContext.h"
#include "StatementInfo.h"

#include "report/ReportLayout.h"

#include <QDate>
#include <QString>

#include <set>

class QWidget;

namespace core {
class DataModule;
class Prompter;
}  // namespace core
namespace report {
class Progress;
}  // namespace report

namespace veror {

class ReportBinding;

// What every statement form reads and where it prints.
struct StatementServices {
    core::DataModule& dm;
    core::Prompter& prompter;
    ReportSink& sink;
    report::Progress* progress = nullptr;
    QDate today = QDate::currentDate();
};

// The frame every statement form shares. The generation (`SpeedButton1Click`) runs the
// same steps for all of them: the statement computes its tables from its period and
// vínculo; the frame fills the title and signature blocks by role from the client
// record; the statement binds its tables and hooks; the frame adds the observation and
// delivers the pages. A statement writes only what is its own: `compute` and `bind`.
class AnnexForm {
public:
    AnnexForm(const StatementInfo& info, StatementServices& services, RunContext context);
    virtual ~AnnexForm() = default;
    AnnexForm(const AnnexForm&) = delete;
    AnnexForm& operator=(const AnnexForm&) = delete;

    // The built-in layout of a statement, with its frame pieces laid out.
    static report::ReportLayout builtInLayout(const StatementInfo& info);

    // Loads the user's template when the file exists; the designer saves back to it. A
    // template speaks the built-in layouts' language, frame blocks included, so a copy of
    // a built-in layout is a template.
    void CARREGA_LAYOUT(const QString& templatePath);
    const report::ReportLayout& relatorio() const { return m_relatorio; }
    const QString& templatePath() const { return m_templatePath; }
    const StatementInfo& info() const { return m_info; }

    // The generation: computes and prints.
    void SpeedButton1Click();
    // The names the last generation hooked, whether the layout had them or not.
    const std::set<QString>& hookedNames() const { return m_hookedNames; }

    // Runs the statement's queries and fills its result tables, without printing.
    virtual void compute() = 0;
    // Statements whose window has buttons of its own show it modally and generate when
    // the user asks; the others generate at once.
    virtual void showModal(QWidget* parent);

protected:
    // Hands the result tables to the report and hangs the statement's own hooks on it.
    virtual void bind(ReportBinding& report) = 0;
    // The statement's own changes to the layout it prints, made before it is bound (the
    // columns a year leaves out). Most statements print their layout as it is.
    virtual void shapeLayout(report::ReportLayout&) const {}

    StatementServices& services() { return m_services; }
    const RunContext& context() const { return m_context; }
    int month() const { return m_context.month; }
    int year() const { return m_context.year; }
    // The statement's period by its own rule.
    Period period() const { return Period::of(m_info.period, month(), year()); }
    // `qrCliente`, read for the purpose.
    ClientRecord qrCliente() const;

private:
    void generate();
    ReportHeader PREENCHE_CABECALHO() const;
    void fillFrame(ReportBinding& report) const;

    const StatementInfo& m_info;
    StatementServices& m_services;
    RunContext m_context;
    report::ReportLayout m_relatorio;
    QString m_templatePath;
    bool m_fromTemplate = false;  // the layout is the user's template, not the built-in one
    std::set<QString> m_hookedNames;
};

}  // namespace veror
