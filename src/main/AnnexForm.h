#pragma once

#include "ClientRecord.h"
#include "Period.h"
#include "ReportHeader.h"
#include "ReportSink.h"
#include "RunContext.h"

#include "report/ReportLayout.h"

#include <QDate>
#include <QString>

namespace core {
class DataModule;
class Prompter;
}  // namespace core
namespace report {
class Progress;
class ReportEngine;
}  // namespace report

namespace veror {

// What every statement form reads and where it prints.
struct StatementServices {
    core::DataModule& dm;
    core::Prompter& prompter;
    ReportSink& sink;
    report::Progress* progress = nullptr;
    QDate today = QDate::currentDate();
};

// The element names of a layout's title and signature blocks; empty names are
// elements the layout does not have.
struct HeaderLabels {
    QString entity = {};
    QString reference = {};
    QString city = {};
    QString date = {};
    QString accountantName = {};
    QString accountantOffice = {};
    QString mayorName = {};
    QString mayorOffice = {};
    QString officerName = {};
    QString officerOffice = {};
    QString officerLine = {};
};

// The frame every statement form shares: its built-in layout (or the user's template),
// the client record, the period, the header and signatures, the observation printed in
// the summary band, and the delivery of the pages. A statement computes its tables in
// `SpeedButton1Click` and prints them through `print`.
class AnnexForm {
public:
    // layoutResource: the built-in layout, e.g. ":/layouts/anexo01.json".
    AnnexForm(StatementServices& services, RunContext context, const QString& layoutResource);
    virtual ~AnnexForm() = default;
    AnnexForm(const AnnexForm&) = delete;
    AnnexForm& operator=(const AnnexForm&) = delete;

    // Loads the user's template when the file exists; the designer saves back to it.
    void CARREGA_LAYOUT(const QString& templatePath);
    const report::ReportLayout& relatorio() const { return m_relatorio; }
    const QString& templatePath() const { return m_templatePath; }

    // The generation: computes and prints.
    virtual void SpeedButton1Click() = 0;

protected:
    StatementServices& services() { return m_services; }
    const RunContext& context() const { return m_context; }
    int month() const { return m_context.month; }
    int year() const { return m_context.year; }
    Period period(PeriodRule rule) const { return Period::of(rule, month(), year()); }
    // `qrCliente`, read for the purpose.
    ClientRecord qrCliente() const;
    ReportHeader PREENCHE_CABECALHO(HeaderStyle style, const QDate& periodEnd, bool substituteGroup = true) const;

    // Sets an element's text every time it prints. A label the user removed from the
    // layout in the designer is simply not filled.
    void setText(report::ReportEngine& engine, const QString& element, const QString& text) const;
    void fillHeader(report::ReportEngine& engine, const ReportHeader& header, const HeaderLabels& labels) const;
    bool hasElement(const QString& element) const;
    // Adds the observation pipeline, lays the report out and delivers the pages.
    void print(report::ReportEngine& engine, const QString& name);

private:
    StatementServices& m_services;
    RunContext m_context;
    report::ReportLayout m_relatorio;
    QString m_templatePath;
};

}  // namespace veror
