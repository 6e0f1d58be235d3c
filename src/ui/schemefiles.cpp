/*
 * Gives both file dialogs the same filter and suffix, so a scheme saved with the default extension
 * is listed again on opening.
 */
#include "schemefiles.h"

#include "dialogs.h"
#include "generalfile.h"

namespace plankora::ui {

const QString kSchemeFileFilter = QStringLiteral("Текстовые файлы (*.txt)|*.txt");
const QString kSchemeFileSuffix = QStringLiteral("txt");

QString askSchemeFileToOpen(Dialogs& dialogs) {
    return dialogs.openFileName(kSchemeFileFilter, kSchemeFileSuffix);
}

QString askSchemeFileToSave(Dialogs& dialogs, const QString& proposedName) {
    return dialogs.saveFileName(proposedName, kSchemeFileFilter, kSchemeFileSuffix);
}

QString loadFailedText() {
    // The constant holds UTF-8 bytes, decoded here into Qt's own string.
    return QString::fromUtf8(kLoadFailedMessage);
}

} // namespace plankora::ui
