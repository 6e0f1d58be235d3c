#pragma once
/// \file dialogs.h
/// Every modal exchange of the window goes through this interface: the program installs the
/// Qt one, tests install a recorder that captures messages and answers dialogs.

#include <QString>
#include <QUrl>

namespace plankora::ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// Plain message: the application title as caption, an OK button.
    virtual void message(const QString& text) = 0;
    /// Box with the caption "Ошибка" and an information icon.
    virtual void errorInfo(const QString& text) = 0;
    /// The general error box of a failed operation (conversion, arithmetic, file errors).
    virtual void error(const QString& text) = 0;
    /// Save dialog proposing `proposedName`; filter like "Текстовые файлы (*.txt)|*.txt".
    /// Returns the chosen path or an empty string when cancelled.
    virtual QString saveFileName(const QString& proposedName, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    /// Open dialog; returns the chosen path or an empty string when cancelled.
    virtual QString openFileName(const QString& filter, const QString& defaultSuffix) = 0;
    /// Opens a web address with the desktop's default browser.
    virtual void openUrl(const QUrl& url) = 0;
    /// Opens a finished document with the desktop's application for its kind; false when
    /// nothing could open it.
    virtual bool openDocument(const QString& path) = 0;
};

} // namespace plankora::ui
