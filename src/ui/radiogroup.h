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
public:
    /// Buttons are named after the group: `name` followed by the item index.
    RadioGroup(const QString& name, const QString& caption, const QStringList& items,
               QWidget* parent = nullptr);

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
