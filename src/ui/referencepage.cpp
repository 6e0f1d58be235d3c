#include "referencepage.h"

#include <QCoreApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>

namespace plankora::ui {

namespace {

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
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
    return document;
}

bool ReferencePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(ScrollBox1->verticalScrollBar(), event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace plankora::ui
