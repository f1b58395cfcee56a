/*
 * Shows and edits the observation text stored for one statement instruction, annex, year and
 * month. The text is read from the data module when the dialog opens. "Salvar" writes it back
 * without closing; "Imprimir/Visualizar" accepts and "Cancela" rejects. The caller reads `text()`
 * after `exec()` in either case.
 */
#include "TFRMOBS.h"

#include "TitleStrip.h"

#include "core/DataModule.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace veror {

TFRMOBS::TFRMOBS(core::DataModule& dm, ObservationCodes codes, int year, int month, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_codes(std::move(codes)), m_year(year), m_month(month), m_memo(new QPlainTextEdit)
{
    setWindowTitle(u"Observação"_s);
    // A month with no stored observation opens with an empty memo.
    m_memo->setPlainText(m_dm.readObservation(m_codes.ins, m_codes.anexo, m_year, m_month).value_or(QString()));

    auto* saveButton = new QPushButton(u"Salvar"_s);
    auto* printButton = new QPushButton(u"Imprimir/Visualizar"_s);
    auto* cancelButton = new QPushButton(u"Cancela"_s);
    // Enter prints rather than saves, so a text that was never saved still goes out with the
    // statement.
    printButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &TFRMOBS::save);
    connect(printButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TitleStrip(u"  Observação do relatório no mês."_s));
    layout->addWidget(m_memo);
    layout->addLayout(buttons);
    setFixedSize(560, 320);
}

QString TFRMOBS::text() const
{
    return m_memo->toPlainText();
}

void TFRMOBS::save()
{
    // The memo's current text is saved under the same codes, year and month the dialog was opened
    // with.
    m_dm.saveObservation(m_codes.ins, m_codes.anexo, m_year, m_month, text());
}

}  // namespace veror
