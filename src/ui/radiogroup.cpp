/*
 * Stacks radio buttons in a framed box and uses each button's id in the button group as its item
 * index, so reading, checking and click reports need no table of their own.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plankora::ui {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), m_buttons(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

QStringList RadioGroup::items() const {
    QStringList captions;
    for (QAbstractButton* button : m_buttons->buttons())
        captions << button->text();
    return captions;
}

void RadioGroup::setItems(const QStringList& items) {
    // Deleting a button also takes it out of the button group and the layout, so the ids can start
    // at 0 again.
    qDeleteAll(m_buttons->buttons());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setObjectName(objectName() + QString::number(i));
        m_buttons->addButton(button, i);
        layout()->addWidget(button);
    }
}

int RadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // An index without a button, such as -1, leaves the checked item as it was.
    if (QAbstractButton* button = m_buttons->button(index))
        button->setChecked(true);
}

} // namespace plankora::ui
