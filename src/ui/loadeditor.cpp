/*
 * Converts between the load controls of a form and a text load row. In one direction the fields of
 * the checked kind are validated, then copied as typed into a row that gets a note from a trial
 * placement on the given scheme. In the other, a row's type and numbers decide which radio button
 * is checked, and checking it brings up the matching panel. No scheme is stored here: callers pass
 * it in each time, and the widgets themselves hold the editor's state.
 */
#include "loadeditor.h"

#include "dialogs.h"
#include "keyfilter.h"
#include "loadpictures.h"
#include "numtext.h"
#include "picturebox.h"
#include "widgethelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace plankora::ui {

namespace {

std::string ss(const QString& text) {
    return text.toStdString();
}

// Shows a load-type picture in the area its box takes on the form, centred at the top and
// scaled down when it does not fit.
void placePicture(PictureBox* picture, QImage image) {
    // The area comes from the box's current geometry, which move() below changes, so this is meant
    // to run once per box. A 60 pixel wide picture in a 100 pixel area is shifted right by 20.
    const QRect area = picture->geometry();
    if (image.width() > area.width() || image.height() > area.height())
        image = image.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture->setImage(image);
    picture->move(area.x() + (area.width() - image.width()) / 2, area.y());
}

} // namespace

LoadEditor::LoadEditor(const LoadEditorControls& controls, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_c(controls), m_dialogs(dialogs) {
    // Each panel shows its load-type picture at the top right.
    placePicture(m_c.fullPicture, FullSpanLoadPicture());
    placePicture(m_c.partialPicture, PartialLoadPicture());
    placePicture(m_c.pointPicture, PointLoadPicture());
    // The three panels lie on top of each other; the checked kind shows its own.
    showPanel(m_c.fullPanel);
    const std::pair<QRadioButton*, QWidget*> panels[] = {
        {m_c.full, m_c.fullPanel}, {m_c.partial, m_c.partialPanel}, {m_c.point, m_c.pointPanel}};
    for (auto [kind, panel] : panels) {
        // A switch of kind toggles two buttons, one off and one on; only the one going on may
        // choose the panel. setChecked() in show() arrives here too, so loading a row also
        // switches panels.
        connect(kind, &QRadioButton::toggled, this, [this, panel = panel](bool on) {
            if (on)
                showPanel(panel);
        });
    }
    // activated fires for user choices only, so the setCurrentIndex() calls in this class do not
    // emit spanChosen.
    connect(m_c.span, &QComboBox::activated, this, &LoadEditor::spanChosen);
}

void LoadEditor::showPanel(QWidget* panel) {
    for (QWidget* p : {m_c.fullPanel, m_c.partialPanel, m_c.pointPanel})
        p->setVisible(p == panel);
}

std::vector<QLineEdit*> LoadEditor::fields() const {
    return {m_c.fullValue, m_c.partialValue, m_c.partialX,
            m_c.partialS,  m_c.pointValue,   m_c.pointX};
}

int LoadEditor::chosenSpan() const {
    return m_c.span->currentIndex();
}

void LoadEditor::showSpans(int spanCount, int chosen) {
    if (m_c.span->count() != spanCount) {
        m_c.span->clear();
        for (int i = 1; i <= spanCount; ++i)
            m_c.span->addItem(QStringLiteral("Участок ") + QString::number(i));
    }
    // Needed after a rebuild as well, since clearing and refilling moves the current index. A
    // choice past the end becomes none: index 2 with 2 spans gives -1.
    m_c.span->setCurrentIndex(chosen < spanCount ? chosen : -1);
}

int LoadEditor::spanOf(const LoadRow& row, const SchemeDocument& scheme) {
    const Result<int> index = SpanOfCaption(row.caption, scheme.spanTexts.size());
    // A caption that cannot be read and a negative index both end as -1, so a result of 0 or more
    // can be used as an index by callers.
    return index && *index >= 0 ? *index : -1;
}

void LoadEditor::refuse(const QString& text, QLineEdit* field) const {
    m_dialogs.message(text);
    field->setFocus();
}

bool LoadEditor::fieldsReadable() const {
    const QString noValue = QStringLiteral("Укажите величину нагрузки.");
    const QString noX = QStringLiteral("Укажите привязку нагрузки.");
    const QString noS = QStringLiteral("Укажите длину нагрузки.");

    // Empty fields first, in the editor's order, then texts that are not numbers.
    std::vector<std::pair<QLineEdit*, QString>> fields;
    if (m_c.partial->isChecked())
        fields = {{m_c.partialValue, noValue}, {m_c.partialX, noX}, {m_c.partialS, noS}};
    else if (m_c.point->isChecked())
        fields = {{m_c.pointValue, noValue}, {m_c.pointX, noX}};
    else
        fields = {{m_c.fullValue, noValue}};
    // Two passes, so an empty second field is reported before an unreadable first one. Only
    // readability is checked here, not the range: a zero passes.
    for (const auto& [field, message] : fields) {
        if (field->text().isEmpty()) {
            refuse(message, field);
            return false;
        }
    }
    const char sep = userDecimalSeparator();
    for (const auto& field : fields) {
        const Result<float> number = parseFloat(ss(field.first->text()), sep);
        if (!number) {
            refuse(qs(number.error().message), field.first);
            return false;
        }
    }
    return true;
}

std::optional<LoadRow> LoadEditor::read(const SchemeDocument& scheme) const {
    if (!fieldsReadable())
        return std::nullopt;
    // With no span chosen the row goes to the first span. The caption holds the zero-based index,
    // so "Участок 1" is written as "0".
    const auto k = static_cast<std::size_t>(std::max(chosenSpan(), 0));
    const std::string caption = std::to_string(k);
    // Full and partial loads share this type text; they differ only in x and s. A full load on a
    // span typed as "6" gets x "0" and s "6".
    const std::string distributed = TypeTextOf(LoadKind::distributed);
    LoadRow row;
    if (m_c.partial->isChecked())
        row = LoadRow{caption,
                      distributed,
                      ss(m_c.partialValue->text()),
                      ss(m_c.partialX->text()),
                      ss(m_c.partialS->text()),
                      ""};
    else if (m_c.point->isChecked())
        row = LoadRow{caption,
                      TypeTextOf(LoadKind::force),
                      ss(m_c.pointValue->text()),
                      ss(m_c.pointX->text()),
                      "",
                      ""};
    else
        row = LoadRow{caption,
                      distributed,
                      ss(m_c.fullValue->text()),
                      "0",
                      k < scheme.spanTexts.size() ? scheme.spanTexts[k] : std::string(),
                      ""};

    // The note is provisional: the solve that follows judges every row again, the same way.
    const char sep = userDecimalSeparator();
    std::vector<float> lengths;
    for (const std::string& text : scheme.spanTexts) {
        const Result<float> L = parseFloat(text, sep);
        // An unreadable length counts as 0 instead of being skipped, which keeps each length at
        // the index of its span.
        lengths.push_back(L ? *L : 0.0f);
    }
    const Result<LoadPlacement> placement =
        PlaceLoad(row, SpanBoundsOf(lengths, scheme.leftSupport, scheme.rightSupport), sep);
    // A placement that fails and one that leaves the load unplaced get the same note.
    row.note = placement && placement->placed ? SpanNote(static_cast<int>(k)) : kIgnoredNote;
    return row;
}

void LoadEditor::show(const LoadRow& row, const SchemeDocument& scheme) {
    // When the caption names no span, the current choice stays and a distributed load is shown as
    // partial, because there is no length to compare with.
    const int k = spanOf(row, scheme);
    if (k >= 0)
        m_c.span->setCurrentIndex(k);
    const LoadKind kind = LoadKindOf(row.type);
    if (kind == LoadKind::force) {
        m_c.point->setChecked(true);
        m_c.pointValue->setText(qs(row.value));
        m_c.pointX->setText(qs(row.x));
    } else if (kind == LoadKind::distributed) {
        const char sep = userDecimalSeparator();
        const Result<double> x = parseNumber(row.x, sep);
        const Result<double> s = parseNumber(row.s, sep);
        bool fullSpan = false;
        // k must be checked before it indexes spanTexts below. For the row x "0", s "6" on a span
        // "6", the comparison receives 0, 6 and 6.
        if (k >= 0 && x && s) {
            const Result<double> L =
                parseNumber(scheme.spanTexts[static_cast<std::size_t>(k)], sep);
            fullSpan = L && IsFullSpanLoad(*x, *s, *L);
        }
        if (fullSpan) {
            m_c.full->setChecked(true);
            m_c.fullValue->setText(qs(row.value));
        } else {
            m_c.partial->setChecked(true);
            m_c.partialValue->setText(qs(row.value));
            m_c.partialX->setText(qs(row.x));
            m_c.partialS->setText(qs(row.s));
        }
    }
}

} // namespace plankora::ui
