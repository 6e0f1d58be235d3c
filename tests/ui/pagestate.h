#pragma once
// The general page as a user sees it, in texts and the picture's pixels, and a walk of edits
// of every kind over it. The dump program writes these states; the undo test compares them.

#include "generalfile.h"
#include "uitest.h"

#include <QCryptographicHash>
#include <QLabel>

#include <fstream>
#include <functional>
#include <vector>

namespace plankora::ui {

/// What the scheme shows: every text and flag that follows the scheme and the selections,
/// and the picture. The editor's typed texts are apart, because undo does not bring them
/// back.
struct PageState {
    QStringList scheme;
    QStringList editor;
    QImage picture;

    /// Every line, the picture as a hash of its pixels.
    QString dump() const {
        const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()),
                                picture.sizeInBytes());
        return scheme.join(u'\n') + u'\n' + editor.join(u'\n') + QStringLiteral("\npicture ") +
               QString::fromLatin1(
                   QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex()) +
               u'\n';
    }
};

inline QString checked(const UiWindow& ui, const char* group) {
    QString text = QString::fromLatin1(group) + u' ';
    for (int i = 0; i < 3; ++i)
        text += ui.find<QRadioButton>(QByteArray(group).append(char('0' + i)))->isChecked() ? u'x'
                                                                                            : u'.';
    return text;
}

inline QString shown(const UiWindow& ui, const char* label) {
    const auto* widget = ui.find<QLabel>(label);
    return QString::fromLatin1(label) +
           (widget->isVisible() ? QStringLiteral(" shown ") : QStringLiteral(" hidden ")) +
           widget->text();
}

inline PageState pageState(const UiWindow& ui) {
    PageState s;
    const SchemeState& st = ui.state();
    s.scheme << QStringLiteral("spans ") + ui.spans().join(u'|')
             << QStringLiteral("selected span %1").arg(ui.selectedSpan())
             << QStringLiteral("combo ") + ui.comboItems().join(u'|') +
                    QStringLiteral(" at %1").arg(ui.spanCombo()->currentIndex())
             << checked(ui, "RGLeft") << checked(ui, "RGRight");
    for (const QStringList& row : ui.loads())
        s.scheme << QStringLiteral("load ") + row.join(u'|');
    s.scheme << QStringLiteral("selected load %1").arg(ui.selectedLoad()) << shown(ui, "iInfo")
             << shown(ui, "lInfo") << shown(ui, "lMechanism")
             << QStringLiteral("maxima %1 %2 %3 %4")
                    .arg(double(st.MaxM))
                    .arg(double(st.MaxMPos))
                    .arg(double(st.MaxMNeg))
                    .arg(double(st.MaxQ))
             << QStringLiteral("solved spans %1 nodes %2")
                    .arg(st.Prolets.size())
                    .arg(st.NodeKinds.size());
    QString kinds = QStringLiteral("kind ");
    for (const char* kind : {"RBqF", "RBq", "RBF"})
        kinds += ui.find<QRadioButton>(kind)->isChecked() ? u'x' : u'.';
    s.editor << kinds;
    for (const char* field : {"LEAddProlet", "LEValqF", "LEValq", "LEXq", "LESq", "LEValF", "LEXF"})
        s.editor << QString::fromLatin1(field) + u' ' + ui.edit(field)->text();
    s.picture = ui.picture().copy();
    return s;
}

/// One step of the walk: what it does, and whether it changes the scheme (an edit the page
/// takes) or only a selection, a typed text or nothing (a refused edit).
struct PageStep {
    const char* name;
    bool changesScheme;
    std::function<void(const UiWindow&)> run;
};

inline void writeSchemeFile(const QString& path) {
    GeneralSchemeFile file;
    file.spanTexts = {"2", "5,5"};
    file.leftSupport = supFixed;
    file.rightSupport = supConsole;
    file.loads = {{"0", "F", "300", "1", "", ""}, {"1", "q", "120", "0", "5,5", ""}};
    std::ofstream(path.toStdString(), std::ios::binary) << WriteGeneralScheme(file);
}

/// Spans added, changed, deleted by "0" and by "Удалить"; both supports; every load kind
/// added, edited, moved to another span and deleted; a refused configuration; refused texts;
/// a file load; every span and load cleared. The file is written to `filePath`.
inline std::vector<PageStep> pageWalk(const QString& filePath) {
    const auto text = [](const char* t) { return QString::fromUtf8(t); };
    return {
        {"add span 6", true, [=](const UiWindow& ui) { ui.addSpan(text("6")); }},
        {"add span 4,5", true, [=](const UiWindow& ui) { ui.addSpan(text("4,5")); }},
        {"add span 3", true, [=](const UiWindow& ui) { ui.addSpan(text("3")); }},
        {"refused span 0", false, [=](const UiWindow& ui) { ui.addSpan(text("0")); }},
        {"span beyond the solver's limit", false,
         [=](const UiWindow& ui) { ui.addSpan(text("5000")); }},
        {"select span 2", false, [](const UiWindow& ui) { ui.selectSpan(1); }},
        {"change span 2 to 5", true,
         [=](const UiWindow& ui) {
             ui.type("LEAddProlet", text("5"));
             ui.click("BEditProlet");
         }},
        {"full-span load", true, [=](const UiWindow& ui) { ui.addLoad("RBqF", {text("100")}); }},
        {"choose span 2", false, [](const UiWindow& ui) { ui.chooseSpan(1); }},
        {"partial load", true,
         [=](const UiWindow& ui) {
             ui.addLoad("RBq", {text("50"), text("1"), text("2")});
         }},
        {"point load", true,
         [=](const UiWindow& ui) {
             ui.addLoad("RBF", {text("200"), text("1,5")});
         }},
        {"point load off its span", true,
         [=](const UiWindow& ui) {
             ui.addLoad("RBF", {text("10"), text("9")});
         }},
        {"refused load without value", false,
         [=](const UiWindow& ui) {
             ui.addLoad("RBF", {text(""), text("1")});
         }},
        {"select load 1", false, [](const UiWindow& ui) { ui.selectLoad(0); }},
        {"edit load 1", true,
         [=](const UiWindow& ui) {
             ui.type("LEValqF", text("150"));
             ui.click("bEdit");
         }},
        {"select load 2", false, [](const UiWindow& ui) { ui.selectLoad(1); }},
        {"choose span 3", false, [](const UiWindow& ui) { ui.chooseSpan(2); }},
        {"move load 2 to span 3", true, [](const UiWindow& ui) { ui.click("bEdit"); }},
        {"select load 3", false, [](const UiWindow& ui) { ui.selectLoad(2); }},
        {"delete load 3", true, [](const UiWindow& ui) { ui.click("bDelete"); }},
        {"left support fixed", true, [](const UiWindow& ui) { ui.setSupport("RGLeft", 1); }},
        {"right support cantilever", true, [](const UiWindow& ui) { ui.setSupport("RGRight", 2); }},
        {"select span 1", false, [](const UiWindow& ui) { ui.selectSpan(0); }},
        {"span 1 deleted by 0", true,
         [=](const UiWindow& ui) {
             ui.type("LEAddProlet", text("0"));
             ui.click("BEditProlet");
         }},
        {"select span 2", false, [](const UiWindow& ui) { ui.selectSpan(1); }},
        {"delete span 2", true, [](const UiWindow& ui) { ui.click("BDeleteProlet"); }},
        {"left support hinge: a mechanism", true,
         [](const UiWindow& ui) { ui.setSupport("RGLeft", 0); }},
        {"right support hinge", true, [](const UiWindow& ui) { ui.setSupport("RGRight", 0); }},
        {"clear loads", true, [](const UiWindow& ui) { ui.click("bClear"); }},
        {"load a file", true,
         [=](const UiWindow& ui) {
             writeSchemeFile(filePath);
             ui.dialogs->fileAnswers = {filePath};
             ui.click("BLoad");
         }},
        {"select load 2", false, [](const UiWindow& ui) { ui.selectLoad(1); }},
        {"edit partial load", true,
         [=](const UiWindow& ui) {
             ui.click("RBq");
             ui.type("LEValq", text("80"));
             ui.type("LEXq", text("0,5"));
             ui.type("LESq", text("3"));
             ui.click("bEdit");
         }},
        {"delete all spans", true, [](const UiWindow& ui) { ui.click("BDeleteAllProlet"); }},
    };
}

/// What the dialogs said since the last call, one line.
inline QString saidAndCleared(const UiWindow& ui) {
    QStringList texts;
    for (const RecordingDialogs::Shown& s : ui.dialogs->shown)
        texts << QString::number(s.kind) + u' ' + s.text;
    ui.dialogs->clear();
    return QStringLiteral("said ") + texts.join(u'|');
}

} // namespace plankora::ui
