#pragma once
/// \file referencepage.h
/// The page "Справочная информация": five read-only reference documents, one below the
/// other, in a scroll box.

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
    /// Turns the wheel over a document into scrolling of the whole box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* addDocument(QWidget* content, int number, int width, int top);

    QScrollArea* ScrollBox1 = nullptr;
};

} // namespace plankora::ui
