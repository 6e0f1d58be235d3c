// The main window as it starts: caption, size, pages, start values.

#include "makerinfo.h"
#include "svgpicture.h"
#include "uitest.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>

using namespace plankora;
using namespace plankora::ui;

class TFMainTest : public QObject {
    Q_OBJECT
private slots:
    void captionSizeAndPages();
    void generalPageStartsEmpty();
    void startValuesFollowTheNumberFormat_data();
    void startValuesFollowTheNumberFormat();
    void designPageWarnsInRed();
    void stripShowsTheMakerAndItsWebAddress();
    void clickOnTheWebAddressOpensItInTheBrowser();
    void makerDataIsReadFromItsFile();
    void windowIconInEverySize();
};

void TFMainTest::captionSizeAndPages() {
    UiWindow ui;
    TFMain& w = *ui.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Plankora 1.5"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Plankora 1.5"));
    QCOMPARE(w.centralWidget()->size(), QSize(985, 631));
    // fixed: the window cannot be resized or maximised
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    QTabWidget* pages = w.pages();
    QCOMPARE(pages->geometry(), QRect(8, 6, 969, 547));
    const QStringList captions = {
        QStringLiteral("Расчетная схема (общая)"), QStringLiteral("Расчетная схема (упрощенная)"),
        QStringLiteral("Расчет"), QStringLiteral("Справочная информация")};
    QCOMPARE(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i)
        QCOMPARE(pages->tabText(i), captions.at(i));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(ui.find<QWidget>("Image3")->size(), QSize(623, 503));
    QCOMPARE(ui.picture().size(), QSize(623, 503));
}

void TFMainTest::generalPageStartsEmpty() {
    UiWindow ui;
    QCOMPARE(ui.edit("LEAddProlet")->text(), QStringLiteral("3"));
    QCOMPARE(ui.edit("LEAddProlet")->toolTip(), QStringLiteral("Добавляемая длина участка"));
    QCOMPARE(ui.spanList()->toolTip(), QStringLiteral("Список участков"));
    QCOMPARE(ui.spanList()->count(), 0);
    QCOMPARE(ui.spanCombo()->count(), 0);
    for (const char* group : {"RGLeft", "RGRight"}) {
        QVERIFY(ui.find<QRadioButton>(QByteArray(group).append('0').constData())->isChecked());
        QCOMPARE(ui.find<QRadioButton>(QByteArray(group).append('2').constData())->text(),
                 QStringLiteral("Консоль"));
    }
    QCOMPARE(ui.find<QGroupBox>("RGLeft")->title(), QStringLiteral(" Слева "));
    QCOMPARE(ui.find<QGroupBox>("RGRight")->title(), QStringLiteral(" Справа "));
    QCOMPARE(ui.find<QGroupBox>("GroupBox8")->title(), QStringLiteral(" Нагрузки "));
    QVERIFY(ui.find<QRadioButton>("RBqF")->isChecked());
    QVERIFY(ui.find<QWidget>("Panel8")->isVisible());
    QVERIFY(!ui.find<QWidget>("Panel3")->isVisible());
    QVERIFY(!ui.find<QWidget>("Panel4")->isVisible());
    QVERIFY(!ui.find<QWidget>("iInfo")->isVisible());
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());
    QVERIFY(!ui.find<QWidget>("Report")->isVisible());
    QCOMPARE(ui.find<QLabel>("lInfo")->text(),
             QStringLiteral("некоторые нагрузки не учтены в расчете"));
    QCOMPARE(ui.find<QPushButton>("BSave")->toolTip(),
             QStringLiteral("Сохранить расчетную схему в текстовый файл"));
    QCOMPARE(ui.find<QPushButton>("BLoad")->toolTip(),
             QStringLiteral("Загрузить расчетную схему из текстового файла"));

    QTreeWidget* table = ui.loadTable();
    QCOMPARE(table->columnCount(), 6);
    const QStringList headers = {QStringLiteral("Пр"),    QStringLiteral("Тип"),
                                 QStringLiteral("Знач."), QStringLiteral("Х"),
                                 QStringLiteral("S"),     QStringLiteral("Примечание")};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(table->headerItem()->text(c), headers.at(c));
    QCOMPARE(table->header()->sectionSize(0), 0);
    QCOMPARE(table->topLevelItemCount(), 0);
    // nothing is computed at start: the picture is empty
    QVERIFY(!anyDrawn(ui.picture(), ui.picture().rect()));
}

void TFMainTest::startValuesFollowTheNumberFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("yf");
    QTest::addColumn<QString>("shpon");
    QTest::newRow("comma") << QLocale(QLocale::Russian, QLocale::Russia) << "0,9"
                           << "3,2";
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.9"
                           << "3.2";
}

void TFMainTest::startValuesFollowTheNumberFormat() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QFETCH(QString, yf);
    QFETCH(QString, shpon);
    UiWindow ui;
    QCOMPARE(ui.edit("leYf")->text(), yf);
    QCOMPARE(ui.edit("leShpon")->text(), shpon);
}

void TFMainTest::designPageWarnsInRed() {
    UiWindow ui;
    auto* warning = ui.find<QLabel>("Label23");
    QCOMPARE(warning->text(),
             QStringLiteral(
                 "ВНИМАНИЕ! Рассчитанные параметры сечения имеют рекомендательный характер."));
    QVERIFY(warning->font().bold());
    QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void TFMainTest::stripShowsTheMakerAndItsWebAddress() {
    UiWindow ui;
    auto* tagline = ui.find<QLabel>("Label9");
    QCOMPARE(tagline->text(), QStringLiteral("Расчет балок из клееного шпона"));
    const QString address = ui.find<QLabel>("Label10")->text();
    QVERIFY(address.contains(QStringLiteral("Тел.")));
    QVERIFY(address.contains(QStringLiteral("факс")));
    auto* web = ui.find<QLabel>("Label11");
    QCOMPARE(web->text(), QStringLiteral("https://plankora.example"));
    QVERIFY(web->font().underline());
    QCOMPARE(web->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(web->cursor().shape(), Qt::PointingHandCursor);
    for (const char* name : {"Label9", "Label10", "Label11"}) {
        auto* label = ui.find<QLabel>(name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->isVisible());
        // all three fit beside the logo and above the window's bottom edge
        QVERIFY(label->geometry().right() < ui.find<QLabel>("Image4")->x());
        QVERIFY(label->geometry().bottom() < 631);
    }

    // the logo at the right: drawn, in the window's colours around a wood-coloured section
    auto* logo = ui.find<QLabel>("Image4");
    QCOMPARE(logo->geometry().right(), 976);
    const QImage shot = logo->grab().toImage();
    int drawn = 0;
    const QColor face = logo->palette().color(QPalette::Window);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixelColor(x, y) != face;
    QVERIFY2(drawn > shot.width() * shot.height() / 8, qPrintable(QString::number(drawn)));
}

void TFMainTest::clickOnTheWebAddressOpensItInTheBrowser() {
    UiWindow ui;
    QTest::mouseClick(ui.find<QLabel>("Label11"), Qt::LeftButton);
    QCOMPARE(ui.dialogs->openedUrls.size(), std::size_t(1));
    QCOMPARE(ui.dialogs->openedUrls.front(), QUrl(QStringLiteral("https://plankora.example")));
    // the other labels of the strip are no links; a right click opens nothing
    QTest::mouseClick(ui.find<QLabel>("Label10"), Qt::LeftButton);
    QTest::mouseClick(ui.find<QLabel>("Label11"), Qt::RightButton);
    QCOMPARE(ui.dialogs->openedUrls.size(), std::size_t(1));
    QVERIFY(ui.dialogs->shown.empty());
}

void TFMainTest::makerDataIsReadFromItsFile() {
    const MakerInfo built = BuiltInMakerInfo();
    QVERIFY(!SvgPicture(built.logoSvg, QSize(120, 70)).isNull());

    // a rebranded file: texts taken as they are written (markup stays text), the logo cut out
    // whole with its namespace, unknown entries skipped
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<maker>
  <tagline>  Балки   &lt;b&gt;из шпона&lt;/b&gt; </tagline>
  <slogan>ignored</slogan>
  <address>г. Образцовск,
      тел. 0</address>
  <web> https://beams.example/ru </web>
  <logo><!-- a square --><svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg></logo>
</maker>)";
    const MakerInfo info = ParseMakerInfo(xml);
    QCOMPARE(info.tagline, QStringLiteral("Балки <b>из шпона</b>"));
    QCOMPARE(info.address, QStringLiteral("г. Образцовск, тел. 0"));
    QCOMPARE(info.web, QStringLiteral("https://beams.example/ru"));
    const QImage red = SvgPicture(info.logoSvg, QSize(20, 20));
    QVERIFY(!red.isNull());
    QCOMPARE(red.pixelColor(10, 10), QColor(Qt::red));

    // a broken file gives empty entries, not a crash or half a logo
    const MakerInfo broken = ParseMakerInfo("<maker><web>x</web><logo><svg><rect></logo>");
    QVERIFY(broken.logoSvg.isEmpty());
    QVERIFY(ParseMakerInfo("<other/>").web.isEmpty());
}

void TFMainTest::windowIconInEverySize() {
    UiWindow ui;
    const QIcon icon = ui.window->windowIcon();
    QVERIFY(!icon.isNull());
    for (int size : kIconSizes)
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    QCOMPARE(ui.window->windowTitle(), QStringLiteral("Plankora 1.5"));
}

QTEST_MAIN(TFMainTest)
#include "tfmain_test.moc"
