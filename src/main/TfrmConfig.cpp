/*
 * The settings dialog's implementation. The constructor builds two tabs, printing and the TC-02
 * account order, under a title strip, and then fills them from CONFIG.INI in the program folder.
 * Salvar re-reads the file, overwrites the four output settings with the controls' values, writes
 * it back and only then accepts. Cancelar rejects without writing.
 */
#include "TfrmConfig.h"

#include "TitleStrip.h"

#include "core/ConfigIni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veror {

TfrmConfig::TfrmConfig(QString programFolder, QWidget* parent)
    : QDialog(parent), m_programFolder(std::move(programFolder)), m_pages(new QTabWidget),
      m_impVisualizar(new QCheckBox(u"Visualizar em vídeo antes de imprimir?"_s)), m_impNoCopias(new QComboBox),
      m_impOrdenador(new QCheckBox(u"Imprimir o nome do Ordenador da Despesa da U.G.?"_s)),
      m_tc02Ordem(new QButtonGroup(this))
{
    setWindowTitle(u"Configurações"_s);
    // The entry index is the copy count minus one: index 0 is one copy and index 4 is five.
    m_impNoCopias->addItems({u"01 Cópia"_s, u"02 Cópias"_s, u"03 Cópias"_s, u"04 Cópias"_s, u"05 Cópias"_s});

    auto* printing = new QWidget;
    auto* printingLayout = new QVBoxLayout(printing);
    printingLayout->addWidget(m_impVisualizar);
    printingLayout->addWidget(new QLabel(u"Número de cópias a imprimir"_s));
    printingLayout->addWidget(m_impNoCopias);
    printingLayout->addWidget(m_impOrdenador);
    printingLayout->addStretch();

    auto* ordering = new QGroupBox(u"Ordem das contas "_s);
    auto* orderingLayout = new QVBoxLayout(ordering);
    const QString captions[] = {u"Grupo e Código Patrimonial"_s, u"Grupo e Número da Conta"_s,
                                u"Grupo, Banco e Número da Conta"_s};
    // Button ids 0 to 2 are the values stored as tc02Ordem, so checkedId maps straight to the
    // setting.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i]);
        m_tc02Ordem->addButton(option, i);
        orderingLayout->addWidget(option);
    }
    auto* tc02 = new QWidget;
    auto* tc02Layout = new QVBoxLayout(tc02);
    tc02Layout->addWidget(ordering);
    tc02Layout->addStretch();

    m_pages->addTab(printing, u"Impressão"_s);
    m_pages->addTab(tc02, u"TC-02"_s);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(u"Salvar"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    // save runs before accept, so a write that throws skips accept.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        save();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TitleStrip(u"  Configurações"_s));
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    setFixedSize(440, 300);
    load();
}

void TfrmConfig::load()
{
    const core::ConfigIni config = core::ConfigIni::read(m_programFolder);
    // Each load starts on the printing tab.
    m_pages->setCurrentIndex(0);
    m_impVisualizar->setChecked(config.preview());
    // 7 copies typed by hand match no entry: nothing is selected.
    m_impNoCopias->setCurrentIndex(config.impCopias < 2 ? 0 : config.impCopias - 1);
    // The comparison ignores case, so "sim" also checks the box.
    m_impOrdenador->setChecked(config.impOrdenador.toUpper() == u"SIM"_s);
    // A stored order outside 0 to 2 has no button, which leaves every option unchecked.
    if (QAbstractButton* option = m_tc02Ordem->button(config.tc02Ordem))
        option->setChecked(true);
}

void TfrmConfig::save()
{
    // Reading the file first keeps the settings this dialog does not show as they were.
    core::ConfigIni config = core::ConfigIni::read(m_programFolder);
    config.impVisualizar = m_impVisualizar->isChecked() ? u"SIM"_s : u"NAO"_s;
    // With no entry selected, currentIndex is -1 and 0 is stored.
    config.impCopias = m_impNoCopias->currentIndex() + 1;
    config.impOrdenador = m_impOrdenador->isChecked() ? u"SIM"_s : u"NAO"_s;
    // With no option checked, checkedId is -1, and max stores 0 instead.
    config.tc02Ordem = std::max(0, m_tc02Ordem->checkedId());
    config.write(m_programFolder);
}

}  // namespace veror
