#include "qtdialogs.h"

#include "keyfilter.h"
#include "numtext.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QTreeView>
#include <QUrl>

#include <iterator>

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

// A file's size as the dialog lists it: whole bytes, else kilobytes and up with one decimal.
QString sizeText(qint64 bytes) {
    if (bytes < 1024)
        return QStringLiteral("%1 байт").arg(bytes);
    const char* const units[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double size = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    for (; size >= 1024 && unit + 1 < std::size(units); ++unit)
        size /= 1024;
    return QString::fromStdString(formatFixed(size, 1, userDecimalSeparator())) + QLatin1Char(' ') +
           QString::fromUtf8(units[unit]);
}

// The size and type columns of the dialog's file list in Russian whatever the desktop's
// language: Qt's Russian catalogue has no word for a folder, and sizes and kinds of file
// otherwise come in the desktop's language ("12 bytes", "plain text document").
class RussianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        constexpr int kSizeColumn = 1;
        constexpr int kTypeColumn = 2;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const int column = index.column();
        if (role != Qt::DisplayRole || !files || (column != kSizeColumn && column != kTypeColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const bool folder = files->isDir(source);
        if (column == kSizeColumn)
            return folder ? QString() : sizeText(files->size(source));
        if (folder)
            return QStringLiteral("Папка");
        if (files->fileInfo(source).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) ==
            0)
            return QStringLiteral("Текстовый документ");
        return QIdentityProxyModel::data(index, role);
    }
};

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

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, FileDialogKind kind,
                                            const QString& filter, const QString& defaultSuffix) {
    const bool save = kind == FileDialogKind::save;
    auto dialog = std::make_unique<QFileDialog>(owner);
    // Qt's dialog rather than the desktop's: its texts are the program's Russian ones.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new RussianFileColumns(dialog.get()));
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
    auto dialog = makeFileDialog(m_owner, FileDialogKind::save, filter, defaultSuffix);
    dialog->selectFile(proposedName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

QString QtDialogs::openFileName(const QString& filter, const QString& defaultSuffix) {
    auto dialog = makeFileDialog(m_owner, FileDialogKind::open, filter, defaultSuffix);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

QtDialogs::~QtDialogs() {
    for (const QPointer<QProcess>& opener : m_openers)
        if (opener)
            opener->disconnect();
}

void QtDialogs::openUrl(const QUrl& url, const OpenFailureTexts& failure) {
    startOpener(url.toString(QUrl::FullyEncoded), failure);
}

void QtDialogs::openDocument(const QString& path, const OpenFailureTexts& failure) {
    startOpener(path, failure);
}

namespace {

// The opener's exit status for "no application or tool was found to open it".
constexpr int kOpenerFoundNothing = 3;

} // namespace

void QtDialogs::startOpener(const QString& target, const OpenFailureTexts& failure) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Argument list, no shell: the target is one argument whatever characters it holds.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({target});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    std::erase_if(m_openers, [](const QPointer<QProcess>& p) { return p.isNull(); });
    m_openers.emplace_back(opener);
    // A failed start reports only this error; a crash reports it and then finishes.
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [this, opener, failure](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         opener->deleteLater();
                         message(failure.noApplication);
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [this, opener, failure](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status == QProcess::NormalExit && code == 0)
                             return;
                         const bool nothing =
                             status == QProcess::NormalExit && code == kOpenerFoundNothing;
                         message(nothing ? failure.noApplication : failure.failed);
                     });
    opener->start();
#else
    // Elsewhere the desktop's own call answers at once.
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    if (!QDesktopServices::openUrl(url))
        message(failure.noApplication);
#endif
}

} // namespace plankora::ui
