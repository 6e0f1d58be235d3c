// Every UI test program keeps its temporary files in a folder of its own, removed when the
// program ends. The program leaves its report documents in the temporary folder on purpose,
// for the application that shows them; a test run must not leave hundreds of them behind.
// The folder is made before main, so before any code asks where temporary files go; programs
// the tests start inherit it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() {
        if (m_folder.isValid())
            qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }

private:
    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/plankora-ui-test-XXXXXX")};
};

const OwnTemporaryFolder ownTemporaryFolder;

} // namespace
