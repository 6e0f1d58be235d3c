#pragma once
/// \file designpage.h
/// The page "Расчет": section inputs, service conditions, the check and selection buttons,
/// the results box and the assortment chart, and the red warning line.

#include <QWidget>

namespace plankora::ui {

struct SchemeState;
class Dialogs;
class NumericKeyFilter;

class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
               QWidget* parent = nullptr);

private:
    SchemeState& m_state;
    Dialogs& m_dialogs;
};

} // namespace plankora::ui
