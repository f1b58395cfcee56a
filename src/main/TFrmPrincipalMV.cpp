/*
 * Builds and runs the main window: the instruction and month choice, the vínculo fields with their
 * looked-up names, a stack of pages of statement boxes taken from the catalogue, and a status bar
 * with the year, a clock and the user. The window is the `DispatchHost` for each box click: a
 * fresh `StatementDispatcher` asks it for the month, the observation, the typed values and the run
 * context, and runs statements through `m_services.runner`. The vínculo fields and their labels
 * are kept in step through `nameGroup` and `nameCode`, because statements filter on the fields and
 * print the labels. Handlers run inside `guarded`, so errors reach the handler instead of Qt's
 * event loop.
 */
#include "TFrmPrincipalMV.h"

#include "ElidedLabel.h"
#include "OutputSettings.h"
#include "TFRMOBS.h"
#include "TFrmPesquisaVinculo.h"
#include "TfrmConfig.h"

#include "core/AppException.h"
#include "core/ConfigIni.h"
#include "core/DataModule.h"
#include "core/DateText.h"
#include "core/Folders.h"
#include "core/Funcoes.h"
#include "core/fb/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

// `%1` is replaced by the count of orders, in `unapportionedOrdersWarning`.
const QString Unapportioned =
    u"Existem %1 ordens de pagamento sem rateio!\nÉ EXTREMAMENTE aconselhável a realização da rotina de rateio antes\n"
    u"de emitir relatórios que contenham os valores pagos de empenhos!\n\nDeseja continuar sem realizar o rateio, "
    u"sabendo dos riscos dos relatórios\napresentarem valores errados?\nCaso não, acesse o menu:\nConta Corrente > "
    u"Ordem de Pagamento > Efetuar Rateio dos Cheques\np/ os Empenhos, no Módulo Contas, efetue o rateio e volte a "
    u"acessar o VER-OR!"_s;

const QString NotAvailableYet = u"Demonstrativo ainda não disponível nesta versão."_s;

// `showPage` uses a page's enum value as its index in the stack. Pages are added in this order, so
// it must follow the order in which `Page` declares them.
constexpr Page AllPages[] = {Page::LC101,     Page::Emenda29,   Page::Ensino,
                             Page::In14Saude, Page::In14Ensino, Page::Gerenciais};

// The first row a prefix LIKE finds; the typed text is a parameter.
std::optional<QString> firstMatch(fb::Connection& connection, const QString& sql,
                                  const std::vector<std::pair<QString, QString>>& prefixes, const QString& field)
{
    fb::Query query(connection, sql);
    // Each named parameter is bound to the pattern `Vinculo::prefixPattern` builds from the typed
    // text, so the typed text never becomes part of the SQL.
    for (const auto& [name, typed] : prefixes)
        query.bind(name, Vinculo::prefixPattern(typed));
    std::optional<QString> found;
    try {
        query.execute();
        if (query.next())
            found = query.value(field).toString();
        // The remaining rows are read through inside the `try`, so an error raised while fetching
        // them is handled by the same catch.
        while (query.next()) {
        }
    } catch (const fb::Error& e) {
        // A character the database's character set lacks (an emoji, a direction mark)
        // cannot be compared with its codes at all.
        if (!e.hasCode(isc_transliteration_failed))
            throw;
        QStringList typed;
        for (const auto& [name, text] : prefixes)
            typed.append(text);
        // Example: group "1" and code "2" are named "1/2" in the message; a group-only lookup
        // names just the group.
        throw core::Error(u"O vínculo \""_s + typed.join(u'/')
                          + u"\" contém caracteres que a base de dados não aceita. Digite apenas letras, números "
                            u"e sinais comuns."_s);
    }
    return found;
}

}  // namespace

std::optional<QString> vinculoGroupName(fb::Connection& connection, const QString& group)
{
    // Gives the name of the first group the typed prefix finds, or none when no group matches.
    return firstMatch(connection,
                      u"select * FROM VINGRUPO WHERE VINGRUPO LIKE "_s + Vinculo::likeParameter(u"GRUPO"_s)
                          + u" ESCAPE '\\'"_s,
                      {{u"GRUPO"_s, group}}, u"VINGRUPONOME"_s);
}

std::optional<QString> vinculoCodeName(fb::Connection& connection, const QString& group, const QString& code)
{
    // Both the group and the code are matched as prefixes, and the code only within the groups
    // that match.
    return firstMatch(connection,
                      u"select * FROM VINCODIGO WHERE VINGRUPO LIKE "_s + Vinculo::likeParameter(u"GRUPO"_s)
                          + u" ESCAPE '\\' and VINCODIGO like "_s + Vinculo::likeParameter(u"CODIGO"_s)
                          + u" ESCAPE '\\'"_s,
                      {{u"GRUPO"_s, group}, {u"CODIGO"_s, code}}, u"VINCODIGONOME"_s);
}

QString noVinculoGroupMessage(const QString& group)
{
    return u"Não existem vinculos iniciando com "_s + group;
}

QString noVinculoCodeMessage(const QString& group, const QString& code)
{
    return u"Não existem vinculos iniciando com grupo \""_s + group + u"\" and subgrupo iniciando com \""_s + code
        + u"\""_s;
}

QString unapportionedOrdersWarning(std::size_t count)
{
    return Unapportioned.arg(count);
}

TFrmPrincipalMV::TFrmPrincipalMV(Services services, const QString& userName, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)), m_instruction(new QComboBox), m_month(new QComboBox),
      m_group(new QLineEdit), m_code(new QLineEdit), m_groupName(new ElidedLabel), m_codeName(new ElidedLabel),
      m_book(new QStackedWidget), m_clock(new QTimer(this))
{
    // The caption adds the executable's modification time when the file can be found. Otherwise it
    // shows only the version.
    QString caption = u"VER-OR - Versão "_s + core::VERSAO_EXE(QString());
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    if (executable.exists())
        caption += u" - Atualizado dia "_s + executable.lastModified().toString(u"dd/MM/yyyy hh:mm:ss"_s);
    setWindowTitle(caption);

    // The database is opened before the procedures are checked. The client record is read only
    // when that check passes; otherwise `m_client` stays unread and the year panel stays empty.
    m_services.dm.open();
    const bool proceduresChecked = checkProcedures();
    if (proceduresChecked)
        m_client = ClientRecord::readWithYear(m_services.dm, m_services.prompter);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildTop());
    for (const Page page : AllPages)
        m_book->addWidget(buildPage(page));
    layout->addWidget(m_book, 1);
    setCentralWidget(central);
    buildStatusBar(userName);
    if (proceduresChecked)
        m_status[0]->setText(u"Exercício: "_s + m_client.MEXER);

    connect(m_clock, &QTimer::timeout, this, &TFrmPrincipalMV::tick);
    // The clock ticks every second. The direct `tick()` fills the panel at once rather than a
    // second later.
    m_clock->start(1000);
    tick();
}

bool TFrmPrincipalMV::checkProcedures()
{
    // A host without an installer has nothing to check and goes on to read the client record.
    if (!m_services.installProcedures)
        return true;
    // The installer reports a failure of the script itself and lets the creation go on; a
    // failure before it (the exception, the stamp) is shown and ends the creation's own
    // steps, not the program: the window opens without the client record.
    try {
        m_services.installProcedures();
        return true;
    } catch (const std::exception& e) {
        m_services.handler.handle(e);
        return false;
    }
}

QWidget* TFrmPrincipalMV::buildTop()
{
    // Two rows, so that the vínculo names get the whole width of the window: the
    // selection and the buttons above, the vínculo below.
    auto* top = new QWidget;
    top->setObjectName(u"topBar"_s);
    auto* rows = new QVBoxLayout(top);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    m_banner = new QLabel(u"VER-OR"_s);
    m_banner->setObjectName(u"banner"_s);
    m_banner->setStyleSheet(u"QLabel { font-size: 20pt; font-weight: bold; color: #1f3a5f; }"_s);
    m_banner->setCursor(Qt::PointingHandCursor);
    m_banner->setToolTip(u"Site do Tribunal de Contas"_s);
    // The banner is a plain label. Its clicks arrive through `eventFilter`, which opens the
    // court's site.
    m_banner->installEventFilter(this);
    row->addWidget(m_banner);

    auto* instruction = new QVBoxLayout;
    instruction->addWidget(new QLabel(u"I.N."_s));
    instruction->addWidget(m_instruction);
    m_instruction->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addLayout(instruction);

    auto* month = new QVBoxLayout;
    month->addWidget(new QLabel(u"Mês Referência:"_s));
    for (int m = 1; m <= 12; ++m)
        m_month->addItem(monthCaption(m));
    // No month is selected at first, so `month()` gives none until the user picks one or `prepare`
    // preselects it.
    m_month->setCurrentIndex(-1);
    month->addWidget(m_month);
    row->addLayout(month);
    row->addStretch(1);

    auto* review = new QPushButton(u"Conferência do mês"_s);
    review->setObjectName(u"btnConferencia"_s);
    review->setToolTip(u"Confere os demonstrativos do mês entre si"_s);
    row->addWidget(review, 0, Qt::AlignBottom);
    connect(review, &QPushButton::clicked, this, &TFrmPrincipalMV::reviewMonth);
    auto* settings = new QPushButton(u"Configurações"_s);
    settings->setToolTip(u"Configurações"_s);
    auto* exit = new QPushButton(u"Sair"_s);
    row->addWidget(settings, 0, Qt::AlignBottom);
    row->addWidget(exit, 0, Qt::AlignBottom);

    auto* vinculo = new QGroupBox(u"Vinc Receita/Despesa"_s);
    auto* grid = new QGridLayout(vinculo);
    // Example: the fields are as wide as "00000" plus 12 pixels for the frame, whatever the font.
    const int fieldWidth = m_group->fontMetrics().horizontalAdvance(u"00000"_s) + 12;
    for (QLineEdit* field : {m_group, m_code}) {
        field->setFixedWidth(fieldWidth);
        field->setMaxLength(VinculoWidth);
    }
    auto* lookup = new QToolButton;
    lookup->setText(u"..."_s);
    lookup->setToolTip(u"Consulta tabela de Vinculos"_s);
    auto* groupCaption = new QLabel(u"Grupo"_s);
    auto* codeCaption = new QLabel(u"Código"_s);
    groupCaption->setBuddy(m_group);
    codeCaption->setBuddy(m_code);
    grid->addWidget(groupCaption, 0, 0);
    grid->addWidget(codeCaption, 0, 2);
    grid->addWidget(m_group, 1, 0);
    grid->addWidget(m_groupName, 1, 1);
    grid->addWidget(m_code, 1, 2);
    grid->addWidget(m_codeName, 1, 3);
    grid->addWidget(lookup, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    rows->addWidget(vinculo);

    for (QLineEdit* field : {m_group, m_code})
        field->installEventFilter(this);
    connect(m_instruction, &QComboBox::activated, this, &TFrmPrincipalMV::instructionChanged);
    // The lookups run when the field loses focus or Enter is pressed. They are guarded, because a
    // database error must end up in the handler.
    connect(m_group, &QLineEdit::editingFinished, this, [this] { guarded([this] { groupLeft(); }); });
    connect(m_code, &QLineEdit::editingFinished, this, [this] { guarded([this] { codeLeft(); }); });
    connect(lookup, &QToolButton::clicked, this, [this] { guarded([this] { btnconsultaPreClick(); }); });
    connect(settings, &QPushButton::clicked, this, &TFrmPrincipalMV::settingsClicked);
    connect(exit, &QPushButton::clicked, this, &TFrmPrincipalMV::exitClicked);
    return top;
}

QWidget* TFrmPrincipalMV::buildPage(Page page)
{
    auto* boxes = new QWidget;
    auto* column = new QVBoxLayout(boxes);
    for (const CatalogueEntry& entry : statementCatalogue()) {
        if (entry.page != page)
            continue;
        auto* box = new QCheckBox(entry.caption);
        box->setObjectName(entry.box);
        const bool runsStatement = entry.action == BoxAction::Statement;
        // Availability is judged for the year in force when the pages are built. A box whose form
        // is missing shows disabled, with a tooltip saying why.
        const bool available = !runsStatement || m_services.runner.isAvailable(entry.form.at(AnoExercicio()));
        box->setEnabled(entry.action != BoxAction::NoAction && available);
        if (!available)
            box->setToolTip(NotAvailableYet);
        const QString name = entry.box;
        // The click passes the box's name, and `clickBox` looks the entry up again in the
        // catalogue.
        connect(box, &QCheckBox::clicked, this, [this, name] { clickBox(name); });
        if (entry.layoutMenu) {
            box->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(box, &QCheckBox::customContextMenuRequested, this,
                    [this, &entry, box](const QPoint& at) { showBoxMenu(entry, box->mapToGlobal(at)); });
        }
        column->addWidget(box);
        // Names are kept for `box()`, which `prepare` uses to reach CheckBox55.
        m_boxes[entry.box] = box;
    }
    column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(boxes);
    scroll->setWidgetResizable(true);
    scroll->setObjectName(pageName(page));
    return scroll;
}

void TFrmPrincipalMV::buildStatusBar(const QString& userName)
{
    // The three panels hold the year, the date and clock, and the user, in that order.
    const int widths[] = {150, 300, 50};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setAlignment(Qt::AlignCenter);
        m_status[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(m_status[i]);
    }
    m_status[2]->setText(u"Usuário: "_s + userName);
}

QCheckBox* TFrmPrincipalMV::box(const QString& name) const
{
    const auto found = m_boxes.find(name);
    // A name the catalogue never gave a box returns null, so callers must check.
    return found == m_boxes.end() ? nullptr : found->second;
}

bool TFrmPrincipalMV::prepare(const QDate& today)
{
    const int year = AnoExercicio();
    // The month is preselected only when `preselectedMonth` gives one for today and the year;
    // otherwise none stays chosen.
    if (const auto preselected = preselectedMonth(today, year))
        m_month->setCurrentIndex(*preselected - 1);
    m_instruction->clear();
    m_instruction->addItems(instructionEntries(year));
    m_instruction->setCurrentIndex(0);
    // CheckBox55 is shown or hidden by year, when the catalogue has built it.
    if (QCheckBox* typed = box(u"CheckBox55"_s))
        typed->setVisible(typedValuesBoxVisible(year));
    showPage(Page::LC101);

    const auto orders = m_services.dm.QryNotificaRateio();
    if (orders.empty())
        return true;
    // Returns false only when there are unapportioned orders and the user declines, which is the
    // default answer. With no such orders the method returns true without asking.
    return m_services.prompter.ask(u">>> Atenção <<<"_s, unapportionedOrdersWarning(orders.size()), false,
                                   core::Answer::No)
        == core::Answer::Yes;
}

void TFrmPrincipalMV::showPage(Page page)
{
    m_book->setCurrentIndex(static_cast<int>(page));
}

void TFrmPrincipalMV::instructionChanged(int index)
{
    guarded([this, index] {
        // The year is read from the database each time, not from `m_client`. Text that is not a
        // number gives year 0.
        fb::Query query(m_services.dm.Conexao(), u"select mexer from cadcli"_s);
        const int year = query.scalar().toString().trimmed().toInt();
        showPage(pageForInstruction(index, year));
        // Whether changing the instruction also clears both vínculo fields and labels depends on
        // the year.
        if (instructionChangeClearsVinculo(year)) {
            nameGroup({}, {});
            nameCode({}, {});
        }
    });
}

void TFrmPrincipalMV::groupLeft()
{
    const QString typed = m_group->text();
    // An emptied field clears the group and its name, but the code is left as it is.
    if (typed.isEmpty()) {
        nameGroup({}, {});
        return;
    }
    const auto name = vinculoGroupName(m_services.dm.Conexao(), typed);
    if (!name) {
        m_services.prompter.inform(u"Atenção"_s, noVinculoGroupMessage(typed), core::MessageIcon::None);
        // A group that matches nothing opens the lookup. If the lookup is cancelled, the fields go
        // back to the last named vínculo.
        btnconsultaPreClick();
        return;
    }
    nameGroup(typed, *name);
    // A code belongs to its group: one the new group lacks would filter on nothing while
    // its label still named the old group's code.
    const QString code = m_code->text();
    const auto codeName = code.isEmpty() ? std::nullopt : vinculoCodeName(m_services.dm.Conexao(), typed, code);
    // Example: changing the group to "02" while code "05" was chosen keeps "05" only if "02" has a
    // code starting with "05"; otherwise the code and its name are cleared.
    nameCode(codeName ? code : QString(), codeName.value_or(QString()));
}

void TFrmPrincipalMV::codeLeft()
{
    const QString typed = m_code->text();
    if (typed.isEmpty()) {
        nameCode({}, {});
        return;
    }
    // The code is looked up within the text currently in the group field.
    const auto name = vinculoCodeName(m_services.dm.Conexao(), m_group->text(), typed);
    if (name) {
        nameCode(typed, *name);
        return;
    }
    m_services.prompter.inform(u"Atenção"_s, noVinculoCodeMessage(m_group->text(), typed), core::MessageIcon::None);
    btnconsultaPreClick();
}

void TFrmPrincipalMV::btnconsultaPreClick()
{
    TFrmPesquisaVinculo lookup(m_services.dm.Conexao(), m_services.prompter, this);
    // Cancelling, or an empty list, gives no row.
    const auto row = lookup.exec() == QDialog::Accepted ? lookup.current() : std::nullopt;
    if (row) {
        nameGroup(row->vingrupo, row->vingruponome);
        nameCode(row->vincodigo, row->vincodigonome);
    } else {
        // Nothing chosen: the fields return to the vínculo the labels name. The statements
        // filter on the fields and print the labels, so the two must never part.
        nameGroup(m_namedGroup, m_groupName->text());
        nameCode(m_namedCode, m_codeName->text());
    }
    m_group->setFocus();
}

void TFrmPrincipalMV::nameGroup(const QString& group, const QString& name)
{
    // Signals are blocked so that the text set here is not handled as typing.
    const QSignalBlocker blocker(m_group);
    m_group->setText(group);
    // `m_namedGroup` records the group the label names, so a cancelled lookup can restore it.
    m_namedGroup = group;
    m_groupName->setName(name);
}

void TFrmPrincipalMV::nameCode(const QString& code, const QString& name)
{
    const QSignalBlocker blocker(m_code);
    m_code->setText(code);
    m_namedCode = code;
    m_codeName->setName(name);
}

void TFrmPrincipalMV::clickBox(const QString& name)
{
    guarded([this, &name] {
        // A fresh dispatcher per click: it holds no state between clicks, and this window answers
        // its host calls.
        if (const CatalogueEntry* entry = findByBox(name))
            StatementDispatcher(*this, m_services.prompter).click(*entry);
    });
}

void TFrmPrincipalMV::reviewMonth()
{
    // Not a box of the catalogue: no observation, no template of its own.
    static const CatalogueEntry review{
        .box = u"btnConferencia"_s, .caption = u"Conferência do mês"_s, .form = QString(u"Conferencia"_s)};
    guarded([this] {
        if (!month()) {
            m_services.prompter.inform(u"Atenção"_s, u"Escolha o Mês Referente !"_s, core::MessageIcon::Information);
            openMonthList();
            return;
        }
        RunContext context = runContext();
        // The review prints no observation, so any text left from an earlier statement is dropped.
        context.observation.clear();
        // Out of December the annual statements are checked only when asked for.
        if (context.month != 12
            && m_services.prompter.ask(u"ATENÇÃO"_s, u"Conferir também os demonstrativos anuais (Anexos 18 e 11C)?"_s,
                                       false, core::Answer::No, core::MessageIcon::Question)
                == core::Answer::Yes)
            context.option = u"Sim"_s;
        m_services.runner.run(review, u"Conferencia"_s, context);
    });
}

void TFrmPrincipalMV::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const core::Cancelled&) {
    } catch (const std::exception& e) {
        m_services.handler.handle(e);
    }
}

std::optional<int> TFrmPrincipalMV::month() const
{
    if (m_month->currentIndex() < 0)
        return std::nullopt;
    // The list holds months 1 to 12 in order. Example: index 0 is January, returned as 1.
    return m_month->currentIndex() + 1;
}

void TFrmPrincipalMV::openMonthList()
{
    m_month->showPopup();
}

bool TFrmPrincipalMV::PEDE_OBSERVACAO(const ObservationCodes& codes)
{
    TFRMOBS dialog(m_services.dm, codes, AnoExercicio(), *month(), this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The text is kept even when the user cancels, and `runContext` passes it on to the next run.
    m_observation = dialog.text();
    return accepted;
}

void TFrmPrincipalMV::typedValues(const QString& annex, bool edit)
{
    // Without a typed-values service the box reports the same "not available" message as a missing
    // form.
    if (!m_services.typedValues)
        throw core::Error(NotAvailableYet);
    m_services.typedValues->editXml(annex, runContext(), edit);
}

std::optional<QString> TFrmPrincipalMV::chooseTypedValuesAnnex()
{
    QMessageBox chooser(QMessageBox::Question, u"Escolha o Anexo!"_s, u"Qual o Anexo ?"_s, QMessageBox::NoButton, this);
    QAbstractButton* eight = chooser.addButton(u"Anexo 0&8"_s, QMessageBox::AcceptRole);
    QAbstractButton* nine = chooser.addButton(u"Anexo 0&9"_s, QMessageBox::AcceptRole);
    chooser.addButton(u"&Cancelar"_s, QMessageBox::RejectRole);
    chooser.exec();
    // Only the two annex buttons give an answer. Cancelar or closing the box gives none, and
    // nothing is opened.
    if (chooser.clickedButton() == eight)
        return u"8"_s;
    if (chooser.clickedButton() == nine)
        return u"9"_s;
    return std::nullopt;
}

void TFrmPrincipalMV::typedValuesIn14(const QString& annex)
{
    if (!m_services.typedValues)
        throw core::Error(NotAvailableYet);
    m_services.typedValues->editIn14(annex, AnoExercicio(), *month());
}

RunContext TFrmPrincipalMV::runContext()
{
    RunContext context;
    // With no month chosen, the context carries month 0.
    context.month = month().value_or(0);
    context.year = AnoExercicio();
    context.vinculo = {m_group->text(), m_code->text()};
    context.groupName = m_groupName->text();
    context.codeName = m_codeName->text();
    context.observation = m_observation;
    // `ConfigReport` applies the output settings to the context, reading the program folder and
    // the database.
    ConfigReport(context, m_services.dm.folders().programFolder(), m_services.dm.Conexao());
    return context;
}

void TFrmPrincipalMV::runStatement(const CatalogueEntry& entry, const QString& form, const RunContext& context)
{
    m_services.runner.run(entry, form, context);
}

void TFrmPrincipalMV::showBoxMenu(const CatalogueEntry& entry, const QPoint& at)
{
    QMenu menu(this);
    menu.addAction(u"Alterar Layout do Relatório"_s, this, [this, &entry] { guarded([&] { editLayout(entry); }); });
    menu.addSeparator();
    menu.addAction(u"Restaurar Layout Inicial"_s, this, [this, &entry] { guarded([&] { restoreLayout(entry); }); });
    menu.exec(at);
}

void TFrmPrincipalMV::editLayout(const CatalogueEntry& entry)
{
    // The form and file are taken from the layout menu for the current year. A menu shared by two
    // boxes therefore edits the first box's form from either one.
    const QString form = entry.layoutMenu->form.at(AnoExercicio());
    if (!m_services.runner.isAvailable(form))
        throw core::Error(NotAvailableYet);
    const QString folder = m_services.dm.folders().RETORNA_DIRETORIO(u"RTM"_s);
    m_services.runner.editLayout(form, folder + entry.layoutMenu->file.at(AnoExercicio()));
}

void TFrmPrincipalMV::restoreLayout(const CatalogueEntry& entry)
{
    const QString path =
        m_services.dm.folders().RETORNA_DIRETORIO(u"RTM"_s) + entry.layoutMenu->file.at(AnoExercicio());
    // With no user file there is nothing to restore, so the method returns without a message.
    if (!QFile::exists(path))
        return;
    if (m_services.prompter.ask(u"ATENÇÃO"_s,
                                u"Todas alterações efetuadas no layout serão desfeitas!\n Deseja realmente restaurar o "
                                u"layout inicial ?"_s,
                                false, core::Answer::Yes)
        != core::Answer::Yes)
        return;
    // Deleting the file is the whole restore: the next run finds no template and uses the built-in
    // layout.
    if (!QFile::remove(path))
        throw core::Error(u"Não foi possível excluir o arquivo "_s + path);
    m_services.prompter.inform(u"ATENÇÃO"_s, u"layout inicial restaurado !"_s, core::MessageIcon::Information);
}

void TFrmPrincipalMV::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_status[1]->setText(core::longDateText(now.date()) + u" - "_s + now.toString(u"h:mm:ss "_s));
}

void TFrmPrincipalMV::exitClicked()
{
    // Exiting needs a Yes; the default button keeps the program open.
    if (m_services.prompter.ask(u"Sair?"_s, u"Sair do VER-OR?"_s, false, core::Answer::No) == core::Answer::Yes)
        close();
}

void TFrmPrincipalMV::settingsClicked()
{
    guarded([this] {
        TfrmConfig dialog(m_services.dm.folders().programFolder(), this);
        dialog.exec();
    });
}

void TFrmPrincipalMV::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // If the close is refused, the other windows stay. Once it is accepted, every other visible
    // top-level window is closed too.
    if (!event->isAccepted())
        return;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != this && other->isVisible())
            other->close();
}

void TFrmPrincipalMV::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window only when no widget holds the focus. Otherwise it goes to the
    // focused widget as usual.
    if (event->key() == Qt::Key_Escape && QApplication::focusWidget() == nullptr) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFrmPrincipalMV::bannerClicked()
{
    // The site is read from the configuration on each click, so a change to it takes effect
    // without a restart.
    const QString site = core::ConfigIni::read(m_services.dm.folders().programFolder()).siteTribunal;
    if (site.isEmpty()) {
        m_services.prompter.inform(u"Atenção"_s,
                                   u"O endereço do site do Tribunal de Contas não está configurado.\n"
                                   u"Informe-o na chave SITETRIBUNAL, seção [TCEMV], do arquivo CONFIG.INI "
                                   u"da pasta do programa."_s,
                                   core::MessageIcon::Information);
        return;
    }
    // `fromUserInput` also accepts a bare host name and adds the scheme.
    const QUrl url = QUrl::fromUserInput(site);
    if (!QDesktopServices::openUrl(url))
        m_services.prompter.inform(u"Atenção"_s, u"Não foi possível abrir o endereço "_s + url.toString(),
                                   core::MessageIcon::Warning);
}

bool TFrmPrincipalMV::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_banner && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        bannerClicked();
        // Only a left-button release on the banner is consumed; other banner events go on as
        // usual.
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == m_group || watched == m_code)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Down move to the next control, and Up to the previous one. The key is consumed
        // so the field does not also handle it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace veror
