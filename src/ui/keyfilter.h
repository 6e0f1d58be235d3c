#pragma once
/// \file keyfilter.h
/// The numeric key filter shared by every numeric field: digits, one decimal separator
/// (a typed comma or full stop becomes the user's separator), editing keys; Enter may run
/// an action. Pasted text and text an input method commits pass through the same filter.

#include <QObject>

#include <functional>
#include <unordered_map>

class QWidget;

namespace plankora::ui {

/// The user's decimal separator, ',' or '.', from the default QLocale (the system's unless
/// QLocale::setDefault chose another).
char userDecimalSeparator();

class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit NumericKeyFilter(QObject* parent = nullptr);
    /// Installs the filter on a line edit or an editable combo box; `onEnter` (may be empty)
    /// runs when Enter is pressed in it.
    void install(QWidget* field, std::function<void()> onEnter = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The Enter action of every line edit the filter is installed on (empty for none); an
    /// entry goes when its edit is destroyed.
    std::unordered_map<const QObject*, std::function<void()>> m_enterActions;
};

} // namespace plankora::ui
