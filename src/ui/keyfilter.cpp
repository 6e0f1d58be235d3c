#include "keyfilter.h"

#include "numtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>

namespace plankora::ui {

char userDecimalSeparator() {
    return decimalSeparatorOf(QLocale().decimalPoint().toStdString());
}

namespace {

bool isSeparatorKey(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The field's text without its selection: what stays when a typed character replaces it.
QString textAroundSelection(const QLineEdit* edit) {
    QString text = edit->text();
    if (edit->hasSelectedText())
        text.remove(edit->selectionStart(), edit->selectedText().size());
    return text;
}

// Keeps the digits of `raw` and turns its first comma or full stop into the separator,
// unless the field already holds one; everything else is dropped.
QString filterText(const QString& raw, bool haveSeparator, QChar separator) {
    QString out;
    for (QChar c : raw) {
        if (isDigit(c)) {
            out += c;
        } else if (isSeparatorKey(c) && !haveSeparator) {
            out += separator;
            haveSeparator = true;
        }
    }
    return out;
}

void pasteFiltered(QLineEdit* edit, QClipboard::Mode mode) {
    if (edit->isReadOnly())
        return;
    const QChar sep = QLatin1Char(userDecimalSeparator());
    const QString raw = QApplication::clipboard()->text(mode);
    const QString text = filterText(raw, textAroundSelection(edit).contains(sep), sep);
    if (!text.isEmpty() || edit->hasSelectedText())
        edit->insert(text);
}

// The paste entry of a line edit's standard menu, by name or by its (translated) caption.
bool isPasteAction(const QAction* action) {
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().startsWith(QLineEdit::tr("&Paste"));
}

bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

bool isAllowedShortcut(const QKeyEvent* ke) {
    return ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Cut) ||
           ke->matches(QKeySequence::SelectAll) || ke->matches(QKeySequence::Undo) ||
           ke->matches(QKeySequence::Redo);
}

bool typedText(QLineEdit* edit, const QKeyEvent* ke) {
    const QString text = ke->text();
    if (text.isEmpty())
        return false; // modifiers alone, function keys
    if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true; // other shortcuts arrive as control characters: dropped
    if (text.size() == 1 && isDigit(text.at(0)))
        return false;
    if (text.size() == 1 && isSeparatorKey(text.at(0))) {
        const QChar sep = QLatin1Char(userDecimalSeparator());
        if (!textAroundSelection(edit).contains(sep))
            edit->insert(QString(sep));
        return true;
    }
    return true; // letters, minus, blanks and the rest
}

bool keyPress(QLineEdit* edit, const QKeyEvent* ke, const std::function<void()>& onEnter) {
    const int key = ke->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A copy: the action may show a dialog during which the field goes away.
        const std::function<void()> action = onEnter;
        if (action)
            action();
        return true;
    }
    if (ke->matches(QKeySequence::Paste)) {
        pasteFiltered(edit, QClipboard::Clipboard);
        return true;
    }
    if (isAllowedShortcut(ke) || isEditingKey(key))
        return false;
    return typedText(edit, ke);
}

void showContextMenu(QLineEdit* edit, const QContextMenuEvent* ce) {
    // The standard menu, with its paste action going through the filter.
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (isPasteAction(action)) {
            action->disconnect();
            QObject::connect(action, &QAction::triggered, edit,
                             [edit] { pasteFiltered(edit, QClipboard::Clipboard); });
        }
    }
    menu->popup(ce->globalPos());
}

void commitInputMethodText(QLineEdit* edit, const QInputMethodEvent* ie) {
    // Text an input method commits is typed text too: it passes the same filter, and
    // nothing is composed inside the field.
    if (edit->isReadOnly())
        return;
    const QChar sep = QLatin1Char(userDecimalSeparator());
    const QString text =
        filterText(ie->commitString(), textAroundSelection(edit).contains(sep), sep);
    if (!text.isEmpty())
        edit->insert(text);
}

bool middleButtonPaste(QLineEdit* edit, const QMouseEvent* me) {
    if (me->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
        return false;
    pasteFiltered(edit, QClipboard::Selection);
    return true;
}

} // namespace

NumericKeyFilter::NumericKeyFilter(QObject* parent) : QObject(parent) {}

void NumericKeyFilter::install(QWidget* field, std::function<void()> onEnter) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (!edit) {
        if (auto* combo = qobject_cast<QComboBox*>(field))
            edit = combo->lineEdit();
    }
    if (!edit)
        return;
    // Dropped text would bypass the filter; the field takes typed and pasted text only.
    edit->setAcceptDrops(false);
    if (!m_enterActions.contains(edit))
        connect(edit, &QObject::destroyed, this,
                [this](QObject* gone) { m_enterActions.erase(gone); });
    m_enterActions[edit] = std::move(onEnter);
    edit->removeEventFilter(this);
    edit->installEventFilter(this);
    // An editable combo box keeps the focus itself and hands its keys and input-method text
    // straight to its inner edit, past that edit's filters: the combo is filtered as well.
    if (field != edit) {
        field->removeEventFilter(this);
        field->installEventFilter(this);
    }
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        // the combo's own events: only the keys and text it passes on to its edit
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
            return QObject::eventFilter(watched, event);
        edit = combo->lineEdit();
    }
    const auto enter = edit ? m_enterActions.find(edit) : m_enterActions.end();
    if (enter == m_enterActions.end())
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(edit, static_cast<QKeyEvent*>(event), enter->second);
    case QEvent::ContextMenu:
        showContextMenu(edit, static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::InputMethod:
        commitInputMethodText(edit, static_cast<QInputMethodEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        return middleButtonPaste(edit, static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

} // namespace plankora::ui
