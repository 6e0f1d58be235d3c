#include "referencepage.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>
#include <optional>

namespace plankora::ui {

namespace {

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The scroll of the whole box a key asks for: the arrows a line, PageUp/PageDown a screen,
// Ctrl+Home/End the ends. Other keys (Shift with an arrow selects text) are left alone.
std::optional<QAbstractSlider::SliderAction> scrollFor(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        default:
            break;
        }
    } else if (modifiers == Qt::ControlModifier) {
        if (key.key() == Qt::Key_Home)
            return QAbstractSlider::SliderToMinimum;
        if (key.key() == Qt::Key_End)
            return QAbstractSlider::SliderToMaximum;
    }
    return std::nullopt;
}

} // namespace

const std::array<const char*, 5> ReferencePage::kDocuments = {
    ":/reference/1-load-classes.html", ":/reference/2-floor-loads.html",
    ":/reference/3-balconies-snow.html", ":/reference/4-limit-states.html",
    ":/reference/5-deflection-limits.html"};

ReferencePage::ReferencePage(QWidget* parent) : QWidget(parent) {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(4, 4, 945, 505);
    ScrollBox1->verticalScrollBar()->setTracking(true); // scrolls while the thumb is dragged
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the documents fit
    ScrollBox1->setBackgroundRole(QPalette::Base);
    // The box is the page's one Tab stop and scrolls by the keys of eventFilter.
    ScrollBox1->setFocusPolicy(Qt::StrongFocus);
    ScrollBox1->installEventFilter(this);

    // The documents one below the other, each as tall as its text so that only the box scrolls.
    const int widths[] = {913, 909, 909, 905, 905}; // px
    auto* content = new QWidget;
    content->setBackgroundRole(QPalette::Base);
    int y = 0;
    for (int i = 0; i < 5; ++i)
        y += addDocument(content, i + 1, widths[i], y)->height();
    content->setFixedSize(913, y);
    ScrollBox1->setWidget(content);
}

QTextEdit* ReferencePage::addDocument(QWidget* content, int number, int width, int top) {
    auto* document = new QTextEdit(content);
    document->setObjectName(QStringLiteral("OleContainer%1").arg(number));
    document->setFrameShape(QFrame::NoFrame);
    document->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown only: the text can be selected and copied, never changed.
    document->setReadOnly(true);
    document->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    document->setUndoRedoEnabled(false);
    // A font of its own, so the height measured here holds wherever the page is placed.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    document->setFont(font);
    document->document()->setDefaultStyleSheet(
        resourceText(QStringLiteral(":/reference/reference.css")));
    document->setHtml(
        resourceText(QString::fromLatin1(kDocuments[static_cast<std::size_t>(number - 1)])));
    // laid out at the container's width from the start, so its height is known here
    document->setLineWrapMode(QTextEdit::FixedPixelWidth);
    document->setLineWrapColumnOrWidth(width);
    const int height = static_cast<int>(std::ceil(document->document()->size().height()));
    document->setGeometry(0, top, width, height);
    document->viewport()->installEventFilter(this);
    // A click puts the caret in a document; Tab passes the documents by, so that the view
    // never jumps from one to the next.
    document->setFocusPolicy(Qt::ClickFocus);
    document->installEventFilter(this);
    connect(document, &QTextEdit::cursorPositionChanged, this,
            [this, document] { showCaret(document); });
    return document;
}

void ReferencePage::showCaret(QTextEdit* document) {
    if (!document->hasFocus())
        return;
    const QRect caret = document->cursorRect();
    const QPoint centre = document->viewport()->mapTo(ScrollBox1->widget(), caret.center());
    ScrollBox1->ensureVisible(centre.x(), centre.y(), 0, caret.height());
}

bool ReferencePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(ScrollBox1->verticalScrollBar(), event);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (const auto action = scrollFor(*static_cast<QKeyEvent*>(event))) {
            ScrollBox1->verticalScrollBar()->triggerAction(*action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace plankora::ui
