#include "main/MessageBoxPrompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The texts of a widget's buttons as the user reads them (without the "&" of the
// keyboard shortcut).
QStringList buttonTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.append(button->text().remove(u'&'));
    texts.sort();
    return texts;
}

}  // namespace

// Qt's own buttons and dialogs speak Brazilian Portuguese whatever the machine's locale,
// and a message box carries exactly the title it was given.
TEST(Portuguese, QuestionBoxHasSimAndNaoAndItsOwnTitle)
{
    veror::MessageBoxPrompter messageBoxes;
    core::Prompter& prompter = messageBoxes;
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
    const auto answerNo = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            buttons = buttonTexts(*box);
            icon = box->icon();
            box->button(QMessageBox::No)->click();
        });
    };
    answerNo();
    EXPECT_EQ(prompter.ask(u"Sair?"_s, u"Sair do VER-OR?"_s, false, core::Answer::No), core::Answer::No);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(title, u"Sair?"_s);
    EXPECT_EQ(buttons, (QStringList{u"Não"_s, u"Sim"_s}));
    // The annual question of the health and education statements shows no icon.
    answerNo();
    EXPECT_EQ(prompter.ask(u"Atenção"_s, u"Esse relatório é anual. Deseja calcular mesmo assim?"_s, false,
                           core::Answer::No, core::MessageIcon::None),
              core::Answer::No);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST(Portuguese, SaveDialogAndLocale)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text().remove(u'&'));
    EXPECT_TRUE(labels.contains(u"Nome do arquivo:"_s)) << labels.join(u" | "_s).toStdString();
    EXPECT_TRUE(buttonTexts(dialog).contains(u"Salvar"_s)) << buttonTexts(dialog).join(u" | "_s).toStdString();
    EXPECT_TRUE(buttonTexts(dialog).contains(u"Cancelar"_s));

    EXPECT_EQ(QLocale().name(), u"pt_BR"_s);
    EXPECT_EQ(QLocale().monthName(3), u"março"_s);
}

// The platform appends the application's display name to every window title when one
// is set ("Atenção — VER-OR"); the program sets none, so the display name follows the
// application name and the titles stay exactly as written.
TEST(Portuguese, NoDisplayNameIsAppendedToTitles)
{
    const QString name = QApplication::applicationName();
    EXPECT_EQ(name, u"VER-OR"_s);
    QApplication::setApplicationName(u"outro nome"_s);
    EXPECT_EQ(QApplication::applicationDisplayName(), u"outro nome"_s);
    QApplication::setApplicationName(name);
}
