#pragma once
/// \file referencepage.h
/// The page "Справочная информация": five read-only reference documents, one below the
/// other, in a scroll box that the keyboard scrolls as a whole.

#include <QWidget>

#include <array>

class QScrollArea;
class QTextEdit;

namespace plankora::ui {

class ReferencePage : public QWidget {
    Q_OBJECT
public:
    explicit ReferencePage(QWidget* parent = nullptr);

    /// The resources the documents are read from, in the order they are shown.
    static const std::array<const char*, 5> kDocuments;

protected:
    /// Turns the wheel over a document, and the arrows, PageUp/PageDown and Ctrl+Home/End
    /// in a document or on the box, into scrolling of the whole box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* addDocument(QWidget* content, int number, int width, int top);
    /// Scrolls the box so that the caret of a document the user works in stays in view.
    void showCaret(QTextEdit* document);

    QScrollArea* ScrollBox1 = nullptr;
};

} // namespace plankora::ui
