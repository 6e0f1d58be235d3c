#include "qtdialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>
#include <QUrl>

namespace plankora::ui {

namespace {

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    // messages name files and typed texts: shown as they are, never read as markup
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The first widget of type T under `root`, nearest first: the children of one level before
// those of the next.
template <typename T> T* firstDescendant(const QObject* root) {
    for (QObject* child : root->children())
        if (auto* hit = qobject_cast<T*>(child))
            return hit;
    for (QObject* child : root->children())
        if (T* hit = firstDescendant<T>(child))
            return hit;
    return nullptr;
}

} // namespace

QString qtFileFilter(const QString& filter) {
    // Pairs of description and pattern; the description already names the pattern.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const QString& pattern = parts.at(i + 1);
        if (!description.contains(pattern))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        filters << description;
    }
    return filters.join(QStringLiteral(";;"));
}

void QtDialogs::message(const QString& text) {
    showBox(m_owner, QMessageBox::NoIcon, QApplication::applicationDisplayName(), text);
}

void QtDialogs::errorInfo(const QString& text) {
    showBox(m_owner, QMessageBox::Information, QStringLiteral("Ошибка"), text);
}

void QtDialogs::error(const QString& text) {
    showBox(m_owner, QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, bool save, const QString& filter,
                                            const QString& defaultSuffix) {
    auto dialog = std::make_unique<QFileDialog>(owner);
    // Qt's dialog rather than the desktop's: its texts are the program's Russian ones.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setNameFilter(qtFileFilter(filter));
    dialog->setDefaultSuffix(defaultSuffix);
    // room for the name, size, type and date columns with their Russian headers
    dialog->resize(820, 480);
    // the detail view is the dialog's only tree view
    if (auto* view = firstDescendant<QTreeView>(dialog.get())) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return dialog;
}

QString QtDialogs::saveFileName(const QString& proposedName, const QString& filter,
                                const QString& defaultSuffix) {
    auto dialog = makeFileDialog(m_owner, true, filter, defaultSuffix);
    dialog->selectFile(proposedName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

QString QtDialogs::openFileName(const QString& filter, const QString& defaultSuffix) {
    auto dialog = makeFileDialog(m_owner, false, filter, defaultSuffix);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void QtDialogs::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

bool QtDialogs::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace plankora::ui
