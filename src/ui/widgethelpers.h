#pragma once
/// \file widgethelpers.h
/// Small helpers the pages share while they build their controls.

#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <string>

namespace plankora::ui {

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
