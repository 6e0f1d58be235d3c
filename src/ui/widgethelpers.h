#pragma once
/// \file widgethelpers.h
/// Small helpers the pages share while they build their controls.

#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <string>

namespace plankora::ui {

/// Gives a control the object name the pages and tests find it by, and returns it.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

/// Enter presses each of these buttons while it has the focus, as Space does.
inline void pressedByEnter(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* button : buttons)
        button->setAutoDefault(true);
}

/// A text of the core (UTF-8) for a control.
inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace plankora::ui
