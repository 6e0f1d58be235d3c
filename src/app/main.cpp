#include "programicon.h"
#include "tfmain.h"
#include "translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

// SIGTERM and SIGINT end the program with status 0, as closing its window does, even while a
// message box waits: the handler only writes a byte to a pipe that the event loop watches.
int quitPipe[2] = {-1, -1};

extern "C" void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
}

void quitOnTerminate(QApplication& app) {
    if (::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app,
                     [] { QCoreApplication::exit(0); });
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plankora"));
    QApplication::setApplicationVersion(QStringLiteral(PLANKORA_VERSION));
    QApplication::setApplicationDisplayName(plankora::ui::TFMain::kTitle);
    plankora::ui::installQtTranslation(); // Qt's own dialogs and menus in Russian when installed
    // The desktop entry that the task bar takes the name and icon from.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.plankora.Plankora"));
    QApplication::setWindowIcon(plankora::ui::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Расчет балок из клееного шпона"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Файл расчетной схемы (общей или упрощенной)"),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::cerr << "plankora: можно открыть только один файл.\n";
        return 2;
    }

    quitOnTerminate(app);
    plankora::ui::TFMain window;
    window.show();
    // A scheme file from the command line is opened once the window is on screen, so that
    // its messages appear over it; a file that cannot be read leaves the empty scheme.
    if (!files.isEmpty()) {
        const QString& path = files.constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.openSchemeFile(path); });
    }
    return app.exec();
}
