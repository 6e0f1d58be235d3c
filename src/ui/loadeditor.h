#pragma once
/// \file loadeditor.h
/// The load editor of the general page: the span choice, the three load kinds with their
/// panels and pictures, and the fields of each. It turns the fields into a load row for the
/// scheme and shows a row of the scheme in the fields; the page owns the table and the edits.

#include "beam.h"
#include "schemedocument.h"

#include <QObject>

#include <optional>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace plankora::ui {

class Dialogs;
class PictureBox;

/// The controls of the editor as the page's form holds them.
struct LoadEditorControls {
    QComboBox* span;       ///< "Участок N"
    QRadioButton* full;    ///< "Распределенная"
    QRadioButton* partial; ///< "Распред. на части"
    QRadioButton* point;   ///< "Сосредоточеная"
    QWidget* fullPanel;
    QWidget* partialPanel;
    QWidget* pointPanel;
    PictureBox* fullPicture;
    PictureBox* partialPicture;
    PictureBox* pointPicture;
    QLineEdit* fullValue; ///< kg/m
    QLineEdit* partialValue;
    QLineEdit* partialX;   ///< m
    QLineEdit* partialS;   ///< m
    QLineEdit* pointValue; ///< kg
    QLineEdit* pointX;     ///< m
};

/// Works on the controls it is handed; the form keeps them and their names.
class LoadEditor : public QObject {
    Q_OBJECT
public:
    LoadEditor(const LoadEditorControls& controls, Dialogs& dialogs, QObject* parent);

    /// The load row the fields describe on the chosen span of `scheme`, its note provisional
    /// (the solve judges every row again). Nothing after a message that names the first
    /// empty field, then the first text that is not a number; the focus goes to that field.
    std::optional<LoadRow> read(const SchemeDocument& scheme) const;

    /// Shows `row` of `scheme`: its kind (a distributed load over its whole span as
    /// "Распределенная"), its texts and, when its caption names a span, that span as chosen.
    void show(const LoadRow& row, const SchemeDocument& scheme);

    /// The span the user chose, -1 when there is none.
    int chosenSpan() const;
    /// One "Участок N" for each of `spanCount` spans, `chosen` the chosen one (-1 for none);
    /// the list is rebuilt only when the number of spans changed.
    void showSpans(int spanCount, int chosen);
    /// The span a row's caption names in `scheme`, -1 when none.
    static int spanOf(const LoadRow& row, const SchemeDocument& scheme);

    /// The six fields, for the key filter.
    std::vector<QLineEdit*> fields() const;

signals:
    /// The user chose another span.
    void spanChosen();

private:
    void showPanel(QWidget* panel);
    void refuse(const QString& text, QLineEdit* field) const;
    /// The fields of the checked kind are filled with numbers; false after the message.
    bool fieldsReadable() const;

    LoadEditorControls m_c;
    Dialogs& m_dialogs;
};

} // namespace plankora::ui
