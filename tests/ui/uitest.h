#pragma once
// A main window driven like a user does: typing into fields found by name, clicking
// buttons, reading lists and picture pixels. Messages go to a recorder.

#include "canvas.h"
#include "generalpage.h"
#include "recordingdialogs.h"
#include "schemestate.h"
#include "tfmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace plankora::ui {

class UiWindow {
public:
    UiWindow() {
        auto recorder = std::make_unique<RecordingDialogs>();
        dialogs = recorder.get();
        window = std::make_unique<TFMain>(std::move(recorder));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
    }

    template <typename T> T* find(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QListWidget* spanList() const { return find<QListWidget>("LBProlet"); }
    QTreeWidget* loadTable() const { return find<QTreeWidget>("LVLoad"); }
    QComboBox* spanCombo() const { return find<QComboBox>("CBProlet"); }
    const QImage& picture() const { return window->generalPage()->schemeImage(); }
    SchemeState& state() const { return window->state(); }

    /// Replaces the field's text by typing.
    void type(const char* field, const QString& text) const {
        QLineEdit* e = edit(field);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void enter(const char* field) const { QTest::keyClick(edit(field), Qt::Key_Return); }
    /// Clicks a button, or chooses a menu entry of that name.
    void click(const char* button) const {
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(button)))
            action->trigger();
        else
            QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }
    void addSpan(const QString& text) const {
        type("LEAddProlet", text);
        enter("LEAddProlet");
    }
    /// Clicks an item of the span list.
    void selectSpan(int row) const {
        QListWidget* list = spanList();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    /// Chooses a span in the span combo with the keyboard, as a user does.
    void chooseSpan(int index) const {
        QComboBox* combo = spanCombo();
        combo->setFocus();
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    /// Clicks a row of the load table.
    void selectLoad(int row) const {
        QTreeWidget* table = loadTable();
        const QRect rect = table->visualItemRect(table->topLevelItem(row));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    }
    /// Checks support `index` of RGLeft or RGRight by a click.
    void setSupport(const char* group, int index) const {
        const QByteArray name = QByteArray(group) + QByteArray::number(index);
        click(name.constData());
    }

    QStringList spans() const {
        QStringList texts;
        for (int i = 0; i < spanList()->count(); ++i)
            texts << spanList()->item(i)->text();
        return texts;
    }
    QStringList comboItems() const {
        QStringList texts;
        for (int i = 0; i < spanCombo()->count(); ++i)
            texts << spanCombo()->itemText(i);
        return texts;
    }
    int selectedSpan() const {
        const auto selected = spanList()->selectedItems();
        return selected.isEmpty() ? -1 : spanList()->row(selected.first());
    }
    /// Every row of the load table, each as its six cells.
    QList<QStringList> loads() const {
        QList<QStringList> rows;
        for (int i = 0; i < loadTable()->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << loadTable()->topLevelItem(i)->text(c);
            rows << cells;
        }
        return rows;
    }
    int selectedLoad() const {
        const auto selected = loadTable()->selectedItems();
        return selected.isEmpty() ? -1 : loadTable()->indexOfTopLevelItem(selected.first());
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    /// Adds a load of the kind of radio button `kind` ("RBqF", "RBq", "RBF") with its texts.
    void addLoad(const char* kind, const QStringList& texts) const {
        click(kind);
        const char* const* fields = nullptr;
        static const char* const full[] = {"LEValqF"};
        static const char* const part[] = {"LEValq", "LEXq", "LESq"};
        static const char* const point[] = {"LEValF", "LEXF"};
        if (QByteArray(kind) == "RBq")
            fields = part;
        else if (QByteArray(kind) == "RBF")
            fields = point;
        else
            fields = full;
        for (int i = 0; i < texts.size(); ++i)
            type(fields[i], texts.at(i));
        click("bAdd");
    }

    RecordingDialogs* dialogs = nullptr;
    std::unique_ptr<TFMain> window;
};

/// True when some pixel of the rectangle differs from the face colour.
inline bool anyDrawn(const QImage& image, QRect area) {
    const QRgb face = kFaceColour.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != face)
                return true;
    return false;
}

/// `text` as the picture's canvas writes it, black on white, with its top-left corner at
/// (x, y) of an image of `size`.
inline QImage referenceText(QSize size, int x, int y, const QString& text) {
    QImage reference(size, QImage::Format_RGB32);
    reference.fill(Qt::white);
    Canvas canvas(reference);
    canvas.setBrush(Qt::white);
    canvas.setFontColour(Qt::black);
    canvas.textOut(x, y, text);
    return reference;
}

/// True when every pixel of `text`, as the picture's canvas writes it with its top-left
/// corner at (x, y), has `colour` in `image`.
inline bool textDrawn(const QImage& image, int x, int y, const QString& text,
                      const QColor& colour) {
    const QImage reference = referenceText(image.size(), x, y, text);
    const QRgb ink = QColor(Qt::black).rgb();
    int glyphPixels = 0;
    for (int py = 0; py < reference.height(); ++py)
        for (int px = 0; px < reference.width(); ++px) {
            if (reference.pixel(px, py) != ink)
                continue;
            ++glyphPixels;
            if (image.pixelColor(px, py) != colour)
                return false;
        }
    return glyphPixels > 0;
}

/// Top-left corners in `area` where `text`, as the picture's canvas writes it, stands in
/// `colour` in `image`: its glyph pixels have that colour and the rest of its box has not
/// (so a "3" is not found inside an "8").
inline QList<QPoint> textPlaces(const QImage& image, const QRect& area, const QString& text,
                                const QColor& colour) {
    const QImage reference = referenceText(image.size(), 0, 0, text);
    QImage scratch(1, 1, QImage::Format_RGB32);
    Canvas measure(scratch);
    const QRect box(0, 0, measure.textWidth(text), measure.textHeight(text));
    const auto standsAt = [&](int x, int y) {
        bool ink = false;
        for (int by = 0; by < box.height(); ++by)
            for (int bx = 0; bx < box.width(); ++bx) {
                const bool glyph = reference.pixelColor(bx, by) == QColor(Qt::black);
                const QPoint p(x + bx, y + by);
                if (!image.rect().contains(p) || (image.pixelColor(p) == colour) != glyph)
                    return false;
                ink = ink || glyph;
            }
        return ink;
    };
    QList<QPoint> places;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (standsAt(x, y))
                places << QPoint(x, y);
    return places;
}

/// Width of `text` in the picture's font, pixels.
inline int textWidth(const QString& text) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    return Canvas(scratch).textWidth(text);
}

} // namespace plankora::ui
