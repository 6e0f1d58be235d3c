// Scheme files through the page's buttons: saving and loading back, the shipped example,
// broken files that change nothing, a write that fails.

#include "uitest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

using namespace plankora;
using namespace plankora::ui;

namespace {

const QLocale kComma(QLocale::Russian, QLocale::Russia);
// The exact text a failed load must show, whatever the reason for the failure.
const QString kFailed =
    QStringLiteral("Возникли ошибки. Вероятно неподходящая структура загружаемого файла.");

// QVERIFY returns from the function it stands in, so this has to be void. The file is closed, and
// so flushed, when it goes out of scope, before a test clicks a button that reads it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, which then fails the caller's comparison with
// the expected bytes.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Three spans with a left cantilever and the three kinds of load, one of them selected.
void buildScheme(const UiWindow& ui) {
    // Numbers are typed as a user would, with a comma, so the default locale must be kComma by
    // now; init() sees to that.
    ui.addSpan(QStringLiteral("1,5"));
    ui.addSpan(QStringLiteral("4"));
    ui.addSpan(QStringLiteral("3,5"));
    ui.setSupport("RGLeft", supConsole);
    ui.setSupport("RGRight", supFixed);
    // Takes a value only: the load covers the whole chosen span, and is saved as 150 from 0 over
    // 1,5.
    ui.addLoad("RBqF", {QStringLiteral("150")});
    ui.chooseSpan(1);
    ui.addLoad("RBq", {QStringLiteral("300"), QStringLiteral("0,5"), QStringLiteral("2")});
    ui.chooseSpan(2);
    ui.addLoad("RBF", {QStringLiteral("800"), QStringLiteral("1,75")});
    ui.addLoad("RBF", {QStringLiteral("10"), QStringLiteral("9")}); // beyond its span
}

// What a user sees of a scheme plus the solver's maxima, taken at one moment. The selected rows
// and the chosen span are not held here as such; tests that care compare them separately.
struct Snapshot {
    QStringList spans;
    QList<QStringList> loads;
    bool left[3];
    bool right[3];
    QImage picture;
    float maxM;
    float maxQ;
    bool hint;

    // copy() takes the pixels themselves, so a later redraw cannot alter a snapshot already taken.
    explicit Snapshot(const UiWindow& ui)
        : spans(ui.spans()), loads(ui.loads()), picture(ui.picture().copy()), maxM(ui.state().MaxM),
          maxQ(ui.state().MaxQ), hint(ui.find<QWidget>("lInfo")->isVisible()) {
        for (int i = 0; i < 3; ++i) {
            // The buttons are found by name, the group's name with a digit added: RGLeft0 to
            // RGLeft2.
            left[i] =
                ui.find<QRadioButton>(QByteArray("RGLeft").append(char('0' + i)))->isChecked();
            right[i] =
                ui.find<QRadioButton>(QByteArray("RGRight").append(char('0' + i)))->isChecked();
        }
    }
};

// The first mismatch ends this function only; the calling test is marked failed but runs on.
// QCOMPARE allows floats a tiny relative difference, while the pictures must match exactly.
void compareSnapshots(const Snapshot& a, const Snapshot& b) {
    QCOMPARE(a.spans, b.spans);
    QCOMPARE(a.loads, b.loads);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(a.left[i], b.left[i]);
        QCOMPARE(a.right[i], b.right[i]);
    }
    QCOMPARE(a.maxM, b.maxM);
    QCOMPARE(a.maxQ, b.maxQ);
    QCOMPARE(a.hint, b.hint);
    QVERIFY(a.picture == b.picture);
}

} // namespace

// Qt Test runs init() before each test function and each data row; a function ending in _data
// supplies the rows for its namesake.
class GeneralFileTest : public QObject {
    Q_OBJECT
private slots:
    // Also undoes the point locale that exampleFileLoads() sets, under which the commas typed by
    // later tests would be read differently.
    void init() { QLocale::setDefault(kComma); }
    void savedSchemeLoadsBack();
    void exampleFileLoads_data();
    void exampleFileLoads();
    void emptySchemeFileClearsEverything();
    void loadOffItsSpanIsNotTakenIntoAccount();
    void brokenFilesChangeNothing_data();
    void brokenFilesChangeNothing();
    void failedWriteIsReported();
    void cancelledDialogsChangeNothing();

private:
    // Shared by all the tests and removed with the object, so a file written by one test is still
    // there for the next.
    QTemporaryDir m_dir;
};

void GeneralFileTest::savedSchemeLoadsBack() {
    UiWindow ui;
    buildScheme(ui);
    const QString path = m_dir.filePath(QStringLiteral("scheme.txt"));
    ui.dialogs->fileAnswers = {path};
    ui.click("BSave");
    // Messages go to shown and file dialogs to fileAsks, so a save without complaint leaves the
    // first empty and the second with one entry.
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.dialogs->fileAsks.size(), std::size_t(1));
    const RecordingDialogs::FileAsk ask = ui.dialogs->fileAsks.front();
    QVERIFY(ask.save);
    QCOMPARE(ask.proposedName, QStringLiteral("Балка.txt"));
    QCOMPARE(ask.filter, QStringLiteral("Текстовые файлы (*.txt)|*.txt"));
    QCOMPARE(ask.suffix, QStringLiteral("txt"));
    const QByteArray bytes = readFile(path);
    // The layout is one value per line with CRLF ends: the number of loads, six lines for each,
    // the number of spans, their lengths, then the left and right support. Here that gives 4 loads
    // at the start, and 3 spans with supports 2 and 1 at the end.
    QVERIFY(bytes.startsWith("4\r\n0\r\nq\r\n150\r\n0\r\n1,5\r\n"));
    QVERIFY(bytes.endsWith("3\r\n1,5\r\n4\r\n3,5\r\n2\r\n1\r\n"));

    // the same scheme again in a fresh window: the same lists, solution and picture
    UiWindow other;
    other.dialogs->fileAnswers = {path};
    other.click("BLoad");
    QVERIFY(other.dialogs->shown.empty());
    QCOMPARE(other.dialogs->fileAsks.front().filter, ask.filter);
    QCOMPARE(other.dialogs->fileAsks.front().suffix, ask.suffix);
    QCOMPARE(other.comboItems(), ui.comboItems());
    QCOMPARE(other.spanCombo()->currentIndex(), 0);
    // the original has no selected row and its first span chosen, like a loaded scheme
    ui.chooseSpan(0);
    ui.loadTable()->clearSelection();
    ui.click("bDelete"); // deletes nothing, redraws and solves without a selection
    compareSnapshots(Snapshot(other), Snapshot(ui));
    QVERIFY(other.state().Prolets.size() == 3);

    // the dialog proposes the same name every time
    ui.dialogs->fileAnswers = {m_dir.filePath(QStringLiteral("other.txt"))};
    // The proposal must not follow the path chosen last, other.txt.
    ui.click("BSave");
    ui.click("BSave");
    QCOMPARE(ui.dialogs->fileAsks.back().proposedName, QStringLiteral("Балка.txt"));
}

// The shipped example, written with a decimal comma, opens under a comma and a point
// locale alike; its numbers are shown with the user's separator.
void GeneralFileTest::exampleFileLoads_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("sep");
    QTest::newRow("comma") << kComma << ",";
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
}

void GeneralFileTest::exampleFileLoads() {
    QFETCH(QLocale, locale);
    QFETCH(QString, sep);
    // Set before the window is built, so that everything in it sees this locale.
    QLocale::setDefault(locale);
    UiWindow ui;
    ui.dialogs->fileAnswers = {QStringLiteral(PLANKORA_SOURCE_DIR) +
                               QStringLiteral("/resources/examples/balka.txt")};
    ui.click("BLoad");
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.spans(), (QStringList{"3", "4" + sep + "5"}));
    QCOMPARE(ui.comboItems(), (QStringList{"Участок 1", "Участок 2"}));
    QVERIFY(ui.find<QRadioButton>("RGLeft0")->isChecked());
    QVERIFY(ui.find<QRadioButton>("RGRight1")->isChecked());
    // A point force has no length, hence the empty fifth column.
    QCOMPARE(ui.loads(), (QList<QStringList>{{"0", "F", "500", "1" + sep + "2", "", "Участок 1"}}));
    QCOMPARE(ui.state().Prolets.size(), std::size_t(2));
    QVERIFY(ui.state().MaxM > 0);
    // the first span is the chosen one: red over the black beam; the second stays black
    QCOMPARE(ui.picture().pixelColor(100, 56), QColor(Qt::red));
    QCOMPARE(ui.picture().pixelColor(500, 56), QColor(Qt::black));
    QVERIFY(anyDrawn(ui.picture(), QRect(30, 140, 563, 150)));
}

void GeneralFileTest::emptySchemeFileClearsEverything() {
    UiWindow ui;
    buildScheme(ui);
    const QString path = m_dir.filePath(QStringLiteral("empty.txt"));
    // No loads, no spans, left support 1, right support 2. Starting from a full scheme gives every
    // list something to lose.
    writeFile(path, "0\r\n0\r\n1\r\n2\r\n");
    ui.dialogs->fileAnswers = {path};
    ui.click("BLoad");
    QVERIFY(ui.dialogs->shown.empty());
    QVERIFY(ui.spans().isEmpty());
    QVERIFY(ui.loads().isEmpty());
    QVERIFY(ui.comboItems().isEmpty());
    QVERIFY(ui.find<QRadioButton>("RGLeft1")->isChecked());
    QVERIFY(ui.find<QRadioButton>("RGRight2")->isChecked());
    QVERIFY(ui.state().Prolets.empty());
    QVERIFY(!anyDrawn(ui.picture(), ui.picture().rect()));

    // and saved again it is the same four lines
    const QString again = m_dir.filePath(QStringLiteral("again.txt"));
    ui.dialogs->fileAnswers = {again};
    ui.click("BSave");
    QCOMPARE(readFile(again), QByteArray("0\r\n0\r\n1\r\n2\r\n"));
}

void GeneralFileTest::loadOffItsSpanIsNotTakenIntoAccount() {
    // q = 100 from x = -1000 over s = 1006: it ends at the right end of the 6 m span but
    // starts a kilometre before it
    UiWindow ui;
    const QString path = m_dir.filePath(QStringLiteral("before.txt"));
    // -1000 + 1006 = 6 equals the span length, so a check of the right end alone would accept this
    // load.
    writeFile(path, "1\r\n0\r\nq\r\n100\r\n-1000\r\n1006\r\n\xD3\xF7\xE0\xF1\xF2\xEE\xEA "
                    "1\r\n1\r\n6\r\n0\r\n0\r\n");
    ui.dialogs->fileAnswers = {path};
    ui.click("BLoad");
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.loads(), (QList<QStringList>{{"0", "q", "100", "-1000", "1006", "не учтена"}}));
    QVERIFY(ui.find<QWidget>("lInfo")->isVisible());
    // The only load is left out, so there is no moment at all.
    QCOMPARE(ui.state().MaxM, 0.0f);
    // neither drawn in black nor, once selected, in red
    QVERIFY(!anyDrawn(ui.picture(), QRect(0, 15, 623, 36)));
    ui.selectLoad(0);
    QVERIFY(!anyDrawn(ui.picture(), QRect(0, 15, 623, 36)));
}

void GeneralFileTest::brokenFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("count not a number") << QByteArray("x\r\n0\r\n0\r\n0\r\n");
    // Announces two loads, but the lines run out after the six of the first.
    QTest::newRow("rows missing") << QByteArray("2\r\n0\r\nF\r\n5\r\n1\r\n\r\nx\r\n");
    QTest::newRow("span length with two separators") << QByteArray("0\r\n1\r\n2.5,1\r\n0\r\n0\r\n");
    QTest::newRow("support line missing") << QByteArray("0\r\n1\r\n3\r\n0\r\n");
    // The supports are numbered 0 to 2, so 7 names none.
    QTest::newRow("support out of range") << QByteArray("0\r\n1\r\n3\r\n0\r\n7\r\n");
    QTest::newRow("load value not a number")
        << QByteArray("1\r\n0\r\nq\r\nabc\r\n0\r\n3\r\nx\r\n1\r\n3\r\n0\r\n0\r\n");
    // read well, but the solver takes no span of 0 and none over 1000 m
    QTest::newRow("span of zero") << QByteArray("0\r\n1\r\n0\r\n0\r\n0\r\n");
    QTest::newRow("span over 1000 m") << QByteArray("0\r\n1\r\n1001\r\n0\r\n0\r\n");
    // This and the next row are markers, not contents: the test swaps them for a path that cannot
    // be read as a file.
    QTest::newRow("not a file") << QByteArray("<directory>");
    QTest::newRow("no such file") << QByteArray("<missing>");
}

// A load must be accepted as a whole or not at all: after the failure the lists, supports,
// solution, picture and selections are as they were.
void GeneralFileTest::brokenFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    UiWindow ui;
    buildScheme(ui);
    // Selected before the snapshot, because the selection shows in the picture.
    ui.selectLoad(1);
    ui.selectSpan(2);
    const Snapshot before(ui);
    const int chosen = ui.spanCombo()->currentIndex();

    QString path = m_dir.filePath(QStringLiteral("broken.txt"));
    if (bytes == "<directory>")
        path = m_dir.path();
    else if (bytes == "<missing>")
        path = m_dir.filePath(QStringLiteral("missing.txt"));
    else
        writeFile(path, bytes);
    ui.dialogs->fileAnswers = {path};
    ui.click("BLoad");
    QCOMPARE(ui.dialogs->only(), kFailed);
    // A bad file is reported as a Message, a failed write as an Error.
    QCOMPARE(int(ui.dialogs->shown.front().kind), int(RecordingDialogs::Message));
    compareSnapshots(Snapshot(ui), before);
    QCOMPARE(ui.selectedLoad(), 1);
    QCOMPARE(ui.selectedSpan(), 2);
    QCOMPARE(ui.spanCombo()->currentIndex(), chosen);
}

void GeneralFileTest::failedWriteIsReported() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    const QString target = m_dir.filePath(QStringLiteral("kept.txt"));
    writeFile(target, "old contents");
    // a folder with the target's name cannot be replaced by a file
    const QString folder = m_dir.filePath(QStringLiteral("folder.txt"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& path : {m_dir.filePath(QStringLiteral("no/such/folder/x.txt")), folder}) {
        // Forgets the previous round, so that exactly one message is counted for each path.
        ui.dialogs->clear();
        ui.dialogs->fileAnswers = {path};
        ui.click("BSave");
        QCOMPARE(ui.dialogs->shown.size(), std::size_t(1));
        QCOMPARE(int(ui.dialogs->shown.front().kind), int(RecordingDialogs::Error));
        QVERIFY2(ui.dialogs->shown.front().text.contains(QStringLiteral("Не удалось")),
                 qPrintable(ui.dialogs->shown.front().text));
    }
    QCOMPARE(readFile(target), QByteArray("old contents"));
    QVERIFY(QFileInfo(folder).isDir());
}

void GeneralFileTest::cancelledDialogsChangeNothing() {
    UiWindow ui;
    ui.addSpan(QStringLiteral("3"));
    const Snapshot before(ui);
    ui.click("BLoad"); // no answer: cancelled
    ui.click("BSave");
    QVERIFY(ui.dialogs->shown.empty());
    // Both dialogs were really opened; without this the test would also pass if the buttons did
    // nothing.
    QCOMPARE(ui.dialogs->fileAsks.size(), std::size_t(2));
    compareSnapshots(Snapshot(ui), before);
}

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(GeneralFileTest)
#include "generalfile_test.moc"
