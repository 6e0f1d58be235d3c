#pragma once
/// \file referencepage.h
/// The page "Справочная информация": five read-only reference documents in a scroll box.

#include <QWidget>

namespace plankora::ui {

class ReferencePage : public QWidget {
    Q_OBJECT
public:
    explicit ReferencePage(QWidget* parent = nullptr);
};

} // namespace plankora::ui
