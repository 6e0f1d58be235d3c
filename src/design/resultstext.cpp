// The two results texts of a check: the short one of the results box and the long,
// step-by-step one of the calculation report.

#include "sectioncheck.h"

#include "numtext.h"

namespace plankora {

namespace {

using Style = StyledLine::Style;

// Collects the lines of one text in the order they are added and formats numbers with a single
// decimal separator. The parts that both texts contain are methods here, so their wording and
// number of decimals stay the same in each.
class Writer {
public:
    explicit Writer(char sep) : m_sep(sep) {}
    std::string F(double v, int d) const { return formatFixed(v, d, m_sep); }
    void line(Style style, std::string text) { m_lines.push_back({style, std::move(text)}); }
    void plain(std::string text = {}) { line(Style::plain, std::move(text)); }
    void heading(std::string text) { line(Style::heading, std::move(text)); }
    // Moves the lines out instead of copying them, so this must be the last call on a writer.
    StyledText take() { return std::move(m_lines); }

    // The eight service coefficients, three decimals each.
    void coefficients(const DesignValues& v, const SectionCheck& c) {
        // The height factor comes from the section check because it depends on the section's
        // height; the other seven belong to the page's inputs and come from the design values.
        const std::pair<const char*, float> lines[] = {
            {"Учет условий эксплуатации, mв = ", v.mV},
            {"Учет температуры эксплуатации, mт = ", v.mT},
            {"Учет доли напряжений от постоянных и временных длительных нагрузок (1 ГПС), mд = ",
             v.mD1},
            {"Учет доли напряжений от постоянных и временных длительных нагрузок (2 ГПС), mд = ",
             v.mD2},
            {"Учет высоты сечения, mб = ", c.mB},
            {"Учет толщины шпона, mсл = ", v.mSl},
            {"Учет пропитки антипиренами, ma = ", v.mA},
            {"Учет класса ответственности конструкции, Yh = ", v.Yh},
        };
        for (const auto& [caption, value] : lines)
            plain(caption + F(value, 3) + ".");
    }

    // Said only when the restraint step was left to the program, which took the longest span.
    void stepFromLongestSpan(const DesignValues& v) {
        // The flag is set when the Lp field was empty. A typed step that happens to equal the
        // longest span therefore prints no note.
        if (v.LpFromLongestSpan)
            plain("Шаг раскрепления Lp принят равным длине наибольшего пролета.");
    }

    // One line per support: its reaction and the bearing length it needs.
    void bearingLines(const BearingCheck& b) {
        // The length is only formatted here, without decimals. The rounding up to a whole
        // millimetre that the report describes has to be done before the value arrives.
        for (const SupportBearing& s : b.supports)
            plain("Опора " + std::to_string(s.support) + ": R = " + F(s.R, 0) +
                  " кг, требуемая длина опирания l ≥ " + F(s.l, 0) + " мм.");
    }

    // Said only when the beam's own weight was added to the loads.
    void selfWeight(float q) {
        // Zero means that no own weight was added, so callers can pass the value without testing
        // it.
        if (q > 0)
            plain("Собственный вес балки: q = " + F(q, 2) + " кг/мп, учтен в расчете.");
    }

    void geometry(const SectionCheck& c) {
        plain("Момент сопротивления сечения, W = " + F(c.W, 1) + " см3.");
        plain("Момент инерции сечения, I = " + F(c.I, 1) + " см4.");
        plain("Статический момент сечения, S = " + F(c.S, 1) + " см3.");
    }

private:
    char m_sep;
    StyledText m_lines;
};

} // namespace

// Puts the four verdicts first, then the notes, coefficients, design properties, geometry and
// mass. Nothing is checked again here: the flags in the section check choose the wording, and the
// figures are only printed beside it. A changed limit or criterion therefore belongs in the check,
// not in this text.
StyledText ShortResultsText(const DesignValues& v, const SectionCheck& c, char sep,
                            const CheckExtras& extras) {
    Writer w(sep);
    // Both wordings are built before the call and one of them is used. The flag decides which, not
    // a comparison of the rounded figures, and a failed check is the only kind of line printed in
    // red.
    auto verdict = [&](bool ok, std::string passing, std::string failing) {
        if (ok)
            w.plain(std::move(passing));
        else
            w.line(Style::red, std::move(failing));
    };
    w.heading("Результаты");
    w.plain();
    // Each figure is formatted once and shared by the passing and the failing wording, so the two
    // cannot differ in rounding.
    const std::string M = w.F(c.MaxM, 0), Mcap = w.F(c.Mcap, 0);
    verdict(c.bendingOk,
            "Mmax = " + M + " кг*м < M = " + Mcap + " кг*м. По моменту сечение проходит. (1 ГПС).",
            "Mmax = " + M + " кг*м > M = " + Mcap +
                " кг*м. По моменту сечение не проходит. (1 ГПС)");
    const std::string Q = w.F(c.MaxQ, 0), Qcap = w.F(c.Qcap, 0);
    verdict(c.shearOk,
            "Qmax = " + Q + " кг < Q = " + Qcap +
                " кг. По поперечной силе сечение проходит. (1 ГПС).",
            "Qmax = " + Q + " кг > Q = " + Qcap +
                " кг. По поперечной силе сечение не проходит. (1 ГПС).");
    const std::string f = w.F(c.f, 0), fLimit = w.F(c.fLimit, 0);
    verdict(c.deflectionOk,
            "fmax = " + f + " мм < f = " + fLimit + " мм. По прогибам сечение проходит. (2 ГПС).",
            "fmax = " + f + " мм > f = " + fLimit +
                " мм. По прогибам сечение не проходит. (2 ГПС).");
    const std::string G = w.F(c.sigma, 1), R = w.F(c.R, 1);
    verdict(c.stabilityOk,
            "Gmax = " + G + " МПа < R = " + R + " МПа. По устойчивости сечение проходит. (1 ГПС).",
            "Gmax = " + G + " МПа > R = " + R +
                " МПа. По устойчивости сечение не проходит. (1 ГПС).");
    // the note on the restraint step belongs to the stability check above
    w.stepFromLongestSpan(v);
    // The bearing result is optional: it is absent when no crushing resistance was given, and must
    // be tested before it is dereferenced.
    if (extras.bearing)
        w.bearingLines(*extras.bearing);
    w.selfWeight(extras.selfWeight);
    w.plain();
    w.heading("Коэффициенты условий работы");
    w.plain();
    w.coefficients(v, c);
    w.plain();
    w.heading("Расчетные характеристики");
    w.plain();
    // R is the string already made for the stability verdict, so the resistance shown here matches
    // the one compared above.
    w.plain("Момент сопротивления сечения изгибу, R = " + R + " МПа.");
    w.plain("Момент сопротивления сечения скалыванию, Rск = " + w.F(c.Rsh, 1) + " МПа.");
    w.plain("Модуль упругости, Е = " + w.F(v.E, 1) + " МПа.");
    w.plain();
    w.heading("Геометрические характеристики");
    w.plain();
    w.geometry(c);
    w.plain();
    w.line(Style::bold, "Масса балки - " + w.F(c.mass, 1) + " кг.");
    w.plain();
    return w.take();
}

namespace {

// The text of a list item, empty for an index outside the list.
template <typename Table> std::string item(const Table& table, int index) {
    // The size is cast to int so that the comparison stays signed. A position outside the list
    // gives an empty text, and the caller's line is still printed with its caption.
    if (index < 0 || index >= static_cast<int>(table.size()))
        return {};
    return table[static_cast<std::size_t>(index)];
}

// What the user entered: material, section, limits and the service conditions.
void inputData(Writer& w, const DesignPageInput& in, const std::string& restraintStepText,
               const DesignValues& v, const SectionCheck& c, float selfWeight) {
    // Width, height, veneer and load factor are printed as typed, without being parsed or
    // formatted again. The restraint step is passed separately because its field may have been
    // empty: for spans of 4 and 6 m the text is then made from 6.
    w.heading("Исходные данные.");
    w.plain();
    w.plain("Тип материала Plankora - " + item(kGradeCodes, in.grade) + ".");
    w.plain("Размеры сечения bxh - " + in.width + "x" + in.height + " мм.");
    w.plain("Толщина шпона - " + in.veneer + " мм.");
    w.plain("Допустимый прогиб - " + item(kDeflectionLimitItems, in.deflectionLimit) + ".");
    w.plain("Коэффициент перевода нагрузок из 1 ГПС во 2 ГПС - " + in.loadFactor + ".");
    w.plain("Шаг раскрепления из плоскости - " + restraintStepText + " м.");
    w.stepFromLongestSpan(v);
    w.plain("Класс ответственности конструкции - " + item(kResponsibilityItems, in.responsibility) +
            ".");
    static const char* const kServiceTexts[] = {
        " 1 (влажность материала 8-12%, относительная влажность воздуха 40-60%, температура "
        "воздуха 15-25С).",
        " 2 (влажность материала 18-22%, относительная влажность воздуха 60-90%, температура "
        "воздуха 15-25С).",
        " 3 (влажность материала более 22%, относительная влажность воздуха и температура - не "
        "ограничены).",
    };
    // The position is held within 0..2 before it indexes the table, the same way the service
    // factor is picked: 5 gives the text of class 3 and -1 that of class 1.
    int service = in.serviceClass < 0 ? 0 : in.serviceClass > 2 ? 2 : in.serviceClass;
    w.plain(std::string("Класс условий эксплуатации конструкции - ") + kServiceTexts[service]);
    if (in.retardant)
        w.plain("Элемент подвергнут глубокой пропитке антипиренами под давлением.");
    // Only the share for the first limit state gets a sentence here. The one for the second shows
    // up later, in its own coefficient and in the design modulus.
    if (in.longShare1)
        w.plain("Напряжения от постоянных и временных длительных нагрузок составляют свыше 80% от "
                "напряжения от суммарных нагрузок.");
    w.selfWeight(selfWeight);
    w.geometry(c);
    w.plain();
}

// The material's table values and the design values after the coefficients.
void designProperties(Writer& w, const DesignValues& v, const SectionCheck& c) {
    // Goes from the grade's base values through the coefficients to the design values, so that a
    // reader can redo each product from the figures printed above it.
    w.heading("Расченые характеристики.");
    w.plain();
    w.plain("Сопротивление на изгиб по таблице 7[1] R' = " + w.F(v.R0, 1) + " МПа.");
    w.plain("Сопротивление скалыванию по таблице 7[1] Rск' = " + w.F(v.Rsh0, 1) + " МПа.");
    w.plain("Модуль упругости по таблице 8[1] Е' = " + w.F(v.E0, 0) + " МПа.");
    w.plain("Коэффициенты условий работы.");
    w.coefficients(v, c);
    // With the page's start values every factor is 1 except the veneer factor 1.1, so this formula
    // gives 26.8 * 1.1 = 29.48, or 29.5 MPa to one decimal.
    w.plain("Расчетное сопротивление на изгиб R = R'*mв*mт*mд*mб*mсл*ma/Yh = " + w.F(c.R, 1) +
            " МПа.");
    w.plain("Расчетное сопротивление скалыванию Rск = Rск'*mв*mт*mд*mб*mсл*ma/Yh = " +
            w.F(c.Rsh, 1) + " МПа.");
    // Here mд is the share factor of the second limit state, while the resistances above use that
    // of the first. With E0 = 14000, mV = mT = 1 and mD2 = 0.8 the modulus is 11200 MPa.
    w.plain("Расчетный модуль упругости Е = Е'*mв*mт*mд = " + w.F(v.E, 1) + " МПа.");
    w.plain();
}

// The capacity arrives ready in kg*m and the formula is only quoted. W in cm3 times R in MPa gives
// N*m, so the printed formula leaves out the step to kg*m.
void bendingCheck(Writer& w, const SectionCheck& c) {
    const std::string M = w.F(c.MaxM, 0), Mcap = w.F(c.Mcap, 0);
    w.heading("Расчет на изгиб.");
    w.plain();
    w.plain("Расчет выполняется в соответствии с [2].");
    w.plain("Преобразуя формулу 17[2], максимальный момент, который может быть воспринят сечением, "
            "определяется по формуле M = W*R = " +
            Mcap + " кг*м.");
    w.plain(c.bendingOk ? " Так как Mmax < M (" + M + " кг*м < " + Mcap +
                              " кг*м), прочность сечения на изгиб обеспечена."
                        : " Так как Mmax > M (" + M + " кг*м > " + Mcap +
                              " кг*м), прочность сечения на изгиб не обеспечена.");
    w.plain();
}

// Works like the bending part, with the capacity taken from the check. For a rectangle I/S equals
// 2h/3, so a section of 2.1 x 20 cm resists shear with 2.1 * 20 * 2/3 = 28 cm2 times Rск, before
// the conversion to kg.
void shearCheck(Writer& w, const SectionCheck& c) {
    const std::string Q = w.F(c.MaxQ, 0), Qcap = w.F(c.Qcap, 0);
    w.heading("Расчет на сдвиг.");
    w.plain();
    w.plain("Расчет выполняется в соответствии с [2].");
    w.plain("Преобразуя формулу 18[2], максимальная поперечная сила, которая может быть воспринята "
            "сечением, определяется по формуле Q = Rск*I*b/S = " +
            Qcap + " кг.");
    w.plain(c.shearOk ? " Так как Qmax < Q (" + Q + " кг < " + Qcap +
                            " кг), прочность сечения на сдвиг обеспечена."
                      : " Так как Qmax > Q (" + Q + " кг > " + Qcap +
                            " кг), прочность сечения на сдвиг не обеспечена.");
    w.plain();
}

void stabilityCheck(Writer& w, const SectionCheck& c) {
    const std::string G = w.F(c.sigma, 1), R = w.F(c.R, 1);
    w.heading("Расчет устойчивости плоской формы деформирования.");
    w.plain();
    w.plain("Расчет выполняется в соответствии с [2].");
    // The value 1.13 is part of the sentence and is not read from the check, so a different factor
    // in the calculation has to be entered here by hand as well.
    w.plain("При расчете коэффициента продольного изгиба, коэффициент kф, зависящий от формы "
            "эпюры, принят равным 1.13, как для эпюры изгибающих моментов при действии "
            "равномерно-распределенной нагрузки на однопролетную шарнирно-опертую балку. Отметим, "
            "что чем меньше это значение, тем скорее не выполнится условие 22[2]. Наиболее худшим "
            "является прямоугольная эпюра изгибающих моментов, тогда kф равно единице.");
    // This Lp is the number held by the check, given to two decimals, whereas the input data
    // repeat the text of the field.
    w.plain("Коэффициент продольного изгиба по формуле 23[2] fi = " + w.F(c.fi, 3) +
            " (при Lp = " + w.F(c.Lp, 2) + " м).");
    w.plain("При определении напряжений предполагается, что максимальный момент попадает на "
            "рассматриваемый участок Lp.");
    w.plain("Напряжения изгиба по формуле 22[2], Gmax = " + G + " МПа.");
    // The wording follows stabilityEnsured, while the short text follows stabilityOk. They are
    // separate fields, so code that fills a section check must set both.
    w.plain(c.stabilityEnsured
                ? " Так как Gmax < R (" + G + " МПа < " + R +
                      " МПа), устойчивость плоской формы деформирования обеспечена."
                : " Так как Gmax > R (" + G + " МПа > " + R +
                      " МПа), устойчивость плоской формы деформирования не обеспечена.");
    w.plain();
}

void deflectionCheck(Writer& w, const SectionCheck& c) {
    const std::string fLimit = w.F(c.fLimit, 0);
    w.heading("Расчет по прогибам.");
    w.plain();
    // Spans are counted from zero in the check and from one in the report, so span 0 is printed as
    // № 1; x is given in metres.
    w.plain("Максимальный прогиб - " + w.F(c.f, 0) + " мм (участок № " +
            std::to_string(c.deflection.span + 1) + " при х = " + w.F(c.deflection.x, 3) + " м).");
    // The limit is the longest span divided by the chosen divisor: 6 m at L/200 gives 30 mm.
    w.plain(c.deflectionOk ? "Так как допустимый прогиб балки равен " + fLimit +
                                 " мм, что больше чем максимальный, то расчет по прогибам "
                                 "удовлетворителен."
                           : "Так как допустимый прогиб балки равен " + fLimit +
                                 " мм, что меньше чем максимальный, то расчет по прогибам "
                                 "неудовлетворителен.");
    w.plain();
}

// Needs a computed bearing result, so the caller tests for one first. The quoted formula has no
// height or veneer factor, unlike those for bending and shear. The support lines are the same as
// in the short text.
void bearingCheck(Writer& w, const BearingCheck& b) {
    w.heading("Расчет на смятие поперек волокон на опорах.");
    w.plain();
    w.plain("Расчетное сопротивление смятию поперек волокон Rсм = Rсм.90*mв*mт*mд*ma/Yh = " +
            w.F(b.Rcm, 2) + " МПа (при Rсм.90 = " + w.F(b.Rcm90, 2) + " МПа).");
    w.plain("Требуемая длина опирания определяется по формуле l = R/(b*Rсм), с округлением до "
            "целого миллиметра в большую сторону.");
    w.bearingLines(b);
    w.plain();
}

// The marks [1] and [2] are typed into the sentences of the earlier parts, so the order and
// numbering here must stay in step with them. As the last part it adds no blank line after itself.
void references(Writer& w) {
    w.heading("Литература.");
    w.plain();
    w.plain("[1] СТО 60417283-019-2010 ''Деревянные коснтрукции. Многослойный клееный из шпона "
            "материал Plankora (Планкора). Общие технические требования.''");
    w.plain("[2] СТО 36554501-002-2010 ''Деревянные клееные и цельнодеревянные конструкции. "
            "Методы проектирования и расчета.''");
}

} // namespace

// Takes the page input besides the computed values because the report quotes what the user typed.
// The input and the results must come from the same run, or the quoted section would not match the
// figures.
StyledText LongResultsText(const DesignPageInput& in, const std::string& restraintStepText,
                           const DesignValues& v, const SectionCheck& c,
                           const CheckExtras& extras) {
    // The separator comes from the page input, so computed numbers are written like the typed
    // ones.
    Writer w(in.decimalSeparator);
    inputData(w, in, restraintStepText, v, c, extras.selfWeight);
    designProperties(w, v, c);
    bendingCheck(w, c);
    shearCheck(w, c);
    stabilityCheck(w, c);
    deflectionCheck(w, c);
    // Without a bearing result the whole part is left out, heading included, and the references
    // follow the deflection directly.
    if (extras.bearing)
        bearingCheck(w, *extras.bearing);
    references(w);
    return w.take();
}

} // namespace plankora
