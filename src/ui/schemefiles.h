#pragma once
/// \file schemefiles.h
/// What the general and the simplified page share about their scheme files: the filter and
/// default extension of the open and save dialogs, and the message of a file that cannot be
/// loaded.

#include <QString>

namespace plankora::ui {

class Dialogs;

/// Filter and default extension of the open and save dialogs of both scheme files.
extern const QString kSchemeFileFilter;
extern const QString kSchemeFileSuffix;

/// The open dialog of a scheme file: the chosen path, empty when cancelled.
QString askSchemeFileToOpen(Dialogs& dialogs);

/// The save dialog proposing `proposedName`: the chosen path, empty when cancelled.
QString askSchemeFileToSave(Dialogs& dialogs, const QString& proposedName);

/// The one message of a scheme file that cannot be loaded, whatever the cause: unreadable,
/// of the wrong structure, or a scheme the solver cannot take.
QString loadFailedText();

} // namespace plankora::ui
