#include "simplepage.h"

#include "bendinglinedrawing.h"
#include "dialogs.h"
#include "keyfilter.h"
#include "picturebox.h"
#include "rafterpictures.h"
#include "reactionstable.h"
#include "schemefiles.h"
#include "schemestate.h"
#include "simplefile.h"
#include "widgethelpers.h"

#include <QButtonGroup>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <vector>

namespace plankora::ui {

QImage SimplePage::schemePicture(int scheme, qreal ratio) {
    return RafterPicture(RafterPictureOf(scheme), ratio);
}

SimplePage::SimplePage(SchemeState& state, Dialogs& dialogs, NumericKeyFilter& keys,
                       QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    setupUi(this);
    // The nine scheme buttons: rows of one, two, three spans; columns without cantilever,
    // with the left one, with both. The group knows each by its scheme number.
    m_schemeButtons = {sb1, sb1l, sb1lr, sb2, sb2l, sb2lr, sb3, sb3l, sb3lr};
    m_schemeGroup = new QButtonGroup(this);
    m_schemeGroup->setExclusive(true);
    for (int s = 1; s <= kSimpleSchemeCount; ++s) {
        QToolButton* b = m_schemeButtons[static_cast<std::size_t>(s - 1)];
        m_schemeGroup->addButton(b, s);
        b->installEventFilter(this);
    }
    showSchemePictures();
    keepOneSchemeTabStop();

    m_lengths = {leConsoleLeft, leProlet1, leProlet2, leProlet3, leConsoleRight};
    m_lengthCaptions = {leConsoleLeftLabel, leProlet1Label, leProlet2Label, leProlet3Label,
                        leConsoleRightLabel};
    for (QLineEdit* field : m_lengths)
        keys.install(field);
    for (QLineEdit* field : {leHeight, leAngle, leNagr, leBeamStep})
        keys.install(field);
    // The fields a scheme does not use start disabled (sb1 is down).
    const std::array<bool, 5> on = SimpleEnabledFields(1);
    for (std::size_t i = 0; i < 5; ++i)
        setLengthEnabled(i, on[i]);

    Label24->setText(QString::fromUtf8(kBeamLengthCaption));
    // half as large again as the face the page starts with (a form keeps whole points only)
    QFont large = Label24->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    Label24->setFont(large);
    // the check's bending line goes right under the scheme buttons, shown with a check only
    m_linePicture = new PictureBox(QSize(kSimpleLineWidth, kSimpleLineHeight), this);
    m_linePicture->setObjectName(QStringLiteral("ImageLine"));
    m_linePicture->setFixedSize(kSimpleLineWidth, kSimpleLineHeight);
    m_linePicture->setVisible(false);
    m_linePicture->setDrawing([this](Canvas& canvas) { drawCheckedLine(canvas); });
    vboxLayout->insertWidget(1, m_linePicture);
    // room for both reaction lines from the start, so the length line never moves
    labR->setMinimumHeight(2 * labR->fontMetrics().lineSpacing());
    connectHandlers();
    pressedByEnter({bSav, Button3});
}

void SimplePage::connectHandlers() {
    for (int s = 1; s <= kSimpleSchemeCount; ++s) {
        connect(m_schemeButtons[static_cast<std::size_t>(s - 1)], &QAbstractButton::clicked, this,
                [this, s] { schemeClick(s); });
    }
    connect(m_schemeGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            keepOneSchemeTabStop();
    });
    // Every edit (and every code write of a different text) is a change.
    for (QLineEdit* field : m_lengths)
        connect(field, &QLineEdit::textChanged, this, &SimplePage::leConsoleLeftChange);
    connect(leHeight, &QLineEdit::textChanged, this, &SimplePage::leHeightChange);
    connect(leAngle, &QLineEdit::textChanged, this, &SimplePage::leAngleChange);
    connect(leNagr, &QLineEdit::textChanged, this, &SimplePage::leNagrChange);
    connect(leBeamStep, &QLineEdit::textChanged, this, &SimplePage::leNagrChange);
    // A radio button's click is its becoming checked, by the user or by code.
    connect(rbH, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbHClick();
    });
    connect(rbAngle, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbAngleClick();
    });
    connect(bSav, &QPushButton::clicked, this, &SimplePage::bSavClick);
    connect(Button3, &QPushButton::clicked, this, &SimplePage::Button3Click);
}

void SimplePage::keepOneSchemeTabStop() {
    for (QToolButton* b : m_schemeButtons)
        b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void SimplePage::showSchemePictures() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_schemePicturesRatio)
        return;
    m_schemePicturesRatio = ratio;
    for (int s = 1; s <= kSimpleSchemeCount; ++s) {
        m_schemeButtons[static_cast<std::size_t>(s - 1)]->setIcon(
            QPixmap::fromImage(schemePicture(s, ratio)));
    }
}

bool SimplePage::event(QEvent* event) {
    if (isPixelRatioChange(event) || event->type() == QEvent::Show)
        showSchemePictures();
    return QWidget::event(event);
}

int SimplePage::schemeInDirection(int scheme, int key) {
    // rows of one, two, three spans; columns without cantilever, left, both
    const int row = (scheme - 1) / 3;
    const int column = (scheme - 1) % 3;
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? scheme - 1 : 0;
    case Qt::Key_Right:
        return column < 2 ? scheme + 1 : 0;
    case Qt::Key_Up:
        return row > 0 ? scheme - 3 : 0;
    case Qt::Key_Down:
        return row < 2 ? scheme + 3 : 0;
    default:
        return 0;
    }
}

bool SimplePage::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    const int scheme = button ? m_schemeGroup->id(button) : -1;
    if (scheme < 1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    const bool arrow = schemeInDirection(5, key->key()) > 0; // the middle has all four
    if (!arrow || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier))
        return QWidget::eventFilter(watched, event);
    // An arrow chooses the neighbour, with Ctrl it only moves the focus there (Space or Enter
    // then chooses); at the grid's edge the focus stays.
    if (const int next = schemeInDirection(scheme, key->key())) {
        QToolButton* target = m_schemeButtons[static_cast<std::size_t>(next - 1)];
        if (modifiers == Qt::NoModifier)
            target->click(); // chosen as a click chooses it
        target->setFocus(Qt::TabFocusReason);
    }
    return true;
}

SimplePageTexts SimplePage::pageTexts() const {
    SimplePageTexts t;
    t.scheme = m_schemeGroup->checkedId();
    for (std::size_t i = 0; i < 5; ++i) {
        t.lengths[i] = m_lengths[i]->text().toStdString();
        t.enabled[i] = m_lengths[i]->isEnabledTo(this);
    }
    t.height = leHeight->text().toStdString();
    t.angle = leAngle->text().toStdString();
    t.heightFixed = rbH->isChecked();
    t.load = leNagr->text().toStdString();
    t.beamStep = leBeamStep->text().toStdString();
    t.decimalSeparator = userDecimalSeparator();
    return t;
}

void SimplePage::writeText(QLineEdit* field, const std::string& utf8) {
    // QLineEdit raises textChanged only when the text differs, as the page expects.
    field->setText(QString::fromStdString(utf8));
}

void SimplePage::setLengthEnabled(std::size_t field, bool on) {
    m_lengths[field]->setEnabled(on);
    m_lengthCaptions[field]->setEnabled(on); // the caption greys out with its field
}

void SimplePage::schemeClick(int scheme) {
    const std::array<bool, 5> on = SimpleEnabledFields(scheme);
    for (SimpleLength f : {slConsoleLeft, slProlet2, slProlet3, slConsoleRight})
        setLengthEnabled(f, on[f]);
    ShowBeamLength();
    SolveSimpleScheme();
}

void SimplePage::leConsoleLeftChange() {
    if (rbH->isChecked())
        AngleFromHeight();
    else
        HeightFromAngle();
    ShowBeamLength();
    SolveSimpleScheme();
}

void SimplePage::leHeightChange() {
    if (rbH->isChecked())
        AngleFromHeight();
    ShowBeamLength();
}

void SimplePage::leAngleChange() {
    if (rbAngle->isChecked())
        HeightFromAngle();
    ShowBeamLength();
    SolveSimpleScheme();
}

void SimplePage::rbHClick() {
    AngleFromHeight();
}

void SimplePage::rbAngleClick() {
    HeightFromAngle();
}

void SimplePage::leNagrChange() {
    SolveSimpleScheme();
}

void SimplePage::AngleFromHeight() {
    if (auto angle = plankora::AngleFromHeight(pageTexts()))
        writeText(leAngle, *angle);
}

void SimplePage::HeightFromAngle() {
    if (auto height = plankora::HeightFromAngle(pageTexts()))
        writeText(leHeight, *height);
}

void SimplePage::ShowBeamLength() {
    const SimplePageTexts texts = pageTexts();
    Label24->setText(QString::fromStdString(plankora::ShowBeamLength(texts)));
    // an angle out of range is said in red where the length would stand
    QPalette colours = palette();
    if (!CheckSimpleAngle(texts))
        colours.setColor(QPalette::WindowText, Qt::red);
    Label24->setPalette(colours);
}

void SimplePage::SolveSimpleScheme() {
    const SimplePageTexts texts = pageTexts();
    m_solved = plankora::SolveSimpleScheme(texts);
    const SimpleSolution& s = m_solved;
    // Whatever is shown and checked belongs to the fields as they stand: a run that ends
    // without a solution (empty, wrong or refused inputs; silently, as before) leaves no
    // numbers of an earlier scheme behind, so a design check asks for a scheme instead.
    m_state.ProletsSimple = s.prolets;
    m_state.NodeKindsSimple = s.nodeKinds;
    m_state.CosAlphaSimple = s.cosAlpha;
    m_state.storeMaxima(s.MaxM, s.MaxQ);
    m_state.SimpleRefusal = s.outcome == SimpleOutcome::Refused ? s.labM : std::string();
    labM->setText(QString::fromStdString(s.labM));
    labQ->setText(QString::fromStdString(s.labQ));
    showReactions(s);
    // a run over the same texts (a scheme button pressed again) changes nothing
    if (!(texts == m_solvedTexts)) {
        m_solvedTexts = texts;
        emit schemeEdited();
    }
}

void SimplePage::showReactions(const SimpleSolution& s) {
    const std::vector<std::string> lines = SimpleReactionLines(s, userDecimalSeparator());
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    labR->setText(texts.join(u'\n'));
}

void SimplePage::bSavClick() {
    const SimplePageTexts texts = pageTexts();
    const QString path = askSchemeFileToSave(m_dialogs, QString::fromUtf8(kSimpleSchemeFileName));
    if (path.isEmpty())
        return;
    Status saved = SaveSimpleSchemeFile(QFile::encodeName(path).toStdString(), texts);
    if (!saved)
        m_dialogs.error(QString::fromStdString(saved.error().message));
}

void SimplePage::Button3Click() {
    const QString path = askSchemeFileToOpen(m_dialogs);
    if (!path.isEmpty())
        loadSchemeFile(path);
}

void SimplePage::loadSchemeFile(const QString& path) {
    // The whole file is checked first: a file that fails changes nothing on the page.
    auto file = LoadSimpleSchemeFile(QFile::encodeName(path).toStdString(), userDecimalSeparator());
    if (!file) {
        m_dialogs.message(loadFailedText());
        return;
    }
    const SimplePageTexts& f = *file;
    // Every line goes through the controls as the user's own change would, in file order:
    // the scheme button and the enabled states raise nothing, a text raises its field's
    // change handling when it differs, the radio button its click when it becomes checked.
    if (f.scheme >= 1 && f.scheme <= kSimpleSchemeCount)
        m_schemeButtons[static_cast<std::size_t>(f.scheme - 1)]->setChecked(true);
    for (std::size_t i = 0; i < 5; ++i)
        setLengthEnabled(i, f.enabled[i]);
    for (std::size_t i = 0; i < 5; ++i)
        writeText(m_lengths[i], f.lengths[i]);
    writeText(leHeight, f.height);
    writeText(leAngle, f.angle);
    if (f.heightFixed)
        rbH->setChecked(true);
    else
        rbAngle->setChecked(true);
    writeText(leNagr, f.load);
    writeText(leBeamStep, f.beamStep);
}

void SimplePage::showCheckedLine() {
    const DeflectionLine* line = m_state.currentLine(CheckedScheme::simple);
    m_linePicture->setVisible(line != nullptr);
    if (line)
        m_linePicture->redraw();
}

void SimplePage::drawCheckedLine(Canvas& canvas) const {
    canvas.image().fill(kFaceColour);
    const DeflectionLine* line = m_state.currentLine(CheckedScheme::simple);
    if (!line)
        return;
    BendingLineBand band;
    band.left = 20;
    band.right = kSimpleLineWidth - 20;
    band.captionRow = 0;
    band.axis = 48;
    band.ordinate = 28;
    band.length = BeamLength(m_solved.prolets);
    DrawBendingLine(canvas, *line, band, m_solvedTexts.decimalSeparator);
}

} // namespace plankora::ui
