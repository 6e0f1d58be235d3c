#pragma once
/// \file qtdialogs.h
/// The program's dialogs: Qt message boxes and file dialogs.

#include "dialogs.h"

#include <QPointer>
#include <QProcess>

#include <memory>
#include <vector>

class QFileDialog;
class QWidget;

namespace plankora::ui {

class QtDialogs : public Dialogs {
public:
    /// Dialogs are shown over `owner` (may be null).
    explicit QtDialogs(QWidget* owner = nullptr) : m_owner(owner) {}

    void message(const QString& text) override;
    void errorInfo(const QString& text) override;
    void error(const QString& text) override;
    QString saveFileName(const QString& proposedName, const QString& filter,
                         const QString& defaultSuffix) override;
    QString openFileName(const QString& filter, const QString& defaultSuffix) override;
    /// Both start the desktop's opener (xdg-open) without waiting for it; its failure to
    /// start, exit status 3 (no application found) or any other failure shows a message
    /// when the opener has finished, while the window goes on.
    void openUrl(const QUrl& url, const OpenFailureTexts& failure) override;
    void openDocument(const QString& path, const OpenFailureTexts& failure) override;

    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    /// Openers still running are let go: they no longer report to these dialogs.
    ~QtDialogs() override;

private:
    void startOpener(const QString& target, const OpenFailureTexts& failure);

    QWidget* m_owner;
    std::vector<QPointer<QProcess>> m_openers; ///< started and not finished yet
};

enum class FileDialogKind { open, save };

/// The program's open or save file dialog over `owner`: Qt's own dialog, so its texts follow
/// the program's translation, wide enough for its columns; the size and type of the files
/// listed are written in Russian by the program itself.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, FileDialogKind kind,
                                            const QString& filter, const QString& defaultSuffix);

/// Turns a filter written as "Description (*.txt)|*.txt|..." into the file dialogs' form.
QString qtFileFilter(const QString& filter);

} // namespace plankora::ui
