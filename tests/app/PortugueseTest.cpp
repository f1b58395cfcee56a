#include "main/MessageBoxPrompter.h"
#include "report/PortugueseFileDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>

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

// The save dialog of the preview: Qt's texts from the pt_BR translations, and the type
// and date of the files, which Qt writes in the machine's language, in Portuguese too;
// the date column as wide as its heading.
TEST(Portuguese, SaveDialogAndLocale)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(u"Anexos"_s);
    QFile pdf(folder.filePath(u"anexo.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.setFileTime(QDateTime(QDate(2016, 12, 31), QTime(14, 5)), QFileDevice::FileModificationTime);
    pdf.close();

    report::PortugueseFileDialog dialog(nullptr, u"Salvar como PDF"_s, folder.path(), u"Documento PDF (*.pdf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text().remove(u'&'));
    EXPECT_TRUE(labels.contains(u"Nome do arquivo:"_s)) << labels.join(u" | "_s).toStdString();
    EXPECT_TRUE(buttonTexts(dialog).contains(u"Salvar"_s)) << buttonTexts(dialog).join(u" | "_s).toStdString();
    EXPECT_TRUE(buttonTexts(dialog).contains(u"Cancelar"_s));

    // The list fills from a thread of its own.
    QTreeView* list = dialog.findChild<QTreeView*>(u"treeView"_s);
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* files = list->model();
    QElapsedTimer waited;
    waited.start();
    while (files->rowCount(list->rootIndex()) < 2 && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::map<QString, QStringList> shown;
    for (int row = 0; row < files->rowCount(list->rootIndex()); ++row) {
        const QModelIndex name = files->index(row, 0, list->rootIndex());
        shown[name.data().toString()] = {files->index(row, 2, list->rootIndex()).data().toString(),
                                         files->index(row, 3, list->rootIndex()).data().toString()};
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[u"Anexos"_s].front(), u"Pasta"_s);
    EXPECT_EQ(shown[u"anexo.pdf"_s], (QStringList{u"Arquivo PDF"_s, u"31/12/2016 14:05"_s}));
    QHeaderView* header = list->header();
    EXPECT_EQ(files->headerData(3, Qt::Horizontal).toString(), u"Data de modificação"_s);
    EXPECT_GE(header->sectionSize(3), header->sectionSizeHint(3));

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
