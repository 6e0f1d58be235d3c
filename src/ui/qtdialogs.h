#pragma once
/// \file qtdialogs.h
/// The program's dialogs: Qt message boxes and file dialogs.

#include "dialogs.h"

#include <memory>

class QFileDialog;
class QWidget;

namespace plankora::ui {

class QtDialogs : public Dialogs {
public:
    /// Dialogs are shown over `owner` (may be null).
    explicit QtDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    void message(const QString& text) override;
    void errorInfo(const QString& text) override;
    void error(const QString& text) override;
    QString saveFileName(const QString& proposedName, const QString& filter,
                         const QString& defaultSuffix) override;
    QString openFileName(const QString& filter, const QString& defaultSuffix) override;
    void openUrl(const QUrl& url) override;
    bool openDocument(const QString& path) override;

private:
    QWidget* m_owner;
};

/// The program's open (`save` false) or save file dialog over `owner`: Qt's own dialog, so
/// its texts follow the program's translation, wide enough for its columns.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, bool save, const QString& filter,
                                            const QString& defaultSuffix);

/// Turns a filter written as "Description (*.txt)|*.txt|..." into the file dialogs' form.
QString qtFileFilter(const QString& filter);

} // namespace plankora::ui
