#pragma once
/// \file widgethelpers.h
/// Small helpers the pages share while they build their controls.

#include <QString>

#include <string>

namespace plankora::ui {

/// Gives a control the object name the pages and tests find it by, and returns it.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

/// A text of the core (UTF-8) for a control.
inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace plankora::ui
