#pragma once
/// \file tfmain.h
/// The main window: four pages over the state of the whole run, the strip below them,
/// the dialogs and the key filter that the pages share.

#include "dialogs.h"
#include "schemestate.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QTabWidget;

namespace plankora::ui {

class Dialogs;
class NumericKeyFilter;
class GeneralPage;
class SimplePage;
class DesignPage;
class ReferencePage;
class Reporting;

class TFMain : public QMainWindow {
    Q_OBJECT
public:
    /// The caption and the application's title.
    static const QString kTitle;

    /// Builds the window with `dialogs` (the Qt dialogs when null), then runs FormCreate.
    explicit TFMain(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TFMain() override;

    SchemeState& state() { return m_state; }
    Dialogs& dialogs() { return *m_dialogs; }
    NumericKeyFilter& keyFilter() { return *m_keyFilter; }
    QTabWidget* pages() const { return PageControl2; }
    GeneralPage* generalPage() const { return m_general; }
    Reporting& reporting() { return *m_reporting; }

    /// Lets the pages write their start values, which depend on the user's number format.
    void FormCreate();

    /// Opens the maker's web address with the desktop's browser.
    void Label11Click();

    /// Opens a scheme file given from outside (command line, a file dropped on the window):
    /// a simplified scheme on its page when the content says so, else a general scheme,
    /// with the same checks and messages as the pages' "Загрузить".
    void openSchemeFile(const QString& path);

protected:
    /// Clicks on the web address.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupFrame();
    QWidget* buildClientArea();
    void buildPages(QWidget* client);
    /// What the pages hand each other: the results text and the report requests.
    void linkPages();
    void buildStrip(QWidget* client);
    void buildKeyboard();
    void centreOnScreen();
    enum class SchemeFileAction { load, save };
    /// Loads or saves the scheme of the page shown, if it has one.
    void schemeFileOfShownPage(SchemeFileAction action);
    void acceptFileDrops();

    SchemeState m_state;
    std::unique_ptr<Dialogs> m_dialogs;
    NumericKeyFilter* m_keyFilter = nullptr;
    QTabWidget* PageControl2 = nullptr;
    GeneralPage* m_general = nullptr;
    SimplePage* m_simple = nullptr;
    DesignPage* m_design = nullptr;
    ReferencePage* m_reference = nullptr;
    QString m_web; ///< the maker's web address
    QLabel* Label11 = nullptr;
    std::unique_ptr<Reporting> m_reporting;
};

} // namespace plankora::ui
