#include "referencepage.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

namespace plankora::ui {

ReferencePage::ReferencePage(QWidget* parent) : QWidget(parent) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setGeometry(4, 4, 945, 505);
    scroll->verticalScrollBar()->setTracking(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the documents fit the width

    // One area per reference document, one below the other; the documents are shown only.
    struct Area {
        int width;
        int height;
    };
    const Area areas[] = {{913, 960}, {909, 964}, {909, 964}, {905, 972}, {905, 88}};
    auto* content = new QWidget;
    int y = 0;
    int number = 1;
    for (const Area& area : areas) {
        auto* frame = new QFrame(content);
        frame->setObjectName(QStringLiteral("OleContainer%1").arg(number++));
        frame->setGeometry(0, y, area.width, area.height);
        frame->setEnabled(false);
        y += area.height;
    }
    content->setFixedSize(913, y);
    scroll->setWidget(content);
}

} // namespace plankora::ui
