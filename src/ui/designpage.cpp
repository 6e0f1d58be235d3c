#include "designpage.h"

#include "canvas.h"
#include "dialogs.h"
#include "keyfilter.h"
#include "numtext.h"
#include "picturebox.h"
#include "schemestate.h"
#include "sectioncheck.h"
#include "selection.h"
#include "widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace plankora::ui {

namespace {

QStringList toList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items)
        list << qs(item);
    return list;
}

template <std::size_t N> QStringList toList(const std::array<const char*, N>& items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

QLabel* label(QWidget* parent, const QString& text, QRect geometry, bool wrap = false) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setWordWrap(wrap);
    return l;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = named(new QGroupBox(caption, parent), name);
    box->setGeometry(geometry);
    return box;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, bool editable,
                    QRect geometry) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(editable);
    combo->addItems(items);
    combo->setGeometry(geometry);
    return combo;
}

// The section's sketch: a rectangle with its width b and height h marked.
QImage sectionSketch() {
    QImage image(60, 84, QImage::Format_RGB32);
    Canvas c(image);
    c.setBrush(kFaceColour);
    c.fillRect(0, 0, image.width(), image.height());
    c.setPen(Qt::black);
    c.setBrush(QColor(222, 184, 135));
    c.rectangle(14, 4, 38, 68);
    c.setBrush(kFaceColour);
    const int tw = c.textWidth(QStringLiteral("b"));
    c.textOut(26 - tw / 2, 70, QStringLiteral("b"));
    c.textOut(42, 36 - c.textHeight(QStringLiteral("h")) / 2, QStringLiteral("h"));
    return image;
}

QColor classColour(SectionClass c) {
    switch (c) {
    case SectionClass::passes:
        return QColor(0, 128, 0);
    case SectionClass::failsDeflectionOrStability:
        return QColor(255, 255, 0);
    case SectionClass::failsStrength:
        return QColor(255, 0, 0);
    case SectionClass::notMade:
        break;
    }
    return QColor(255, 255, 255);
}

} // namespace

DesignPage::DesignPage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keyFilter,
                       QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    buildInputs(keyFilter);
    buildServiceClass();
    buildTemperature();
    buildOptions();
    buildRunBox();

    // The results box and the selection chart share one place; the check shows the first.
    reResults = named(new QTextEdit(this), "reResults");
    reResults->setReadOnly(true);
    reResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reResults->setGeometry(342, 120, 609, 361);
    Image6 = named(new PictureBox(QSize(609, 361), this), "Image6");
    Image6->move(342, 120);
    Image6->setVisible(false);
    Image6->image().fill(Qt::white); // blank until the first selection

    auto* warning = named(
        label(this,
              QStringLiteral(
                  "ВНИМАНИЕ! Рассчитанные параметры сечения имеют рекомендательный характер."),
              QRect(342, 488, 540, 20)),
        "Label23");
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    QPalette palette = warning->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(palette);
    buildPdfButton();
}

void DesignPage::buildPdfButton() {
    // At the end of the warning line under the results: one "PDF" button whose menu saves
    // either report as PDF, no word processor needed.
    auto* pdf = named(new QToolButton(this), "bPdf");
    pdf->setText(QStringLiteral("PDF…"));
    pdf->setToolTip(QStringLiteral("Сохранить отчеты в PDF"));
    pdf->setPopupMode(QToolButton::InstantPopup);
    pdf->setGeometry(887, 486, 64, 24);
    auto* menu = new QMenu(pdf);
    bReportPdf = menu->addAction(QStringLiteral("Сохранить отчет в PDF…"));
    bReportPdf->setObjectName(QStringLiteral("bReportPdf"));
    bReportPictPdf = menu->addAction(QStringLiteral("Сохранить подбор в PDF…"));
    bReportPictPdf->setObjectName(QStringLiteral("bReportPictPdf"));
    pdf->setMenu(menu);
    connect(bReportPdf, &QAction::triggered, this, &DesignPage::calculationPdfRequested);
    connect(bReportPictPdf, &QAction::triggered, this, &DesignPage::selectionPdfRequested);
}

void DesignPage::buildInputs(NumericKeyFilter& keyFilter) {
    auto* box =
        groupBox(this, "GroupBox2", QStringLiteral(" Исходные данные "), QRect(4, 4, 330, 206));
    const int lx = 8, lw = 170, fx = 180, fw = 70;
    label(box, QStringLiteral("Тип материала"), QRect(lx, 18, lw, 16));
    cbType = comboBox(box, "cbType", toList(kGradeCodes), false, QRect(fx, 16, fw, 21));
    label(box, QStringLiteral("Ширина сечения b, мм"), QRect(lx, 40, lw, 16));
    cbB = comboBox(box, "cbB", toList(WidthItems()), true, QRect(fx, 38, fw, 21));
    label(box, QStringLiteral("Высота сечения h, мм"), QRect(lx, 62, lw, 16));
    cbH = comboBox(box, "cbH", toList(InitialHeightItems()), true, QRect(fx, 60, fw, 21));
    label(box, QStringLiteral(" Толщина шпона, мм"), QRect(lx, 84, lw, 16));
    leShpon = named(new QLineEdit(box), "leShpon");
    leShpon->setGeometry(fx, 82, fw, 21);
    label(box, QStringLiteral("Допустимый прогиб"), QRect(lx, 106, lw, 16));
    cbProgib =
        comboBox(box, "cbProgib", toList(kDeflectionLimitItems), false, QRect(fx, 104, fw, 21));
    cbProgib->setCurrentIndex(2); // "L/200"
    label(box, QStringLiteral("Коэф. перевода нагрузок из 1 ГПС во 2 ГПС"), QRect(lx, 126, lw, 26),
          true);
    leYf = named(new QLineEdit(box), "leYf");
    leYf->setGeometry(fx, 128, fw, 21);
    label(box, QStringLiteral("Шаг раскрепления из плоскости, Lp, м"), QRect(lx, 152, lw, 26),
          true);
    leLp = named(new QLineEdit(box), "leLp");
    leLp->setGeometry(fx, 154, fw, 21);
    label(box, QStringLiteral("Класс ответственности конструкции"), QRect(lx, 178, lw, 26), true);
    cbKlOtv = comboBox(box, "cbKlOtv", toList(kResponsibilityItems), false, QRect(fx, 180, fw, 21));
    cbKlOtv->setCurrentIndex(1); // "2"

    auto* sketch = named(new PictureBox(QSize(60, 84), box), "ImageSection");
    sketch->setImage(sectionSketch());
    sketch->move(260, 16);

    for (QWidget* field :
         {static_cast<QWidget*>(cbB), static_cast<QWidget*>(cbH), static_cast<QWidget*>(leYf),
          static_cast<QWidget*>(leShpon), static_cast<QWidget*>(leLp)})
        keyFilter.install(field);

    // The height list follows the width, picked or typed; the start list stays until then.
    connect(cbB, &QComboBox::editTextChanged, this, [this] { cbBChange(); });
}

void DesignPage::buildServiceClass() {
    auto* box = groupBox(this, "GroupBox4", QStringLiteral(" Класс эксплуатации "),
                         QRect(4, 214, 330, 144));
    const char* names[] = {"rbKlas1", "rbKlas2", "rbKlas3"};
    const char* captions[] = {"1 класс", "2 класс", "3 класс"};
    const char* lines[3][3] = {
        {"- влажность материала 8-12 %", "- влажность воздуха 40-60 %",
         "- температура воздуха 15-25 С"},
        {"- влажность материала 18-22 %", "- влажность воздуха 60-90 %",
         "- температура воздуха 15-25 С"},
        {"- влажность материала более 22 %", "- влажность воздуха без ограничений",
         "- температура воздуха без ограничений"},
    };
    QRadioButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        const int y = 22 + i * 39; // the first line clear of the frame under the caption
        buttons[i] = named(new QRadioButton(QString::fromUtf8(captions[i]), box), names[i]);
        buttons[i]->setGeometry(8, y, 70, 17);
        label(box,
              QString::fromUtf8(lines[i][0]) + QLatin1Char('\n') + QString::fromUtf8(lines[i][1]) +
                  QLatin1Char('\n') + QString::fromUtf8(lines[i][2]),
              QRect(84, y, 238, 39));
    }
    rbKlas1 = buttons[0];
    rbKlas2 = buttons[1];
    rbKlas3 = buttons[2];
    rbKlas1->setChecked(true);
}

void DesignPage::buildTemperature() {
    auto* box = groupBox(this, "GroupBox3", QStringLiteral(" Температура воздуха "),
                         QRect(746, 4, 205, 110));
    rbTemp1 = named(new QRadioButton(QStringLiteral("до 35 С"), box), "rbTemp1");
    rbTemp1->setGeometry(10, 20, 150, 17);
    rbTemp2 = named(new QRadioButton(QStringLiteral("от 35 до 50 С"), box), "rbTemp2");
    rbTemp2->setGeometry(10, 41, 150, 17);
    rbTemp3 = named(new QRadioButton(QStringLiteral("свыше 50 С"), box), "rbTemp3");
    rbTemp3->setGeometry(10, 62, 150, 17);
    label(box, QStringLiteral(" t, С"), QRect(10, 85, 40, 17));
    let = named(new QLineEdit(QStringLiteral("40"), box), "let");
    let->setGeometry(52, 83, 60, 21);
    rbTemp1->setChecked(true);
    let->setEnabled(false);
    // rbTemp1 and rbTemp3 share one handler
    connect(rbTemp1, &QRadioButton::clicked, this, [this] { rbTemp1Click(); });
    connect(rbTemp3, &QRadioButton::clicked, this, [this] { rbTemp1Click(); });
    connect(rbTemp2, &QRadioButton::clicked, this, [this] { rbTemp2Click(); });
}

void DesignPage::buildOptions() {
    auto* box =
        groupBox(this, "GroupBox1", QStringLiteral(" Доп. параметры "), QRect(4, 362, 330, 150));
    struct Option {
        const char* box;
        const char* label;
        const char* text;
    } options[] = {
        {"cbPress", "Label12",
         "напряжения от постоянных и временных длительных нагрузок превышают 80% суммарного "
         "напряжения (1 ГПС)"},
        {"cbPress2", "Label22",
         "напряжения от постоянных и временных длительных нагрузок превышают 80% суммарного "
         "напряжения (2 ГПС)"},
        {"cbAntipiren", "Label14",
         "элемент подвержен глубокой пропитке антипиренами под давлением"},
    };
    QCheckBox* checks[3];
    QLabel* labels[3];
    for (int i = 0; i < 3; ++i) {
        const int y = 22 + i * 42; // the first box clear of the frame under the caption
        checks[i] = named(new QCheckBox(box), options[i].box);
        checks[i]->setGeometry(8, y + 2, 17, 17);
        labels[i] =
            named(label(box, QString::fromUtf8(options[i].text), QRect(28, y, 296, 40), true),
                  options[i].label);
        labels[i]->installEventFilter(this);
    }
    cbPress = checks[0];
    cbPress2 = checks[1];
    cbAntipiren = checks[2];
    Label12 = labels[0];
    Label22 = labels[1];
    Label14 = labels[2];
    cbPress2->setChecked(true);
}

void DesignPage::buildRunBox() {
    auto* box = groupBox(this, "GroupBox5", QStringLiteral(" Расчет "), QRect(342, 4, 400, 110));
    rbCalc1 = named(new QRadioButton(QStringLiteral("Общая схема"), box), "rbCalc1");
    rbCalc1->setGeometry(10, 26, 145, 17);
    rbCalc2 = named(new QRadioButton(QStringLiteral("Упрощенная схема"), box), "rbCalc2");
    rbCalc2->setGeometry(10, 66, 145, 17);
    rbCalc1->setChecked(true);
    auto button = [box](const char* name, const QString& caption, QRect geometry) {
        auto* b = named(new QPushButton(caption, box), name);
        b->setGeometry(geometry);
        return b;
    };
    BCalc = button("BCalc", QStringLiteral("Расчет"), QRect(160, 20, 110, 27));
    Button1 = button("Button1", QStringLiteral("Отчет по расчету"), QRect(278, 20, 115, 27));
    bPodbor = button("bPodbor", QStringLiteral("Подбор"), QRect(160, 60, 110, 27));
    bReportPict =
        button("bReportPict", QStringLiteral("Отчет по подбору"), QRect(278, 60, 115, 27));
    connect(BCalc, &QPushButton::clicked, this, [this] { BCalcClick(); });
    connect(bPodbor, &QPushButton::clicked, this, [this] { bPodborClick(); });
    connect(Button1, &QPushButton::clicked, this, &DesignPage::calculationReportRequested);
    connect(bReportPict, &QPushButton::clicked, this, &DesignPage::selectionReportRequested);
}

bool DesignPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label12)
            Label12Click();
        else if (watched == Label22)
            Label22Click();
        else if (watched == Label14)
            Label14Click();
    }
    return QWidget::eventFilter(watched, event);
}

DesignPageInput DesignPage::input() const {
    DesignPageInput in;
    in.grade = cbType->currentIndex();
    in.width = cbB->currentText().toStdString();
    in.height = cbH->currentText().toStdString();
    in.veneer = leShpon->text().toStdString();
    in.deflectionLimit = cbProgib->currentIndex();
    in.loadFactor = leYf->text().toStdString();
    in.restraintStep = leLp->text().toStdString();
    in.responsibility = cbKlOtv->currentIndex();
    in.serviceClass = rbKlas2->isChecked() ? 1 : rbKlas3->isChecked() ? 2 : 0;
    in.temperatureBand = rbTemp2->isChecked() ? 1 : rbTemp3->isChecked() ? 2 : 0;
    in.temperature = let->text().toStdString();
    in.longShare1 = cbPress->isChecked();
    in.longShare2 = cbPress2->isChecked();
    in.retardant = cbAntipiren->isChecked();
    in.decimalSeparator = userDecimalSeparator();
    return in;
}

const QImage& DesignPage::chart() const {
    return Image6->image();
}

const std::vector<TProlet>& DesignPage::chosenSpans() const {
    return rbCalc1->isChecked() ? m_state.Prolets : m_state.ProletsSimple;
}

bool DesignPage::takeRead(const DesignRead& read, const std::optional<Error>& failure) {
    if (read.forcesComputed) {
        m_state.MaxM = read.MaxM;
        m_state.MaxQ = read.MaxQ;
    }
    if (read.filledRestraintStep)
        leLp->setText(qs(*read.filledRestraintStep));
    if (!failure)
        return true;
    if (failure->kind != ErrorKind::input) {
        m_dialogs.error(qs(failure->message));
        return false;
    }
    m_dialogs.message(qs(failure->message));
    if (QWidget* w = control(failure->field))
        w->setFocus();
    return false;
}

QWidget* DesignPage::control(InputField field) const {
    switch (field) {
    case InputField::width:
        return cbB;
    case InputField::height:
        return cbH;
    case InputField::veneer:
        return leShpon;
    case InputField::loadFactor:
        return leYf;
    case InputField::restraintStep:
        return leLp;
    case InputField::temperature:
        return let;
    case InputField::none:
        break;
    }
    return nullptr;
}

QTextEdit* DesignPage::reportBox() {
    // The hidden box the calculation report is made from lives on the general page; a page
    // used on its own keeps one of its own.
    if (QWidget* top = window(); top && top != this)
        if (auto* box = top->findChild<QTextEdit*>(QStringLiteral("Report")))
            return box;
    if (!m_ownReport) {
        m_ownReport = named(new QTextEdit(this), "Report");
        m_ownReport->setGeometry(0, 0, 0, 0);
        m_ownReport->setVisible(false);
    }
    return m_ownReport;
}

void DesignPage::BCalcClick() {
    m_state.Calculated = false;
    const bool simplified = !rbCalc1->isChecked();
    CheckOutcome out = RunCheck(input(), chosenSpans(), simplified);
    if (!takeRead(out.read, out.failure))
        return;

    Image6->setVisible(false);
    reResults->setVisible(true);
    writeLines(reResults, out.shortText);

    QTextEdit* report = reportBox();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    report->document()->setDefaultFont(font);
    writeLines(report, out.longText);
    m_reportText = std::move(out.longText);
    m_reportCheck = out.check;
    m_state.Calculated = true;
}

void DesignPage::bPodborClick() {
    m_state.Calculated = false;
    const bool simplified = !rbCalc1->isChecked();
    SelectionOutcome out = RunSelection(input(), chosenSpans(), simplified);
    if (!takeRead(out.read, out.failure))
        return;

    reResults->clear();
    reResults->setVisible(false);
    Image6->setVisible(true);
    drawChart(Image6->image(), out.assortment);
    Image6->update();
}

void DesignPage::cbBChange() {
    const int p = cbB->findText(cbB->currentText(), Qt::MatchExactly);
    const int q = cbH->findText(cbH->currentText(), Qt::MatchExactly);
    cbH->clear();
    cbH->addItems(toList(HeightItems(p)));
    // every list starts with the same heights: a kept position keeps the height
    cbH->setCurrentIndex(cbH->count() > q ? q : 0);
    if (cbH->currentIndex() < 0)
        cbH->setEditText(QString());
}

void DesignPage::rbTemp1Click() {
    let->setEnabled(false);
}

void DesignPage::rbTemp2Click() {
    let->setEnabled(true);
}

void DesignPage::Label12Click() {
    cbPress->setChecked(!cbPress->isChecked());
}

void DesignPage::Label22Click() {
    cbPress2->setChecked(!cbPress2->isChecked());
}

void DesignPage::Label14Click() {
    cbAntipiren->setChecked(!cbAntipiren->isChecked());
}

void DesignPage::writeLines(QTextEdit* box, const StyledText& lines) {
    box->clear();
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::Start);
    bool first = true;
    for (const StyledLine& line : lines) {
        QTextCharFormat format;
        switch (line.style) {
        case StyledLine::Style::heading:
            format.setFontWeight(QFont::Bold);
            format.setFontUnderline(true);
            break;
        case StyledLine::Style::bold:
            format.setFontWeight(QFont::Bold);
            break;
        case StyledLine::Style::red:
            format.setForeground(QColor(255, 0, 0));
            break;
        case StyledLine::Style::plain:
            break;
        }
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.setBlockCharFormat(format);
        cursor.insertText(qs(line.text), format);
        first = false;
    }
}

void DesignPage::drawChart(QImage& image, const Assortment& assortment) {
    Canvas c(image);
    const int CW = c.width(), CH = c.height();
    const QColor black(0, 0, 0), white(255, 255, 255);
    auto px = [](double v) { return static_cast<int>(v); }; // truncated toward zero

    c.setBrush(white);
    c.fillRect(0, 0, CW, CH);
    const float rh = static_cast<float>(CH - 73) / 12;
    const float cw = static_cast<float>(CW - 40) / 19;

    // The longest legend text has to end before the right-hand legend boxes (x = 380) and
    // "1250" has to fit its column: the face steps down from the canvas's size until both
    // do. A narrowed face is no way out: small unsmoothed glyphs squeezed sideways turn
    // "0" into "D".
    QFont font = c.font();
    const QString longest = QString::fromUtf8(LegendText(SectionClass::failsDeflectionOrStability));
    for (int size = font.pixelSize(); size >= 8; --size) {
        font.setPixelSize(size);
        c.setFont(font);
        if (60 + c.textWidth(longest) <= 375 && c.textWidth(QStringLiteral("1250")) < cw - 2)
            break;
    }

    // grid: 13 rows lines, 20 column lines reaching down to frame the column labels
    c.setPen(black, 1);
    for (int k = 0; k <= 12; ++k) {
        c.moveTo(10, px(10 + k * rh));
        c.lineTo(px(35 + 19 * cw), px(10 + k * rh));
    }
    for (int k = 0; k <= 19; ++k) {
        c.moveTo(px(35 + k * cw), 10);
        c.lineTo(px(35 + k * cw), CH - 45);
    }

    c.setFontColour(black);
    for (std::size_t k = 0; k < AssortmentHeights.size(); ++k) {
        const QString text = qs(formatFixed(AssortmentHeights[k], 0, '.'));
        c.textOut(px(35 + static_cast<float>(k) * cw + cw / 2 - c.textWidth(text) / 2.0f), CH - 58,
                  text);
    }
    for (std::size_t i = 0; i < AssortmentWidths.size(); ++i) {
        const QString text = qs(formatFixed(AssortmentWidths[i], 0, '.'));
        c.textOut(11, px(10 + static_cast<float>(i) * rh + rh / 2 - c.textHeight(text) / 2.0f),
                  text);
    }

    // each section's cell in the colour of its outcome; sections not made stay white
    for (std::size_t i = 0; i < assortment.size(); ++i) {
        for (std::size_t j = 0; j < assortment[i].size(); ++j) {
            c.setBrush(classColour(ClassOf(assortment[i][j])));
            c.floodFill(px(30 + cw / 2 + static_cast<float>(j) * cw),
                        px(10 + rh / 2 + static_cast<float>(i) * rh), black);
        }
    }

    struct Legend {
        int x1, y1, x2, y2;
        SectionClass cls;
        int tx, ty;
    } legend[] = {
        {35, CH - 35, 55, CH - 25, SectionClass::passes, 60, CH - 38},
        {35, CH - 17, 55, CH - 7, SectionClass::failsDeflectionOrStability, 60, CH - 20},
        {380, CH - 35, 400, CH - 25, SectionClass::failsStrength, 405, CH - 38},
        {380, CH - 17, 400, CH - 7, SectionClass::notMade, 405, CH - 20},
    };
    for (const Legend& l : legend) {
        c.setPen(black, 1);
        c.setBrush(classColour(l.cls));
        c.rectangle(l.x1, l.y1, l.x2, l.y2);
        c.setBrush(white);
        c.textOut(l.tx, l.ty, QString::fromUtf8(LegendText(l.cls)));
    }
}

} // namespace plankora::ui
