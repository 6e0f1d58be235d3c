#pragma once
/// \file tfmain.h
/// The main window: four pages over the state of the whole run, the strip below them,
/// the dialogs and the key filter that the pages share.

#include "dialogs.h"
#include "schemestate.h"

#include <QMainWindow>

#include <memory>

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

    /// Writes the start values that depend on the user's number format.
    void FormCreate();

private:
    void buildStrip(QWidget* client);

    SchemeState m_state;
    std::unique_ptr<Dialogs> m_dialogs;
    NumericKeyFilter* m_keyFilter = nullptr;
    QTabWidget* PageControl2 = nullptr;
    GeneralPage* m_general = nullptr;
    SimplePage* m_simple = nullptr;
    DesignPage* m_design = nullptr;
    ReferencePage* m_reference = nullptr;
    std::unique_ptr<Reporting> m_reporting;
};

} // namespace plankora::ui
