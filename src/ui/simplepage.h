#pragma once
/// \file simplepage.h
/// The page "Расчетная схема (упрощенная)": the nine ready-made inclined-beam schemes,
/// their inputs and their largest moment and shear.

#include <QWidget>

namespace plankora::ui {

struct SchemeState;
class Dialogs;
class NumericKeyFilter;

class SimplePage : public QWidget {
    Q_OBJECT
public:
    SimplePage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
               QWidget* parent = nullptr);

private:
    SchemeState& m_state;
    Dialogs& m_dialogs;
};

} // namespace plankora::ui
