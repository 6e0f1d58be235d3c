#pragma once
/// \file dialogs.h
/// Every modal exchange of the window goes through this interface: the program installs the
/// Qt one, tests install a recorder that captures messages and answers dialogs.

#include <QString>
#include <QUrl>

namespace plankora::ui {

/// What the window says when the desktop does not open a document or a web address.
struct OpenFailureTexts {
    QString noApplication; ///< nothing was found to open it
    QString failed;        ///< the application started for it reported a failure
};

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
    /// Hands a web address to the desktop's default browser and returns at once; when the
    /// desktop answers that it could not open it, shows the matching text with message().
    virtual void openUrl(const QUrl& url, const OpenFailureTexts& failure) = 0;
    /// The same for a finished document and the desktop's application for its kind.
    virtual void openDocument(const QString& path, const OpenFailureTexts& failure) = 0;
};

} // namespace plankora::ui
