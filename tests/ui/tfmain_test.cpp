// The main window as it starts: caption, size, pages, start values.

#include "qtdialogs.h"
#include "uitest.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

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
    void messageBoxesShowTheirTextAsWritten();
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

void TFMainTest::messageBoxesShowTheirTextAsWritten() {
    // a file name that looks like markup is shown as it is
    const QString text = QStringLiteral("Не удалось сохранить файл \"<b>x</b>.txt\": нет доступа.");
    QtDialogs dialogs;
    for (auto show : {&QtDialogs::message, &QtDialogs::errorInfo, &QtDialogs::error}) {
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            box->accept();
        });
        (dialogs.*show)(text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }
}

QTEST_MAIN(TFMainTest)
#include "tfmain_test.moc"
