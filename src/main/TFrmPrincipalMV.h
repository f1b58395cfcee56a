#pragma once

#include "ClientRecord.h"
#include "ElidedLabel.h"
#include "MainWindowRules.h"
#include "StatementDispatcher.h"
#include "StatementRunner.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;

namespace core {
class AppException;
class DataModule;
}  // namespace core

namespace fb {
class Connection;
}

namespace veror {

// The width of the vínculo group and code columns (VINGRUPO, VINCODIGO).
constexpr qsizetype VinculoWidth = 3;

// The names shown for a typed vínculo: of the first group, and of the first code within
// the groups, whose keys begin with the typed texts. Nothing when no row matches.
std::optional<QString> vinculoGroupName(fb::Connection& connection, const QString& group);
std::optional<QString> vinculoCodeName(fb::Connection& connection, const QString& group, const QString& code);
// What the user is told when no group (no code within the group) begins with the typed text.
QString noVinculoGroupMessage(const QString& group);
QString noVinculoCodeMessage(const QString& group, const QString& code);

// The warning about payment orders whose cheques and apportionment disagree.
QString unapportionedOrdersWarning(std::size_t count);

// The program's working screen: instruction, reference month and vínculo, and one page
// of statement boxes per instruction. Clicking a box runs its statement through the
// dispatch; every error of a click or of a look-up reaches the application handler.
class TFrmPrincipalMV : public QMainWindow, public DispatchHost {
    Q_OBJECT
public:
    struct Services {
        core::DataModule& dm;
        core::Prompter& prompter;
        core::AppException& handler;
        StatementRunner& runner;
        TypedValuesWindows* typedValues = nullptr;     // null until the typed values exist
        std::function<void()> installProcedures = {};  // brings the stored procedures up to date
    };

    // Creation: caption, user, connection, procedures, year. Throws when the database
    // cannot be opened (the caller reports it and ends the program); a failure checking
    // the procedures is reported and leaves the year unread.
    TFrmPrincipalMV(Services services, const QString& userName, QWidget* parent = nullptr);

    // What happens when the window is first shown: month preselection, instructions by
    // year, the unapportioned payment orders question. False when the user chose to end.
    bool prepare(const QDate& today);

    // Controls the statement forms and the tests read.
    QComboBox* ComboBox2() const { return m_instruction; }
    QComboBox* cbMesRef() const { return m_month; }
    QLineEdit* edVingrupo() const { return m_group; }
    QLineEdit* edVinCodigo() const { return m_code; }
    QLabel* LGRUPO() const { return m_groupName; }
    QLabel* LCODIGO() const { return m_codeName; }
    QStackedWidget* book() const { return m_book; }
    QCheckBox* box(const QString& name) const;
    QLabel* statusPanel(int index) const { return m_status[index]; }
    int AnoExercicio() const { return m_client.year(); }

    // The click of a box, as the window runs it (errors handled).
    void clickBox(const QString& name);
    // The vínculo fields' look-ups when the user leaves them.
    void groupLeft();
    void codeLeft();
    // The vínculo lookup button.
    void btnconsultaPreClick();
    void restoreLayout(const CatalogueEntry& entry);
    // "Conferência do mês": the month's statements checked against each other, on a page
    // that goes to the preview or the printer as the statements do.
    void reviewMonth();

    // DispatchHost
    std::optional<int> month() const override;
    int year() const override { return AnoExercicio(); }
    void openMonthList() override;
    bool PEDE_OBSERVACAO(const ObservationCodes& codes) override;
    void typedValues(const QString& annex, bool edit) override;
    std::optional<QString> chooseTypedValuesAnnex() override;
    void typedValuesIn14(const QString& annex) override;
    RunContext runContext() override;
    bool isAvailable(const QString& form) const override { return m_services.runner.isAvailable(form); }
    void runStatement(const CatalogueEntry& entry, const QString& form, const RunContext& context) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The statement and preview windows belong to the main window: closing it closes
    // them too, and with them the program.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checkProcedures();
    // The banner opens the court's web site, as configured for the installation.
    void bannerClicked();
    QWidget* buildTop();
    QWidget* buildPage(Page page);
    void buildStatusBar(const QString& userName);
    void instructionChanged(int index);
    void showPage(Page page);
    void tick();
    void exitClicked();
    void settingsClicked();
    void editLayout(const CatalogueEntry& entry);
    void showBoxMenu(const CatalogueEntry& entry, const QPoint& at);
    void guarded(const std::function<void()>& action);
    void nameGroup(const QString& group, const QString& name);
    void nameCode(const QString& code, const QString& name);

    Services m_services;
    ClientRecord m_client;
    QString m_observation;
    // The vínculo texts whose names the labels show: where the fields return when a
    // look-up is cancelled.
    QString m_namedGroup;
    QString m_namedCode;
    QComboBox* m_instruction;
    QComboBox* m_month;
    QLineEdit* m_group;
    QLineEdit* m_code;
    QLabel* m_banner = nullptr;
    ElidedLabel* m_groupName;
    ElidedLabel* m_codeName;
    QStackedWidget* m_book;
    QLabel* m_status[3];
    QTimer* m_clock;
    std::map<QString, QCheckBox*> m_boxes;
};

}  // namespace veror
