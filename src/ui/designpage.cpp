#include "designpage.h"

#include "keyfilter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace plankora::ui {

namespace {

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QLineEdit* labelledEdit(QWidget* parent, const char* name, const QString& label, QRect labelRect,
                        QRect editRect) {
    auto* caption = new QLabel(label, parent);
    caption->setGeometry(labelRect);
    caption->setWordWrap(true);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(editRect);
    caption->setBuddy(edit);
    return edit;
}

} // namespace

DesignPage::DesignPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                       QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    auto* input =
        groupBox(this, "GroupBox2", QStringLiteral(" Исходные данные "), QRect(4, 4, 330, 250));
    QLineEdit* shpon = labelledEdit(input, "leShpon", QStringLiteral(" Толщина шпона, мм"),
                                    QRect(8, 96, 200, 16), QRect(212, 94, 60, 20));
    QLineEdit* yf =
        labelledEdit(input, "leYf", QStringLiteral("Коэф. перевода нагрузок из 1 ГПС во 2 ГПС"),
                     QRect(8, 146, 200, 30), QRect(212, 150, 60, 20));
    keyFilter.install(shpon);
    keyFilter.install(yf);

    groupBox(this, "GroupBox4", QStringLiteral(" Класс эксплуатации "), QRect(4, 258, 330, 90));
    groupBox(this, "GroupBox3", QStringLiteral(" Температура воздуха "), QRect(4, 352, 330, 80));
    groupBox(this, "GroupBox1", QStringLiteral(" Доп. параметры "), QRect(4, 436, 330, 78));
    groupBox(this, "GroupBox5", QStringLiteral(" Расчет "), QRect(342, 4, 609, 110));

    auto* results = new QTextEdit(this);
    results->setObjectName(QStringLiteral("reResults"));
    results->setReadOnly(true);
    results->setGeometry(342, 120, 609, 361);

    auto* warning = new QLabel(
        QStringLiteral("ВНИМАНИЕ! Рассчитанные параметры сечения имеют рекомендательный характер."),
        this);
    warning->setObjectName(QStringLiteral("Label23"));
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    QPalette palette = warning->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(palette);
    warning->setGeometry(342, 488, 609, 20);
}

} // namespace plankora::ui
