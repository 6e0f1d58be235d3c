#pragma once
// Screens of two device pixel ratios for the picture tests: the offscreen platform with its
// usual screen (800 x 800, ratio 1) and a second one of ratio 2 to its right, where a window
// is moved to see its pictures drawn for a high-density screen.

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace plankora::ui {

/// Call before the application starts (a test's initMain). Other platforms than the
/// offscreen one are left as they are.
inline void useScreensOfTwoRatios() {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" PLANKORA_SOURCE_DIR "/tests/ui/two-screens.json");
}

/// The first screen of device pixel ratio `ratio`, or null.
inline QScreen* screenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

/// Moves the top-level `window` onto `screen`, as dragging it there does; true when its
/// widgets then are at the screen's ratio.
inline bool moveToScreen(QWidget* window, QScreen* screen) {
    window->move(screen->geometry().topLeft());
    window->windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
    return window->devicePixelRatioF() == screen->devicePixelRatio();
}

} // namespace plankora::ui
