// The program's own dialogs hand documents and web addresses to the desktop's opener
// without waiting for it, and say so when it fails. A fake opener put first on PATH
// answers the way the desktop's does.

#include "qtdialogs.h"

#include <QFile>
#include <QTemporaryDir>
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

QTEST_MAIN(QtDialogsTest)
#include "qtdialogs_test.moc"
