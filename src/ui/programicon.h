#pragma once
/// \file programicon.h
/// The program's icon for the window and the task bar.

#include <QIcon>

namespace plankora::ui {

/// The resource holding the icon's drawing.
inline constexpr const char* kIconResource = ":/icons/plankora.svg";

/// The icon drawn in every size of kIconSizes.
QIcon ProgramIcon();

} // namespace plankora::ui
