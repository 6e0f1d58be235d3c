#pragma once
/// \file radiogroup.h
/// A radio group: a framed caption over a column of exclusive radio buttons, with an item
/// index like a list.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace plankora::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    /// The captions of the buttons, top to bottom.
    QStringList items() const;
    /// Replaces the buttons; they are named after the group: its object name followed by
    /// the item index.
    void setItems(const QStringList& items);

    /// The checked item, -1 when none.
    int itemIndex() const;
    /// Checks an item without emitting itemClicked.
    void setItemIndex(int index);

signals:
    /// The user checked an item.
    void itemClicked(int index);

private:
    QButtonGroup* m_buttons;
};

} // namespace plankora::ui
