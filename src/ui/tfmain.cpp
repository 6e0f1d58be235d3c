#include "tfmain.h"

#include "designpage.h"
#include "generalpage.h"
#include "keyfilter.h"
#include "numtext.h"
#include "qtdialogs.h"
#include "referencepage.h"
#include "reporting.h"
#include "simplepage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

namespace plankora::ui {

const QString TFMain::kTitle = QStringLiteral("Plankora 1.5");

TFMain::TFMain(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(std::move(dialogs)) {
    setObjectName(QStringLiteral("FMain"));
    if (!m_dialogs)
        m_dialogs = std::make_unique<QtDialogs>(this);
    m_keyFilter = new NumericKeyFilter(this);

    QGuiApplication::setApplicationDisplayName(kTitle);
    setWindowTitle(kTitle);
    // A fixed single border: a system menu and a minimize button, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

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

    m_reporting = std::make_unique<Reporting>(m_state, *m_dialogs, *m_general, *m_design);
    Reporting* reporting = m_reporting.get();
    connect(m_design, &DesignPage::calculationReportRequested, this,
            [reporting] { reporting->Button1Click(); });
    connect(m_design, &DesignPage::selectionReportRequested, this,
            [reporting] { reporting->bReportPictClick(); });
    connect(m_design, &DesignPage::calculationPdfRequested, this,
            [reporting] { reporting->calculationPdfClick(); });
    connect(m_design, &DesignPage::selectionPdfRequested, this,
            [reporting] { reporting->selectionPdfClick(); });

    buildStrip(client);
    setFixedSize(client->size());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    FormCreate();
}

TFMain::~TFMain() = default;

void TFMain::buildStrip(QWidget* client) {
    // The maker's strip under the pages: tagline, address, web address and logo.
    auto* tagline = new QLabel(QStringLiteral("Расчет балок из клееного шпона"), client);
    tagline->setObjectName(QStringLiteral("Label9"));
    tagline->setGeometry(8, 560, 700, 16);
    QFont bold = tagline->font();
    bold.setBold(true);
    tagline->setFont(bold);

    auto* address = new QLabel(client);
    address->setObjectName(QStringLiteral("Label10"));
    address->setGeometry(8, 580, 700, 16);

    auto* web = new QLabel(client);
    web->setObjectName(QStringLiteral("Label11"));
    web->setGeometry(8, 600, 700, 16);
    QFont underlined = web->font();
    underlined.setUnderline(true);
    web->setFont(underlined);
    QPalette blue = web->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    web->setPalette(blue);

    auto* logo = new QLabel(client);
    logo->setObjectName(QStringLiteral("Image4"));
    logo->setGeometry(857, 557, 120, 70);
}

void TFMain::FormCreate() {
    const char sep = userDecimalSeparator();
    if (auto* yf = findChild<QLineEdit*>(QStringLiteral("leYf")))
        yf->setText(QString::fromStdString(formatGeneral(0.9, 15, sep)));
    if (auto* shpon = findChild<QLineEdit*>(QStringLiteral("leShpon")))
        shpon->setText(QString::fromStdString(formatGeneral(3.2, 15, sep)));
}

} // namespace plankora::ui
