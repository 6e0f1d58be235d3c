#include "tfmain.h"

#include "designpage.h"
#include "generalpage.h"
#include "keyfilter.h"
#include "makerinfo.h"
#include "programicon.h"
#include "qtdialogs.h"
#include "referencepage.h"
#include "reporting.h"
#include "schemekind.h"
#include "simplepage.h"
#include "svgpicture.h"
#include "textfile.h"
#include "widgethelpers.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>

#include <functional>

namespace plankora::ui {

const QString TFMain::kTitle = QStringLiteral("Plankora " PLANKORA_VERSION);

TFMain::TFMain(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(std::move(dialogs)) {
    setObjectName(QStringLiteral("FMain"));
    if (!m_dialogs)
        m_dialogs = std::make_unique<QtDialogs>(this);
    m_keyFilter = new NumericKeyFilter(this);
    setupFrame();

    QWidget* client = buildClientArea();
    buildPages(client);
    linkPages();
    buildStrip(client);
    buildKeyboard();
    setFixedSize(client->size());
    centreOnScreen();

    acceptFileDrops();
    FormCreate();
}

void TFMain::setupFrame() {
    QGuiApplication::setApplicationDisplayName(kTitle);
    setWindowTitle(kTitle);
    setWindowIcon(ProgramIcon());
    // A fixed single border: a system menu and a minimize button, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

QWidget* TFMain::buildClientArea() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The layout is laid out in pixels and is not scaled with the screen's font size.
    // the system's plain sans-serif face, 11 px
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    client->setFont(font);
    client->setFixedSize(985, 631);
    setCentralWidget(client);
    return client;
}

void TFMain::buildPages(QWidget* client) {
    PageControl2 = new QTabWidget(client);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(8, 6, 969, 547);

    m_general = new GeneralPage(m_state, *m_dialogs, *m_keyFilter);
    m_general->setObjectName(QStringLiteral("TabSheet2"));
    PageControl2->addTab(m_general, QStringLiteral("Расчетная схема (общая)"));
    m_simple = new SimplePage(m_state, *m_dialogs, *m_keyFilter);
    m_simple->setObjectName(QStringLiteral("TabSheet3"));
    PageControl2->addTab(m_simple, QStringLiteral("Расчетная схема (упрощенная)"));
    m_design = new DesignPage(m_state, *m_dialogs, *m_keyFilter);
    m_design->setObjectName(QStringLiteral("TabSheet5"));
    PageControl2->addTab(m_design, QStringLiteral("Расчет"));
    m_reference = new ReferencePage;
    m_reference->setObjectName(QStringLiteral("TabSheet1"));
    PageControl2->addTab(m_reference, QStringLiteral("Справочная информация"));
    PageControl2->setCurrentIndex(0);
}

void TFMain::linkPages() {
    // The long results text of a check goes into the general page's hidden box.
    connect(m_design, &DesignPage::reportTextWritten, m_general, &GeneralPage::showReport);
    // An edit of a scheme ends the validity of a check or a selection made on it.
    connect(m_general, &GeneralPage::schemeEdited, m_design,
            [this] { m_design->schemeEdited(CheckedScheme::general); });
    connect(m_simple, &SimplePage::schemeEdited, m_design,
            [this] { m_design->schemeEdited(CheckedScheme::simple); });
    // The bending line of a check is drawn while the check describes the inputs.
    connect(m_design, &DesignPage::checkChanged, m_general, &GeneralPage::showCheckedLine);
    connect(m_design, &DesignPage::checkChanged, m_simple, &SimplePage::showCheckedLine);

    m_reporting =
        std::make_unique<Reporting>(m_state, *m_dialogs, *m_general, *m_simple, *m_design);
    Reporting* reporting = m_reporting.get();
    connect(m_design, &DesignPage::calculationReportRequested, this,
            [reporting] { reporting->Button1Click(); });
    connect(m_design, &DesignPage::selectionReportRequested, this,
            [reporting] { reporting->bReportPictClick(); });
    connect(m_design, &DesignPage::calculationPdfRequested, this,
            [reporting] { reporting->calculationPdfClick(); });
    connect(m_design, &DesignPage::selectionPdfRequested, this,
            [reporting] { reporting->selectionPdfClick(); });
}

void TFMain::centreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

TFMain::~TFMain() = default;

void TFMain::buildStrip(QWidget* client) {
    // The maker's strip under the pages: tagline, address, web address and logo, all from
    // the maker's data file; its texts are shown as they are written, never as markup.
    const MakerInfo maker = BuiltInMakerInfo();
    const auto label = [client](const char* name, const QString& text, QRect geometry) {
        auto* l = new QLabel(text, client);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(geometry);
        return l;
    };
    QLabel* tagline = label("Label9", maker.tagline, QRect(8, 560, 700, 16));
    QFont bold = tagline->font();
    bold.setBold(true);
    tagline->setFont(bold);

    label("Label10", maker.address, QRect(8, 580, 700, 16));

    m_web = maker.web;
    QLabel* web = Label11 = label("Label11", maker.web, QRect(8, 600, 700, 16));
    web->adjustSize(); // the link is only as wide as its text
    QFont underlined = web->font();
    underlined.setUnderline(true);
    web->setFont(underlined);
    QPalette blue = web->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    web->setPalette(blue);
    web->setCursor(Qt::PointingHandCursor);
    web->setToolTip(maker.web);
    web->installEventFilter(this);

    QLabel* logo = label("Image4", QString(), QRect(857, 557, 120, 70));
    logo->setPixmap(QPixmap::fromImage(SvgPicture(maker.logoSvg, logo->size())));
}

void TFMain::buildKeyboard() {
    // Enter on a focused push button is each page's own (pressedByEnter).
    auto bind = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence::Open, [this] { schemeFileOfShownPage(SchemeFileAction::load); });
    bind(QKeySequence::Save, [this] { schemeFileOfShownPage(SchemeFileAction::save); });
    bind(QKeySequence(Qt::Key_F1), [this] { PageControl2->setCurrentWidget(m_reference); });
    // Ctrl+Tab and Ctrl+Shift+Tab walk the pages round, whichever control has the focus.
    auto step = [this](int by) {
        const int n = PageControl2->count();
        PageControl2->setCurrentIndex((PageControl2->currentIndex() + by + n) % n);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), [step] { step(1); });
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [step] { step(-1); });
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [step] { step(-1); });
}

void TFMain::schemeFileOfShownPage(SchemeFileAction action) {
    const bool save = action == SchemeFileAction::save;
    QWidget* shown = PageControl2->currentWidget();
    if (shown == m_general)
        save ? m_general->BSaveClick() : m_general->BLoadClick();
    else if (shown == m_simple)
        save ? m_simple->bSavClick() : m_simple->Button3Click();
}

void TFMain::FormCreate() {
    m_design->FormCreate();
}

void TFMain::Label11Click() {
    const QUrl url(m_web, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return;
    const QString said =
        QStringLiteral("Не удалось открыть адрес %1 в браузере.").arg(url.toDisplayString());
    m_dialogs->openUrl(url, {said, said});
}

void TFMain::openSchemeFile(const QString& path) {
    const Result<std::string> bytes = ReadFileBounded(QFile::encodeName(path).toStdString());
    if (!bytes) {
        // missing, not a file, no access: the file and the cause, not a word on its content
        m_dialogs->error(qs(bytes.error().message));
        return;
    }
    if (LooksLikeSimpleScheme(*bytes)) {
        PageControl2->setCurrentWidget(m_simple);
        m_simple->loadSchemeFile(path);
        return;
    }
    // A general scheme, or a file of neither kind: the general page's load judges it and
    // shows its message.
    PageControl2->setCurrentWidget(m_general);
    m_general->loadSchemeFile(path);
}

namespace {

// The one local file a drag carries, or an empty text.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Catches a scheme file dragged over any widget of one window before that widget can take
// it (a field would take the name as typed text, a document the file as content). It
// filters the whole application, which sees every event first, and keeps to the widgets
// of its own window.
class SchemeFileDrops : public QObject {
public:
    SchemeFileDrops(QWidget* window, std::function<void(const QString&)> open)
        : QObject(window), m_window(window), m_open(std::move(open)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop)
            m_open(path);
        return true;
    }

private:
    QWidget* m_window;
    std::function<void(const QString&)> m_open;
};

} // namespace

void TFMain::acceptFileDrops() {
    // Fields and documents take drops of their own; a scheme file dropped anywhere on the
    // window is caught before them.
    setAcceptDrops(true);
    new SchemeFileDrops(this, [this](const QString& path) { openSchemeFile(path); });
}

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label11 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label11Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace plankora::ui
