#include "PortugueseFileDialog.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// The columns of the dialog's file list.
constexpr int TypeColumn = 2;
constexpr int DateColumn = 3;

// The file list as the dialog's model gives it, with the type and date written here.
class PortugueseFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != TypeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo file = files->fileInfo(mapToSource(index));
        if (index.column() == DateColumn)
            return QLocale().toString(file.lastModified(), u"dd/MM/yyyy HH:mm"_s);
        if (file.isDir())
            return u"Pasta"_s;
        return file.suffix().isEmpty() ? u"Arquivo"_s : u"Arquivo "_s + file.suffix().toUpper();
    }
};

}  // namespace

PortugueseFileDialog::PortugueseFileDialog(QWidget* parent, const QString& caption, const QString& file,
                                           const QString& filter)
    : QFileDialog(parent, caption, file, filter)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new PortugueseFileModel(this));
}

QString PortugueseFileDialog::saveFileName(QWidget* parent, const QString& caption, const QString& file,
                                           const QString& filter)
{
    PortugueseFileDialog dialog(parent, caption, file, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

// The list's columns are laid out when the dialog first shows: each as wide as its
// heading at least.
void PortugueseFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    for (QTreeView* list : findChildren<QTreeView*>()) {
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}

}  // namespace report
