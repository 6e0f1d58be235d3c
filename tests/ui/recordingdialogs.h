#pragma once
// Dialogs for tests: every message is recorded, file dialogs answer from a queue.

#include "dialogs.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plankora::ui {

class RecordingDialogs : public Dialogs {
public:
    enum Kind { Message, ErrorInfo, Error };
    struct Shown {
        Kind kind;
        QString text;
    };

    std::vector<Shown> shown;
    QStringList fileAnswers; ///< answers of the file dialogs in turn; empty means cancel
    struct FileAsk {
        bool save;
        QString proposedName;
        QString filter;
        QString suffix;
    };
    std::vector<FileAsk> fileAsks;
    std::vector<QUrl> openedUrls; ///< web addresses the program asked the browser to open

    void message(const QString& text) override { shown.push_back({Message, text}); }
    void errorInfo(const QString& text) override { shown.push_back({ErrorInfo, text}); }
    void error(const QString& text) override { shown.push_back({Error, text}); }
    QString saveFileName(const QString& proposedName, const QString& filter,
                         const QString& defaultSuffix) override {
        fileAsks.push_back({true, proposedName, filter, defaultSuffix});
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QStringList opened;        ///< documents handed to the desktop, in turn
    bool documentsOpen = true; ///< whether the desktop has an application for them
    bool openerFails = false;  ///< whether the application started for them fails
    void openDocument(const QString& path, const OpenFailureTexts& failure) override {
        opened << path;
        answer(failure);
    }
    QString openFileName(const QString& filter, const QString& defaultSuffix) override {
        fileAsks.push_back({false, QString(), filter, defaultSuffix});
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }

    bool urlsOpen = true; ///< whether the browser opens the web addresses
    void openUrl(const QUrl& url, const OpenFailureTexts& failure) override {
        openedUrls.push_back(url);
        if (!urlsOpen)
            message(failure.failed);
    }
    /// The desktop's answer to a document, as the settings above make it.
    void answer(const OpenFailureTexts& failure) {
        if (!documentsOpen)
            message(failure.noApplication);
        else if (openerFails)
            message(failure.failed);
    }

    /// The one message shown since the last clear, or a note that there was none or more.
    QString only() const {
        if (shown.size() != 1)
            return QStringLiteral("<%1 messages>").arg(shown.size());
        return shown.front().text;
    }
    void clear() { shown.clear(); }
};

} // namespace plankora::ui
