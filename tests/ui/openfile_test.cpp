// Scheme files given from outside the pages: on the command line and dropped on the window.
// The content tells a simplified scheme from a general one; a file that cannot be read
// shows the file message and leaves the empty scheme.

#include "uitest.h"

#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace plankora;
using namespace plankora::ui;

namespace {

const QString kFailed =
    QStringLiteral("Возникли ошибки. Вероятно неподходящая структура загружаемого файла.");

// The two-span scheme with a left cantilever of the simplified page, decimal comma.
const QByteArray kSimple = "5\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1,2\r\n4\r\n3,5\r\n\r\n\r\n1\r\n7,6\r\n"
                           "0\r\n180\r\n0,6\r\n";

QString exampleFile() {
    return QStringLiteral(PLANKORA_SOURCE_DIR "/resources/examples/balka.txt");
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool startsEmpty(const UiWindow& ui) {
    return ui.spans().isEmpty() && ui.loads().isEmpty() && ui.edit("leProlet1")->text().isEmpty() &&
           ui.state().MaxM == 0.0f;
}

// Drags `path` over `target` and drops it there, as a file manager does.
bool dropFile(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path); // file managers offer the name as text too
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class OpenFileTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void generalSchemeOnItsPage();
    void simplifiedSchemeWhenItsContentSaysSo();
    void filesThatCannotBeReadLeaveTheEmptyScheme();
    void droppedFileOpensLikeTheCommandLine();
    void programGoesOnAfterAnUnreadableFile();
    void aSecondFileIsRefused();
};

void OpenFileTest::generalSchemeOnItsPage() {
    UiWindow ui;
    ui.window->pages()->setCurrentIndex(2);
    ui.window->openSchemeFile(exampleFile());
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.window->pages()->currentIndex(), 0);
    QCOMPARE(ui.spans(), QStringList({QStringLiteral("3"), QStringLiteral("4,5")}));
    QCOMPARE(ui.loads().size(), 1);
    QVERIFY(ui.state().MaxM > 0.0f); // solved and drawn as after "Загрузить"
    QVERIFY(anyDrawn(ui.picture(), ui.picture().rect()));
    QVERIFY(ui.edit("leProlet1")->text().isEmpty());
}

void OpenFileTest::simplifiedSchemeWhenItsContentSaysSo() {
    QTemporaryDir dir;
    // named like a general scheme: the content decides
    const QString path = writeFile(dir, QStringLiteral("Балка.txt"), kSimple);
    UiWindow ui;
    ui.window->openSchemeFile(path);
    QVERIFY(ui.dialogs->shown.empty());
    QCOMPARE(ui.window->pages()->currentIndex(), 1);
    QCOMPARE(ui.edit("leConsoleLeft")->text(), QStringLiteral("1,2"));
    QCOMPARE(ui.edit("leProlet2")->text(), QStringLiteral("3,5"));
    QCOMPARE(ui.edit("leNagr")->text(), QStringLiteral("180"));
    QCOMPARE(ui.edit("leBeamStep")->text(), QStringLiteral("0,6"));
    QVERIFY(ui.state().MaxM > 0.0f);
    QVERIFY(ui.spans().isEmpty());
}

void OpenFileTest::filesThatCannotBeReadLeaveTheEmptyScheme() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("нет такого.txt"));
    const QString broken = writeFile(dir, QStringLiteral("broken.txt"), "2\r\n0\r\nF\r\n");
    // a simplified file whose first line is no number fails on the simplified page
    QByteArray letters = kSimple;
    letters.replace(0, 1, "x");
    const QString badSimple = writeFile(dir, QStringLiteral("simple.txt"), letters);
    const QString points = writeFile(dir, QStringLiteral("point.txt"),
                                     "0\r\n2\r\n3\r\n4,5.1\r\n0\r\n1\r\n"); // two separators
    // a file that was read but is no scheme gets the load-failure text; one that cannot be
    // read is named with the cause
    const QString notFound = QStringLiteral("Не удалось открыть файл \"%1\": файл или папка "
                                            "не найдены.");
    const QList<std::pair<QString, QString>> cases = {
        {missing, notFound.arg(missing)},
        {dir.path(), QStringLiteral("\"%1\" не является обычным файлом.").arg(dir.path())},
        {QString(), notFound.arg(QString())},
        {broken, kFailed},
        {badSimple, kFailed},
        {points, kFailed},
    };
    for (const auto& [path, message] : cases) {
        UiWindow ui;
        ui.window->openSchemeFile(path);
        QCOMPARE(ui.dialogs->only(), message);
        QVERIFY2(startsEmpty(ui), qPrintable(path));
        QVERIFY(ui.window->isVisible());
    }
}

void OpenFileTest::droppedFileOpensLikeTheCommandLine() {
    QTemporaryDir dir;
    const QString simple = writeFile(dir, QStringLiteral("s.txt"), kSimple);
    UiWindow ui;
    // dropped on a number field, which would otherwise take the name as typed text
    QLineEdit* field = ui.edit("LEAddProlet");
    const QString before = field->text();
    QVERIFY(dropFile(field, exampleFile()));
    QCOMPARE(field->text(), before);
    QCOMPARE(ui.spans(), QStringList({QStringLiteral("3"), QStringLiteral("4,5")}));

    // dropped on a reference document, the simplified page follows
    ui.window->pages()->setCurrentIndex(3);
    QVERIFY(dropFile(ui.find<QWidget>("OleContainer2")
                         ->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
                     simple));
    QCOMPARE(ui.window->pages()->currentIndex(), 1);
    QCOMPARE(ui.edit("leNagr")->text(), QStringLiteral("180"));
    QVERIFY(ui.dialogs->shown.empty());

    // two files at once or a web address are not taken
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(simple), QUrl::fromLocalFile(exampleFile())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui.window->centralWidget(), &enter);
    QVERIFY(!enter.isAccepted());
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://plankora.example/a.txt"))});
    QDragEnterEvent enterWeb(QPoint(5, 5), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui.window->centralWidget(), &enterWeb);
    QVERIFY(!enterWeb.isAccepted());

    // a field of another window keeps its own way with drops: it takes the name as text
    QLineEdit other;
    other.show();
    QVERIFY(dropFile(&other, simple));
    QCOMPARE(other.text(), simple);
    QCOMPARE(ui.window->pages()->currentIndex(), 1);
    QCOMPARE(ui.spans(), QStringList({QStringLiteral("3"), QStringLiteral("4,5")}));
    QVERIFY(ui.dialogs->shown.empty());
}

// The program itself, started with a file it cannot read: it shows the message over its
// window and keeps running instead of ending.
void OpenFileTest::programGoesOnAfterAnUnreadableFile() {
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(PLANKORA_APP), {QStringLiteral("/nonexistent/Балка.txt")});
    QVERIFY(program.waitForStarted());
    // still there once the message is up, and answering: asked to end, it ends at once and
    // cleanly, which a hung or crashed program does not
    QVERIFY(!program.waitForFinished(1500));
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    const bool ended = program.waitForFinished(10000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program did not answer the request to end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Only one file can be opened: a second one is refused on the command line, before any
// window is shown.
void OpenFileTest::aSecondFileIsRefused() {
    QProcess program;
    program.start(QStringLiteral(PLANKORA_APP), {exampleFile(), exampleFile()});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("plankora: можно открыть только один файл.\n")),
             qPrintable(err));
}

QTEST_MAIN(OpenFileTest)
#include "openfile_test.moc"
