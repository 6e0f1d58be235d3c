#include "simplepage.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace plankora::ui {

SimplePage::SimplePage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter&, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    // The nine scheme buttons take the left part of the page.
    auto* schemes = new QWidget(this);
    schemes->setObjectName(QStringLiteral("SchemeButtons"));
    schemes->setGeometry(4, 4, 600, 510);

    auto* input = new QGroupBox(QStringLiteral(" Исходные данные "), this);
    input->setGeometry(612, 4, 340, 330);

    auto* forces = new QGroupBox(QStringLiteral(" Внутренние усилия "), this);
    forces->setGeometry(612, 340, 340, 80);
    auto* labM = new QLabel(forces);
    labM->setObjectName(QStringLiteral("labM"));
    labM->setGeometry(10, 20, 320, 20);
    auto* labQ = new QLabel(forces);
    labQ->setObjectName(QStringLiteral("labQ"));
    labQ->setGeometry(10, 46, 320, 20);

    auto* length = new QLabel(QStringLiteral("Длина балки:"), this);
    length->setObjectName(QStringLiteral("Label24"));
    QFont font = length->font();
    font.setBold(true);
    font.setPixelSize(14);
    length->setFont(font);
    length->setGeometry(612, 430, 340, 24);
}

} // namespace plankora::ui
