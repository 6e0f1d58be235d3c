// The general page driven by keyboard and mouse: spans, supports, loads, the messages with
// their focus, the solution in the window's state and a few probes of the picture.

#include "uitest.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

using namespace plankora;
using namespace plankora::ui;

namespace {

const QLocale kComma(QLocale::Russian, QLocale::Russia);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

QStringList row(const char* caption, const char* type, const QString& value, const QString& x,
                const QString& s, const QString& note) {
    return {QString::fromLatin1(caption), QString::fromLatin1(type), value, x, s, note};
}

const QString kIgnored = QStringLiteral("не учтена");
QString spanNote(int n) {
    return QStringLiteral("Участок %1").arg(n);
}

// The rows between the span dimensions and the moment diagram, where the reactions stand.
const QRect kReactionStrip(0, 103, 623, 29);

// A beam of equal loads on every span, typed in.
void enterBeam(const UiWindow& ui, const QStringList& spans, int left, int right,
               const QString& q) {
    for (const QString& span : spans)
        ui.addSpan(span);
    ui.setSupport("RGLeft", left);
    ui.setSupport("RGRight", right);
    for (int k = 0; k < spans.size(); ++k) {
        ui.chooseSpan(k);
        ui.addLoad("RBqF", {q});
    }
}

// Where each text stands in the reaction strip, as boxes; a text not found has none.
QList<QRect> reactionBoxes(const QImage& picture, const QString& text) {
    QList<QRect> boxes;
    const QRect tops(kReactionStrip.left(), kReactionStrip.top(), kReactionStrip.width(), 20);
    for (QPoint p : textPlaces(picture, tops, text, Qt::black))
        boxes << QRect(p, QSize(textWidth(text), 13));
    return boxes;
}

// True when every black pixel of the reaction strip lies in one of `boxes`.
bool onlyTheseInTheStrip(const QImage& picture, const QList<QRect>& boxes) {
    for (int y = kReactionStrip.top(); y <= kReactionStrip.bottom(); ++y)
        for (int x = kReactionStrip.left(); x <= kReactionStrip.right(); ++x)
            if (picture.pixelColor(x, y) == QColor(Qt::black) &&
                std::none_of(boxes.begin(), boxes.end(),
                             [&](const QRect& b) { return b.contains(x, y); }))
                return false;
    return true;
}

} // namespace

class GeneralPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(kComma); }
    void typicalUse_data();
    void typicalUse();
    void keyFilterOnEveryField();
    void spanListEditing();
    void spanTextsThatAreRefused_data();
    void spanTextsThatAreRefused();
    void solverFailureLeavesThePageAsItWas();
    void supportsAndRefusedConfigurations();
    void refusedConfigurationTakesTheHint();
    void loadMessagesAndFocus_data();
    void loadMessagesAndFocus();
    void loadTextsThatDoNotConvertAreRefused_data();
    void loadTextsThatDoNotConvertAreRefused();
    void loadEditingAndSelection();
    void loadsFollowTheSpanList();
    void pointLoadAtACantileverTip();
    void partialLoadToTheSpanEndInDecimals();
    void rowsSortBySpanNumber();
    void deletingLoads();
    void afterADeletionTheEditorShowsTheSelectedRow();
    void aMechanismIsSaidOnThePageAndByTheCheck_data();
    void aMechanismIsSaidOnThePageAndByTheCheck();
    void copyingTheDiagramValues_data();
    void copyingTheDiagramValues();
    void reactionsUnderTheSupports_data();
    void reactionsUnderTheSupports();
    void reactionsFollowAnEdit();
    void crowdedReactionsStayReadable();
};

void GeneralPageTest::typicalUse_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma") << kComma;
    QTest::newRow("point") << kPoint;
}

void GeneralPageTest::typicalUse() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    QCOMPARE(ui.spans(), QStringList{"6"});
    QCOMPARE(ui.comboItems(), QStringList{spanNote(1)});
    QCOMPARE(ui.spanCombo()->currentIndex(), 0);
    QCOMPARE(ui.state().Prolets.size(), std::size_t(1));
    QCOMPARE(ui.state().NodeKinds, (std::vector<std::int32_t>{nkHinge, nkHinge}));
    // one span over the band's whole width, (623 - 60) px for 6 m: the right roller stands
    // under the beam's end at 30 + 563
    QVERIFY(anyDrawn(ui.picture(), QRect(593, 58, 1, 16)));
    QVERIFY(!anyDrawn(ui.picture(), QRect(610, 0, 13, 105)));
    // the beam line of the scheme
    QCOMPARE(ui.picture().pixelColor(300, 56), QColor(Qt::black));
    QVERIFY(ui.dialogs->shown.empty());

    ui.type("LEValqF", QStringLiteral("100"));
    ui.enter("LEValqF");
    QCOMPARE(ui.loads(), (QList<QStringList>{row("0", "q", "100", "0", "6", spanNote(1))}));
    QCOMPARE(ui.state().MaxM, 450.0f);
    QCOMPARE(ui.state().MaxQ, 300.0f);
    QCOMPARE(ui.state().MaxMPos, 450.0f);
    QCOMPARE(ui.state().MaxMNeg, 0.0f);
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());
    // both diagrams are drawn under the scheme band
    QVERIFY(anyDrawn(ui.picture(), QRect(30, 140, 563, 150)));
    QVERIFY(anyDrawn(ui.picture(), QRect(30, 335, 563, 150)));
    // red dots on the moment axis at both supports and under the maximum at mid-span
    for (int column : {30, 311, 593})
        QCOMPARE(ui.picture().pixelColor(column, 215), QColor(Qt::red));
    // the labels: the load and the span length in the band, 450 under the moment's maximum,
    // 300 and -300 at the ends of the shear
    const QColor black(Qt::black);
    const QString length = locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("6,00")
                                                                       : QStringLiteral("6.00");
    QVERIFY(textDrawn(ui.picture(), 34, 21, QStringLiteral("100"), black));
    QVERIFY(textDrawn(ui.picture(), 563 / 2 - textWidth(length) / 2 + 30, 84, length, black));
    QVERIFY(textDrawn(ui.picture(), 313, 287, QStringLiteral("450"), black));
    QVERIFY(textDrawn(ui.picture(), 32, 327, QStringLiteral("300"), black));
    QVERIFY(textDrawn(ui.picture(), 593 - 1 - textWidth(QStringLiteral("-300")), 482,
                      QStringLiteral("-300"), black));
    QVERIFY(ui.dialogs->shown.empty());
}

void GeneralPageTest::keyFilterOnEveryField() {
    UiWindow ui;
    struct Field {
        const char* kind; // the load type whose panel shows the field, or none
        const char* name;
    };
    for (const Field f : {Field{nullptr, "LEAddProlet"}, Field{"RBqF", "LEValqF"},
                          Field{"RBq", "LEValq"}, Field{"RBq", "LEXq"}, Field{"RBq", "LESq"},
                          Field{"RBF", "LEValF"}, Field{"RBF", "LEXF"}}) {
        if (f.kind)
            ui.click(f.kind);
        ui.type(f.name, QStringLiteral("-a1.5,2 e"));
        QCOMPARE(ui.edit(f.name)->text(), QStringLiteral("1,52"));
    }
}

void GeneralPageTest::spanListEditing() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    ui.addSpan(QStringLiteral("4.5")); // typed with a full stop, kept with the separator
    ui.addSpan(QStringLiteral("2"));
    QCOMPARE(ui.spans(), (QStringList{"3", "4,5", "2"}));
    QCOMPARE(ui.comboItems(), (QStringList{spanNote(1), spanNote(2), spanNote(3)}));
    QCOMPARE(ui.spanCombo()->currentIndex(), 0);
    QCOMPARE(ui.state().Prolets.size(), std::size_t(3));

    // clicking a span copies its length into the editor; "Изменить" changes it in place
    ui.selectSpan(1);
    QCOMPARE(ui.edit("LEAddProlet")->text(), QStringLiteral("4,5"));
    ui.type("LEAddProlet", QStringLiteral("5"));
    ui.click("BEditProlet");
    QCOMPARE(ui.spans(), (QStringList{"3", "5", "2"}));
    QCOMPARE(ui.selectedSpan(), 1);
    QCOMPARE(ui.state().Prolets[1].L, 5.0f);

    // "0" deletes the selected span and leaves no selection
    ui.type("LEAddProlet", QStringLiteral("0"));
    ui.click("BEditProlet");
    QCOMPARE(ui.spans(), (QStringList{"3", "2"}));
    QCOMPARE(ui.selectedSpan(), -1);
    QCOMPARE(ui.comboItems(), (QStringList{spanNote(1), spanNote(2)}));

    // "Изменить" without a selection does nothing, even with an empty field
    ui.type("LEAddProlet", QString());
    ui.click("BEditProlet");
    QCOMPARE(ui.spans(), (QStringList{"3", "2"}));
    QVERIFY(ui.dialogs->shown.empty());

    // deleting the last item selects the new last one; deleting the only one empties
    ui.addSpan(QStringLiteral("7"));
    ui.selectSpan(2);
    ui.click("BDeleteProlet");
    QCOMPARE(ui.spans(), (QStringList{"3", "2"}));
    QCOMPARE(ui.selectedSpan(), 1);
    ui.selectSpan(0);
    ui.click("BDeleteProlet");
    QCOMPARE(ui.selectedSpan(), 0);
    ui.click("BDeleteProlet");
    QVERIFY(ui.spans().isEmpty());
    QCOMPARE(ui.selectedSpan(), -1);
    QVERIFY(ui.comboItems().isEmpty());
    // an empty span list clears the whole picture
    QVERIFY(!anyDrawn(ui.picture(), ui.picture().rect()));
    QVERIFY(ui.state().Prolets.empty());
    QVERIFY(ui.dialogs->shown.empty());
}

void GeneralPageTest::spanTextsThatAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("edit"); // "Изменить" on the first span instead of "Добавить"
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const int info = RecordingDialogs::ErrorInfo;
    const int plain = RecordingDialogs::Message;
    QTest::newRow("add empty") << "" << false << info << "Укажите длину добавляемого пролета.";
    QTest::newRow("add zero") << "0" << false << info << "Длина пролета должна быть больше нуля.";
    QTest::newRow("add zero with decimals")
        << "0,00" << false << info << "Длина пролета должна быть больше нуля.";
    QTest::newRow("add lone separator")
        << "," << false << info << "\",\" не является правильным числом.";
    QTest::newRow("change empty") << "" << true << plain
                                  << "Укажите новую длину изменяемого пролета.";
    QTest::newRow("change lone separator")
        << "," << true << plain << "\",\" не является правильным числом.";
    QTest::newRow("change zero with decimals")
        << "0,0" << true << plain << "Длина пролета должна быть больше нуля.";
}

void GeneralPageTest::spanTextsThatAreRefused() {
    QFETCH(QString, text);
    QFETCH(bool, edit);
    QFETCH(int, kind);
    QFETCH(QString, message);
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    ui.type("LEValqF", QStringLiteral("100"));
    ui.enter("LEValqF");
    const QImage before = ui.picture().copy();
    const float maxM = ui.state().MaxM;
    ui.selectSpan(0);
    ui.type("LEAddProlet", text);
    ui.find<QWidget>("LEValqF")->setFocus();
    if (edit)
        ui.click("BEditProlet");
    else
        ui.enter("LEAddProlet");
    QCOMPARE(ui.dialogs->only(), message);
    QCOMPARE(int(ui.dialogs->shown.front().kind), kind);
    QCOMPARE(ui.focused(), ui.edit("LEAddProlet"));
    QCOMPARE(ui.spans(), QStringList{"3"});
    QCOMPARE(ui.state().Prolets.size(), std::size_t(1));
    QCOMPARE(ui.state().MaxM, maxM);
    QCOMPARE(ui.picture(), before);
}

void GeneralPageTest::solverFailureLeavesThePageAsItWas() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    const QImage before = ui.picture().copy();
    // a span far beyond anything the solver takes
    ui.addSpan(QStringLiteral("5000"));
    QCOMPARE(ui.dialogs->shown.size(), std::size_t(1));
    QCOMPARE(int(ui.dialogs->shown.front().kind), int(RecordingDialogs::Error));
    QVERIFY(!ui.dialogs->shown.front().text.isEmpty());
    QCOMPARE(ui.spans(), QStringList{"3"});
    QCOMPARE(ui.comboItems(), QStringList{spanNote(1)});
    QCOMPARE(ui.state().Prolets.size(), std::size_t(1));
    QCOMPARE(ui.picture(), before);
}

void GeneralPageTest::supportsAndRefusedConfigurations() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("4"));
    ui.addLoad("RBF", {QStringLiteral("100"), QStringLiteral("2")});
    QCOMPARE(ui.state().MaxM, 100.0f);
    ui.setSupport("RGLeft", supFixed);
    ui.setSupport("RGRight", supConsole);
    QCOMPARE(ui.state().NodeKinds, (std::vector<std::int32_t>{nkFixed, nkFree}));
    QCOMPARE(ui.state().Prolets.at(0).kind, std::int32_t(skFixedFree));
    QCOMPARE(ui.state().MaxM, 200.0f); // the cantilever's root moment F * x
    QVERIFY(anyDrawn(ui.picture(), QRect(30, 140, 563, 150)));

    // hinged at the left, free at the right: never solved; the diagrams and the maxima of
    // the beam before go, as neither belongs to what the page shows
    ui.setSupport("RGLeft", supHinge);
    QVERIFY(ui.find<QRadioButton>("RGLeft0")->isChecked());
    QVERIFY(!anyDrawn(ui.picture(), QRect(0, 105, 623, 398)));
    QVERIFY(anyDrawn(ui.picture(), QRect(0, 0, 623, 105)));
    QCOMPARE(ui.state().MaxM, 0.0f);
    QCOMPARE(ui.state().MaxQ, 0.0f);
    QCOMPARE(ui.state().Prolets.size(), std::size_t(1));
    QCOMPARE(ui.loads().at(0).at(5), spanNote(1));
    QCOMPARE(ui.spanCombo()->currentIndex(), 0);
    QVERIFY(ui.dialogs->shown.empty());
}

// The hint speaks of the last solve; a configuration that is not solved has no loads left
// out of a calculation, so the hint goes with the diagrams and comes back with them.
void GeneralPageTest::refusedConfigurationTakesTheHint() {
    UiWindow ui;
    auto hint = [&] {
        const bool shown = ui.find<QWidget>("lInfo")->isVisible();
        if (ui.find<QWidget>("iInfo")->isVisible() != shown)
            qFatal("the hint's picture and label part");
        return shown;
    };
    ui.addSpan(QStringLiteral("4"));
    ui.addLoad("RBF", {QStringLiteral("100"), QStringLiteral("0")}); // on the support
    QCOMPARE(ui.loads().at(0).at(5), kIgnored);
    QVERIFY(hint());

    // hinged and free: not solved
    ui.setSupport("RGRight", supConsole);
    QVERIFY(!anyDrawn(ui.picture(), QRect(0, 105, 623, 398)));
    QVERIFY(!hint());
    QCOMPARE(ui.loads().at(0).at(5), kIgnored); // the notes stay as they were
    ui.setSupport("RGRight", supHinge);
    QVERIFY(hint());

    // no spans at all is not solved either
    ui.click("BDeleteAllProlet");
    QVERIFY(!hint());
    ui.addSpan(QStringLiteral("4"));
    QVERIFY(hint());
    QVERIFY(ui.dialogs->shown.empty());
}

void GeneralPageTest::loadMessagesAndFocus_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString value = QStringLiteral("Укажите величину нагрузки.");
    const QString x = QStringLiteral("Укажите привязку нагрузки.");
    const QString s = QStringLiteral("Укажите длину нагрузки.");
    QTest::newRow("full, no value") << "RBqF" << QStringList{""} << "LEValqF" << value << "LEValqF";
    QTest::newRow("partial, no value")
        << "RBq" << QStringList{"", "", ""} << "LESq" << value << "LEValq";
    QTest::newRow("partial, no x") << "RBq" << QStringList{"5", "", ""} << "LEValq" << x << "LEXq";
    QTest::newRow("partial, no s") << "RBq" << QStringList{"5", "1", ""} << "LEXq" << s << "LESq";
    QTest::newRow("partial, no x, bad s")
        << "RBq" << QStringList{"5", "", ","} << "LESq" << x << "LEXq";
    QTest::newRow("point, no value, Enter in x")
        << "RBF" << QStringList{"", "1"} << "LEXF" << value << "LEValF";
    QTest::newRow("point, no x") << "RBF" << QStringList{"5", ""} << "LEValF" << x << "LEXF";
}

void GeneralPageTest::loadMessagesAndFocus() {
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    QFETCH(QString, enterIn);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    UiWindow ui;
    // no span yet: the span length is asked for first
    ui.click(kind.toLatin1().constData());
    ui.enter(enterIn.toLatin1().constData());
    QCOMPARE(ui.dialogs->only(), QStringLiteral("Задайте хотя бы один пролет балки."));
    QCOMPARE(ui.focused(), ui.edit("LEAddProlet"));
    ui.dialogs->clear();

    ui.addSpan(QStringLiteral("3"));
    const char* const fieldsFull[] = {"LEValqF"};
    const char* const fieldsPart[] = {"LEValq", "LEXq", "LESq"};
    const char* const fieldsPoint[] = {"LEValF", "LEXF"};
    const char* const* fields = kind == "RBq"   ? fieldsPart
                                : kind == "RBF" ? fieldsPoint
                                                : fieldsFull;
    for (int i = 0; i < texts.size(); ++i)
        ui.type(fields[i], texts.at(i));
    ui.enter(enterIn.toLatin1().constData());
    QCOMPARE(ui.dialogs->only(), message);
    QCOMPARE(int(ui.dialogs->shown.front().kind), int(RecordingDialogs::Message));
    QCOMPARE(ui.focused()->objectName(), focus);
    QVERIFY(ui.loads().isEmpty());
}

void GeneralPageTest::loadTextsThatDoNotConvertAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("focus");
    QTest::newRow("full, value") << "RBqF" << QStringList{","} << ","
                                 << "LEValqF";
    QTest::newRow("partial, value") << "RBq" << QStringList{",", "1", "1"} << ","
                                    << "LEValq";
    QTest::newRow("partial, x") << "RBq" << QStringList{"5", ",", "1"} << ","
                                << "LEXq";
    QTest::newRow("partial, s") << "RBq" << QStringList{"5", "1", ","} << ","
                                << "LESq";
    QTest::newRow("point, value beyond range")
        << "RBF" << QStringList{QString(60, QLatin1Char('9')), "1"} << QString(20, QLatin1Char('9'))
        << "LEValF";
    QTest::newRow("point, x") << "RBF" << QStringList{"5", ","} << ","
                              << "LEXF";
}

void GeneralPageTest::loadTextsThatDoNotConvertAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    QFETCH(QString, bad);
    QFETCH(QString, focus);
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    ui.addLoad("RBF", {QStringLiteral("10"), QStringLiteral("1")});
    ui.selectLoad(0);
    const QList<QStringList> before = ui.loads();
    const QImage picture = ui.picture().copy();
    for (const char* button : {"bAdd", "bEdit"}) {
        ui.dialogs->clear();
        ui.addLoad(kind.toLatin1().constData(), texts); // fills the fields, presses "Добавить"
        if (QByteArray(button) == "bEdit") {
            ui.dialogs->clear();
            ui.click("bEdit");
        }
        QCOMPARE(ui.dialogs->shown.size(), std::size_t(1));
        QVERIFY2(ui.dialogs->shown.front().text.contains(QLatin1Char('"') + bad),
                 qPrintable(ui.dialogs->shown.front().text));
        QCOMPARE(ui.focused()->objectName(), focus);
        QCOMPARE(ui.loads(), before);
        QCOMPARE(ui.picture(), picture);
    }
}

void GeneralPageTest::loadEditingAndSelection() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    ui.addSpan(QStringLiteral("4,5"));
    // the chosen span turns red on the beam line, the other stays black
    QCOMPARE(ui.picture().pixelColor(100, 56), QColor(Qt::red));
    ui.chooseSpan(1);
    QCOMPARE(ui.picture().pixelColor(100, 56), QColor(Qt::black));
    QCOMPARE(ui.picture().pixelColor(400, 56), QColor(Qt::red));
    ui.addLoad("RBqF", {QStringLiteral("200")});
    QCOMPARE(ui.loads(), (QList<QStringList>{row("1", "q", "200", "0", "4,5", spanNote(2))}));

    // a point load on the left support is noted as not taken into account
    ui.chooseSpan(0);
    ui.addLoad("RBF", {QStringLiteral("50"), QStringLiteral("0")});
    QCOMPARE(ui.loads().at(0), row("0", "F", "50", "0", "", kIgnored));
    QVERIFY(ui.find<QWidget>("iInfo")->isVisible());
    QVERIFY(ui.find<QWidget>("lInfo")->isVisible());

    // selecting the full-span row brings it back into the editor as a full-span load
    ui.selectLoad(1);
    QVERIFY(ui.find<QRadioButton>("RBqF")->isChecked());
    QVERIFY(ui.find<QWidget>("Panel8")->isVisible());
    QVERIFY(!ui.find<QWidget>("Panel3")->isVisible());
    QCOMPARE(ui.edit("LEValqF")->text(), QStringLiteral("200"));
    QCOMPARE(ui.spanCombo()->currentIndex(), 1);

    // the point load moves into the span: "Изменить" rewrites the selected row
    QTest::keyClick(ui.loadTable(), Qt::Key_Up);
    QCOMPARE(ui.selectedLoad(), 0);
    QVERIFY(ui.find<QRadioButton>("RBF")->isChecked());
    QCOMPARE(ui.edit("LEValF")->text(), QStringLiteral("50"));
    QCOMPARE(ui.edit("LEXF")->text(), QStringLiteral("0"));
    ui.type("LEXF", QStringLiteral("1,5"));
    ui.click("bEdit");
    QCOMPARE(ui.loads().at(0), row("0", "F", "50", "1,5", "", spanNote(1)));
    QCOMPARE(ui.selectedLoad(), 0);
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());

    // after span 2 grows to 5 the full-span row is a partial load over its first 4,5 m
    ui.selectSpan(1);
    ui.type("LEAddProlet", QStringLiteral("5"));
    ui.click("BEditProlet");
    QTest::keyClick(ui.loadTable(), Qt::Key_Down);
    QCOMPARE(ui.selectedLoad(), 1);
    QVERIFY(ui.find<QRadioButton>("RBq")->isChecked());
    QVERIFY(ui.find<QWidget>("Panel3")->isVisible());
    QCOMPARE(ui.edit("LEValq")->text(), QStringLiteral("200"));
    QCOMPARE(ui.edit("LEXq")->text(), QStringLiteral("0"));
    QCOMPARE(ui.edit("LESq")->text(), QStringLiteral("4,5"));

    // a partial load that overruns its span is kept but not taken into account
    ui.chooseSpan(0);
    ui.addLoad("RBq", {QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("2,5")});
    QCOMPARE(ui.loads().at(1), row("0", "q", "30", "1", "2,5", kIgnored));
    QVERIFY(ui.find<QWidget>("lInfo")->isVisible());
    // exactly to the end of the span it fits
    ui.addLoad("RBq", {QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("2")});
    QCOMPARE(ui.loads().at(2), row("0", "q", "30", "1", "2", spanNote(1)));
    QVERIFY(ui.dialogs->shown.empty());
}

void GeneralPageTest::loadsFollowTheSpanList() {
    UiWindow ui;
    for (const char* length : {"3", "3", "3"})
        ui.addSpan(QString::fromLatin1(length));
    ui.chooseSpan(2);
    ui.addLoad("RBqF", {QStringLiteral("100")});
    QCOMPARE(ui.loads().at(0).at(5), spanNote(3));
    const float maxM = ui.state().MaxM;
    QVERIFY(maxM > 0);

    // "Очистить" keeps the rows; without spans nothing is solved
    ui.click("BDeleteAllProlet");
    QVERIFY(ui.spans().isEmpty());
    QCOMPARE(ui.loads().size(), 1);
    QVERIFY(!anyDrawn(ui.picture(), ui.picture().rect()));
    // the row of the third span is out of reach with two spans, back with three
    ui.addSpan(QStringLiteral("3"));
    ui.addSpan(QStringLiteral("3"));
    QCOMPARE(ui.loads().at(0).at(5), kIgnored);
    QVERIFY(ui.find<QWidget>("lInfo")->isVisible());
    ui.addSpan(QStringLiteral("3"));
    QCOMPARE(ui.loads().at(0).at(5), spanNote(3));
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());
    QCOMPARE(ui.state().MaxM, maxM);
}

void GeneralPageTest::pointLoadAtACantileverTip() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("4"));
    ui.addSpan(QStringLiteral("2"));
    ui.setSupport("RGRight", supConsole);
    ui.chooseSpan(1);
    ui.addLoad("RBF", {QStringLiteral("100"), QStringLiteral("2")});
    QCOMPARE(ui.loads().at(0), row("1", "F", "100", "2", "", spanNote(2)));
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());
    QCOMPARE(ui.state().MaxM, 200.0f);
    // at the end of an ordinary span it is not taken into account
    ui.chooseSpan(0);
    ui.addLoad("RBF", {QStringLiteral("100"), QStringLiteral("4")});
    QCOMPARE(ui.loads().at(0), row("0", "F", "100", "4", "", kIgnored));
}

void GeneralPageTest::partialLoadToTheSpanEndInDecimals() {
    // 2,2 + 1,1 comes out a hair above 3,3 in floats; the load still ends at the span's end
    UiWindow ui;
    ui.addSpan(QStringLiteral("3,3"));
    ui.addLoad("RBq", {QStringLiteral("100"), QStringLiteral("2,2"), QStringLiteral("1,1")});
    QCOMPARE(ui.loads().at(0), row("0", "q", "100", "2,2", "1,1", spanNote(1)));
    QVERIFY(!ui.find<QWidget>("lInfo")->isVisible());
    QVERIFY(ui.state().MaxM > 0);
    // drawn in the band, its last arrow over the right support
    QCOMPARE(ui.picture().pixelColor(593, 40), QColor(Qt::black));
    const int start = static_cast<int>(static_cast<float>(2.2 * 563 / 3.3 + 30));
    QCOMPARE(ui.picture().pixelColor(start, 40), QColor(Qt::black));
}

// More than ten spans: the rows run in span order (2 before 10), not by caption text.
void GeneralPageTest::rowsSortBySpanNumber() {
    UiWindow ui;
    for (int i = 0; i < 12; ++i)
        ui.addSpan(QStringLiteral("1"));
    for (int span : {1, 10, 2, 11, 1}) {
        ui.chooseSpan(span);
        ui.addLoad("RBqF", {QString::number(span * 10 + ui.loads().size())});
    }
    QStringList captions, values;
    for (const QStringList& r : ui.loads()) {
        captions << r.at(0);
        values << r.at(2);
    }
    QCOMPARE(captions, (QStringList{"1", "1", "2", "10", "11"}));
    // rows of one span keep the order they were added in
    QCOMPARE(values, (QStringList{"10", "14", "22", "101", "113"}));
}

void GeneralPageTest::deletingLoads() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    for (const char* value : {"1", "2", "3"})
        ui.addLoad("RBqF", {QString::fromLatin1(value)});
    QCOMPARE(ui.state().MaxM, 6.0f * 36 / 8);

    // without a selection nothing goes, but the scheme is solved again
    ui.state().MaxM = 0;
    ui.click("bDelete");
    QCOMPARE(ui.loads().size(), 3);
    QCOMPARE(ui.state().MaxM, 6.0f * 36 / 8);

    ui.selectLoad(2);
    ui.click("bDelete");
    QCOMPARE(ui.loads().size(), 2);
    QCOMPARE(ui.selectedLoad(), 1);
    ui.selectLoad(0);
    ui.click("bDelete");
    QCOMPARE(ui.loads().size(), 1);
    QCOMPARE(ui.selectedLoad(), 0);
    QCOMPARE(ui.loads().at(0).at(2), QStringLiteral("2"));
    QCOMPARE(ui.state().MaxM, 2.0f * 36 / 8);

    ui.click("bClear");
    QVERIFY(ui.loads().isEmpty());
    QCOMPARE(ui.state().MaxM, 0.0f);
    // an unloaded beam has no ordinates below the axes
    QVERIFY(!anyDrawn(ui.picture(), QRect(30, 220, 563, 60)));
    QVERIFY(ui.dialogs->shown.empty());
}

// After a deletion the row that moved into the selection is shown in the editor, so
// "Изменить" right after it rewrites that row with its own values, never with the deleted
// load's.
void GeneralPageTest::afterADeletionTheEditorShowsTheSelectedRow() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("6"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1,5")});
    ui.addLoad("RBF", {QStringLiteral("500"), QStringLiteral("2")});
    ui.addLoad("RBq", {QStringLiteral("300"), QStringLiteral("0,5"), QStringLiteral("2")});
    const QList<QStringList> rows = ui.loads();

    ui.selectLoad(1); // F 800
    ui.click("bDelete");
    QCOMPARE(ui.selectedLoad(), 1); // F 500 moved in
    QVERIFY(ui.find<QRadioButton>("RBF")->isChecked());
    QCOMPARE(ui.edit("LEValF")->text(), QStringLiteral("500"));
    QCOMPARE(ui.edit("LEXF")->text(), QStringLiteral("2"));
    ui.click("bEdit");
    QCOMPARE(ui.loads(), (QList<QStringList>{rows[0], rows[2], rows[3]}));

    // the last row goes: the one before it is selected and shown, of another type
    ui.selectLoad(2);
    ui.click("bDelete");
    QCOMPARE(ui.selectedLoad(), 1);
    ui.click("bDelete");
    QCOMPARE(ui.selectedLoad(), 0);
    QVERIFY(ui.find<QRadioButton>("RBqF")->isChecked());
    QCOMPARE(ui.edit("LEValqF")->text(), QStringLiteral("100"));
    ui.click("bEdit");
    QCOMPARE(ui.loads(), (QList<QStringList>{rows[0]}));
    QVERIFY(ui.dialogs->shown.empty());
}

void GeneralPageTest::aMechanismIsSaidOnThePageAndByTheCheck_data() {
    QTest::addColumn<int>("spans");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("hinge and free end") << 1 << int(supHinge) << int(supConsole);
    QTest::newRow("free and hinge end") << 1 << int(supConsole) << int(supHinge);
    QTest::newRow("free ends") << 1 << int(supConsole) << int(supConsole);
    QTest::newRow("two cantilevers") << 2 << int(supConsole) << int(supConsole);
}

// A loaded mechanism has no diagrams: the page says why where they would be, and the check
// names the supports instead of a load that is missing.
void GeneralPageTest::aMechanismIsSaidOnThePageAndByTheCheck() {
    QFETCH(int, spans);
    QFETCH(int, left);
    QFETCH(int, right);
    UiWindow ui;
    for (int i = 0; i < spans; ++i)
        ui.addSpan(QStringLiteral("3"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    auto* note = ui.find<QLabel>("lMechanism");
    QVERIFY(!note->isVisible());
    ui.setSupport("RGLeft", left);
    ui.setSupport("RGRight", right);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QStringLiteral("Расчетная схема геометрически изменяема: нагрузку не может "
                            "воспринять."));
    QVERIFY(ui.dialogs->shown.empty());

    ui.window->pages()->setCurrentIndex(2);
    auto* width = ui.find<QComboBox>("cbB");
    width->setCurrentIndex(width->findText(QStringLiteral("100")));
    auto* height = ui.find<QComboBox>("cbH");
    height->setCurrentIndex(height->findText(QStringLiteral("300")));
    ui.click("BCalc");
    QCOMPARE(ui.dialogs->only(),
             QStringLiteral("Расчетная схема геометрически изменяема. Измените опоры."));
    QVERIFY(!ui.state().Calculated);

    // fixed at the left, the beam stands: the note goes and the check runs
    ui.window->pages()->setCurrentIndex(0);
    ui.setSupport("RGLeft", supFixed);
    QVERIFY(!note->isVisible());
    ui.dialogs->clear();
    ui.window->pages()->setCurrentIndex(2);
    ui.click("BCalc");
    QVERIFY2(ui.dialogs->shown.empty(), qPrintable(ui.dialogs->only()));
    QVERIFY(ui.state().Calculated);
}

void GeneralPageTest::copyingTheDiagramValues_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("comma") << kComma << QStringLiteral("1\t0,1\t29,5\t290\t290");
    QTest::newRow("point") << kPoint << QStringLiteral("1\t0.1\t29.5\t290\t290");
}

// The picture's context menu copies every sample point of the diagrams as tab-separated text
// with the window's decimal separator; without diagrams its entry is disabled.
void GeneralPageTest::copyingTheDiagramValues() {
    QFETCH(QLocale, locale);
    QFETCH(QString, secondRow);
    QLocale::setDefault(locale);
    UiWindow ui;
    auto* picture = ui.find<QWidget>("Image3");
    auto* copy = ui.window->findChild<QAction*>(QStringLiteral("copyDiagramValues"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Копировать значения эпюр"));
    QVERIFY(!copy->isEnabled());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    ui.window->generalPage()->copyDiagramValues();
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    ui.addSpan(QStringLiteral("6"));
    ui.addLoad("RBqF", {QStringLiteral("100")});
    QVERIFY(copy->isEnabled());
    // the context menu of the diagrams (a right click) has the entry, chosen with the keyboard
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            entries << action->text();
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at(300, 250);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &rightClick);
    QCOMPARE(entries, QStringList{QStringLiteral("Копировать значения эпюр")});

    const QStringList lines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + static_cast<int>(ui.state().Prolets[0].sampleX.size()));
    QCOMPARE(lines[0], QStringLiteral("Участок\tx (м)\tM (кг*м)\tQ слева (кг)\tQ справа (кг)"));
    QCOMPARE(lines[1], QStringLiteral("1\t0\t0\t300\t300"));
    QCOMPARE(lines[2], secondRow);
    // the largest moment among the rows is the page's maximum: 450 kg*m at mid-span
    double largest = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 5);
        bool ok = false;
        largest = std::max(largest, std::fabs(locale.toDouble(cells[2], &ok)));
        QVERIFY(ok);
    }
    QCOMPARE(largest, double(ui.state().MaxM));

    // a lone span free at one end has no diagrams
    ui.setSupport("RGLeft", supConsole);
    QVERIFY(!copy->isEnabled());
}

// Textbook beams under 100 кг/мп: each supported node shows its reaction under it, a fixed
// end its moment too, a free end nothing.
void GeneralPageTest::reactionsUnderTheSupports_data() {
    QTest::addColumn<QStringList>("spans");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("at"); // m from the beam's left end
    // 3/8 qL, 10/8 qL, 3/8 qL
    QTest::newRow("two spans") << QStringList{"6", "6"} << int(supHinge) << int(supHinge)
                               << QStringList{"R=225 кг", "R=750 кг", "R=225 кг"}
                               << QList<double>{0, 6, 12};
    // 5/8 qL and qL²/8 at the fixed end, 3/8 qL at the hinge
    QTest::newRow("propped cantilever")
        << QStringList{"6"} << int(supFixed) << int(supHinge)
        << QStringList{"R=375 кг, М=-450 кг*м", "R=225 кг"} << QList<double>{0, 6};
    // the root of a 1,5 m cantilever carries it and the span's share: 150 + 400 - 171,875
    QTest::newRow("cantilever") << QStringList{"1,5", "4"} << int(supConsole) << int(supHinge)
                                << QStringList{"R=378 кг", "R=172 кг"} << QList<double>{1.5, 5.5};
}

void GeneralPageTest::reactionsUnderTheSupports() {
    QFETCH(QStringList, spans);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, at);
    UiWindow ui;
    enterBeam(ui, spans, left, right, QStringLiteral("100"));
    QVERIFY(ui.dialogs->shown.empty());
    double total = 0;
    for (const QString& span : spans)
        total += kComma.toDouble(span);
    QList<QRect> shown;
    for (int i = 0; i < texts.size(); ++i) {
        const int column = static_cast<int>(30 + at[i] * 563 / total);
        const QList<QRect> boxes = reactionBoxes(ui.picture(), texts[i]);
        const bool under = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) {
            return b.left() <= column && column <= b.right();
        });
        QVERIFY2(under, qPrintable(texts[i]));
        shown << boxes;
    }
    QVERIFY(onlyTheseInTheStrip(ui.picture(), shown));
}

// A changed load rewrites the reactions: 300 and 100 кг/мп on two spans of 6 m.
void GeneralPageTest::reactionsFollowAnEdit() {
    UiWindow ui;
    enterBeam(ui, {"6", "6"}, supHinge, supHinge, QStringLiteral("100"));
    QVERIFY(!reactionBoxes(ui.picture(), QStringLiteral("R=225 кг")).isEmpty());
    ui.selectLoad(0);
    ui.type("LEValqF", QStringLiteral("300"));
    ui.click("bEdit");
    QVERIFY(ui.dialogs->shown.empty());
    QList<QRect> shown;
    for (const char* text : {"R=750 кг", "R=1500 кг", "R=150 кг"}) {
        const QList<QRect> boxes = reactionBoxes(ui.picture(), QString::fromUtf8(text));
        QCOMPARE(boxes.size(), 1);
        shown << boxes;
    }
    QVERIFY(onlyTheseInTheStrip(ui.picture(), shown));
}

// Twelve short spans under growing loads: the labels would overlap in one row; those shown
// stand apart, nothing else is left in the strip, the largest reaction is among them, and
// the second row beside the diagram's title shows most of the rest.
void GeneralPageTest::crowdedReactionsStayReadable() {
    UiWindow ui;
    const QStringList spans(12, QStringLiteral("1,5"));
    for (const QString& span : spans)
        ui.addSpan(span);
    ui.setSupport("RGLeft", supFixed);
    for (int k = 0; k < spans.size(); ++k) {
        ui.chooseSpan(k);
        ui.addLoad("RBqF", {QString::number(100 + 50 * k)});
    }
    const std::vector<SupportReaction>& reactions = ui.window->generalPage()->solution().reactions;
    QCOMPARE(reactions.size(), std::size_t(13));
    QList<QRect> shown;
    float largest = 0;
    QString largestText;
    for (const SupportReaction& r : reactions) {
        QString text = QStringLiteral("R=%1 кг").arg(std::lround(r.R));
        if (r.fixed)
            text += QStringLiteral(", М=%1 кг*м").arg(std::lround(r.M));
        const QList<QRect> boxes = reactionBoxes(ui.picture(), text);
        QVERIFY2(boxes.size() <= 1, qPrintable(text));
        for (const QRect& box : boxes) {
            for (const QRect& other : shown)
                QVERIFY2(!other.intersects(box.adjusted(-2, 0, 2, 0)), qPrintable(text));
            shown << box;
        }
        if (std::fabs(r.R) > largest) {
            largest = std::fabs(r.R);
            largestText = text;
        }
    }
    QVERIFY(onlyTheseInTheStrip(ui.picture(), shown));
    QVERIFY(!reactionBoxes(ui.picture(), largestText).isEmpty());
    QVERIFY2(shown.size() >= 10, qPrintable(QString::number(shown.size())));
}

QTEST_MAIN(GeneralPageTest)
#include "generalpage_test.moc"
