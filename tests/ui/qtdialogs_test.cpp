// The program's own dialogs hand documents and web addresses to the desktop's opener
// without waiting for it, and say so when it fails. A fake opener put first on PATH
// answers the way the desktop's does.

#include "qtdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace plankora::ui;

namespace {

// The dialogs with their message box replaced by a list.
class SayingDialogs : public QtDialogs {
public:
    QStringList said;
    void message(const QString& text) override { said << text; }
};

const OpenFailureTexts kTexts = {QStringLiteral("nothing opens it"), QStringLiteral("it failed")};

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }
    void theOpenersAnswerIsSaid_data();
    void theOpenersAnswerIsSaid();
    void fileListSpeaksRussian();

private:
    QByteArray m_path;
};

void QtDialogsTest::theOpenersAnswerIsSaid_data() {
    QTest::addColumn<int>("exitCode"); // -1: there is no opener at all
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("said"); // empty: nothing is said
    QTest::newRow("document opened") << 0 << true << QString();
    QTest::newRow("document, opener fails") << 1 << true << kTexts.failed;
    QTest::newRow("document, action failed") << 4 << true << kTexts.failed;
    QTest::newRow("document, nothing found") << 3 << true << kTexts.noApplication;
    QTest::newRow("document, no opener") << -1 << true << kTexts.noApplication;
    QTest::newRow("address opened") << 0 << false << QString();
    QTest::newRow("address, opener fails") << 1 << false << kTexts.failed;
    QTest::newRow("address, no opener") << -1 << false << kTexts.noApplication;
}

void QtDialogsTest::theOpenersAnswerIsSaid() {
    QFETCH(int, exitCode);
    QFETCH(bool, document);
    QFETCH(QString, said);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString argFile = bin.filePath(QStringLiteral("argument"));
    if (exitCode >= 0) {
        // writes its one argument, whole before the file appears, then exits with the status
        // of the case
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral(
                "#!/bin/sh\nprintf '%s' \"$1\" > '%1.part'\n/bin/mv '%1.part' '%1'\nexit %2\n")
                .arg(argFile)
                .arg(exitCode)
                .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    qputenv("PATH", QFile::encodeName(bin.path()));

    SayingDialogs dialogs;
    // a name with a space, a quote and a dollar sign stays one argument, taken literally
    const QString path = bin.filePath(QStringLiteral("Отчет 1 'a' $HOME.docx"));
    const QUrl url(QStringLiteral("https://plankora.example/a b?x=1"));
    if (document)
        dialogs.openDocument(path, kTexts);
    else
        dialogs.openUrl(url, kTexts);
    if (exitCode >= 0) {
        QVERIFY(dialogs.said.isEmpty()); // the window does not wait for the opener
        QTRY_VERIFY(QFile::exists(argFile));
        QFile arg(argFile);
        QVERIFY(arg.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(arg.readAll()),
                 document ? path : QStringLiteral("https://plankora.example/a%20b?x=1"));
    }
    if (said.isEmpty()) {
        QTest::qWait(300); // time for the opener to finish
        QVERIFY(dialogs.said.isEmpty());
    } else {
        QTRY_COMPARE(dialogs.said, QStringList{said});
    }
}

// The file dialog lists a folder, a small and a larger scheme file with their size and kind
// in Russian, whatever the desktop's language; sizes with the user's decimal separator.
void QtDialogsTest::fileListSpeaksRussian() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("старые")));
    const std::pair<QString, qsizetype> files[] = {{QStringLiteral("Балка.txt"), 12},
                                                   {QStringLiteral("Балка1.TXT"), 2150}};
    for (const auto& [name, size] : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, '1'));
    }
    auto dialog = makeFileDialog(nullptr, FileDialogKind::open,
                                 QStringLiteral("Текстовые файлы (*.txt)|*.txt"), QString());
    dialog->setDirectory(dir.path());
    dialog->show();
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    const auto row = [&](const QString& name) {
        QStringList texts;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r) {
            if (view->model()->index(r, 0, root).data().toString() != name)
                continue;
            for (int c = 1; c <= 2; ++c)
                texts << view->model()->index(r, c, root).data().toString();
        }
        return texts;
    };
    QTRY_COMPARE(row(QStringLiteral("старые")), QStringList({QString(), "Папка"}));
    QTRY_COMPARE(row(QStringLiteral("Балка.txt")), QStringList({"12 байт", "Текстовый документ"}));
    QTRY_COMPARE(row(QStringLiteral("Балка1.TXT")), QStringList({"2,1 КБ", "Текстовый документ"}));
}

QTEST_MAIN(QtDialogsTest)
#include "qtdialogs_test.moc"
