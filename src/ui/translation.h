#pragma once
/// \file translation.h
/// Qt's own texts (file dialogs, message-box buttons, the menus of text fields and scroll
/// bars) in Russian, like the rest of the window.

namespace plankora::ui {

/// Loads Qt's Russian translation from the system's Qt translations and installs it in the
/// running application. Without it (the translations are not installed) nothing changes:
/// Qt's own texts stay in English and no message is shown. Returns whether it was loaded.
bool installQtTranslation();

} // namespace plankora::ui
