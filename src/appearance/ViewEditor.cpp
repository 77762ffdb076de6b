/*
 * Builds the view editor's preview and controls, and keeps three preview texts (question, answer,
 * phonetic), each holding its own size, colour and style bits that applyLook turns into its
 * label's font and palette. TopBottom loads those values and the background from one half of the
 * play screen, then sets the controls to match under signal blockers so that loading does not feed
 * back into the texts. After that, each control's slot changes the texts and restyles them at
 * once, and previewTexts copies the edited half's texts into a TView. setHalf must run before
 * TopBottom, since the shown labels and the text edited by the question/answer controls both
 * follow m_half.
 */
#include "appearance/ViewEditor.h"

#include "appearance/ColorPanel.h"
#include "appearance/PresetTile.h"
#include "appearance/PreviewZoom.h"
#include "settings/SettingsRecord.h"
#include "widgets/ActionList.h"
#include "widgets/CardTextLabel.h"
#include "widgets/TiledPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// A card-text label that shows fixed sample text, read as Latin-1.
QLabel* previewText(const char* name, const char* text, Qt::Alignment alignment, QWidget* parent)
{
    QLabel* label = cardTextLabel(name, alignment, parent);
    label->setText(QString::fromLatin1(text));
    return label;
}

// The bold box shows its letter in bold and the italic box shows it in italics, so each box
// previews its own style.
QCheckBox* styleBox(const char* name, const char* text, bool bold, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setObjectName(QLatin1String(name));
    QFont font = box->font();
    font.setBold(bold);
    font.setItalic(!bold);
    box->setFont(font);
    return box;
}

// Both bars share the editor's size range; QSlider clamps any value outside it.
QSlider* sizeBar(const char* name, QWidget* parent)
{
    auto* bar = new QSlider(Qt::Vertical, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(ViewEditor::MinTextSize, ViewEditor::MaxTextSize);
    return bar;
}

ColorPanel* colourPanel(const char* name, QWidget* parent)
{
    auto* panel = new ColorPanel(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

// A button that executes an operation and carries its caption.
QPushButton* actionButton(ActionList& actions, const char* name, Operation id, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // The caption is set once now and again on every retranslated signal, so it follows the
    // action's text; with button as the context object the connection ends when the button is
    // destroyed.
    const auto caption = [&actions, button, id] { button->setText(actions.action(id)->text()); };
    caption();
    QObject::connect(&actions, &ActionList::retranslated, button, caption);
    QObject::connect(button, &QPushButton::clicked, button,
                     [&actions, id] { actions.execute(id); });
    return button;
}

// Sets or clears one style bit and keeps the others, e.g. styles 0b0101 with flag 0b0001 turned
// off gives 0b0100.
quint8 withStyle(quint8 styles, quint8 flag, bool on)
{
    return on ? quint8(styles | flag) : quint8(styles & ~flag);
}

} // namespace

ViewEditor::ViewEditor(ActionList& actions, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recViewMain"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);

    m_preview = new TiledPanel(this);
    m_preview->setObjectName(QStringLiteral("recView"));
    auto* previewLayout = new QVBoxLayout(m_preview);
    // The question sits at the bottom of its cell and the answer at the top, so the two meet in
    // the middle of the preview.
    m_question.label =
        previewText("TextQuestion2", "Question", Qt::AlignHCenter | Qt::AlignBottom, m_preview);
    m_answer.label =
        previewText("TextAnswer2", "Answer", Qt::AlignHCenter | Qt::AlignTop, m_preview);
    m_phonetic.label =
        previewText("TextPhonetic2", "Phonetic", Qt::AlignRight | Qt::AlignBottom, m_preview);
    // Question and answer share the spare height equally; the phonetic line keeps its natural
    // height.
    previewLayout->addWidget(m_question.label, 1);
    previewLayout->addWidget(m_answer.label, 1);
    previewLayout->addWidget(m_phonetic.label);
    layout->addWidget(m_preview);

    m_zoom = new PreviewZoom(this);
    for (PreviewText* text : {&m_question, &m_answer, &m_phonetic})
        m_zoom->watch(text->label);
    // Each zoom step on any watched label scales the shown texts through TextAnswer2Gesture.
    connect(m_zoom, &PreviewZoom::step, this, &ViewEditor::TextAnswer2Gesture);

    auto* controls = new QHBoxLayout;
    controls->addWidget(buildFontControls());
    controls->addWidget(buildBackgroundControls(actions), 1);
    layout->addLayout(controls, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(actionButton(actions, "btViewOK", Operation::ViewOK, this));
    buttons->addWidget(actionButton(actions, "btViewCancel", Operation::ViewCancel, this));
    layout->addLayout(buttons);

    // Runs last because setHalf shows or hides labels and controls that must already exist; the
    // editor starts on the top half.
    setHalf(ScreenHalf::Top);
    retranslate();
}

QWidget* ViewEditor::buildFontControls()
{
    auto* group = new QWidget(this);
    auto* layout = new QVBoxLayout(group);
    m_fontHeading = new QLabel(group);
    m_fontHeading->setObjectName(QStringLiteral("lbFont"));
    layout->addWidget(m_fontHeading);

    auto* rows = new QHBoxLayout;
    // Stacks a text's bold box, italic box, size bar and colour panel in one column on host; only
    // the size bar stretches.
    const auto fontColumn = [&](QWidget* host, QCheckBox* bold, QCheckBox* italic, QSlider* size,
                                ColorPanel* colour) {
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(bold);
        column->addWidget(italic);
        column->addWidget(size, 1, Qt::AlignHCenter);
        column->addWidget(colour);
    };

    auto* qa = new QWidget(group);
    m_qaBold = styleBox("cbQABold", "B", true, qa);
    m_qaItalic = styleBox("cbQAItalic", "I", false, qa);
    m_qaSize = sizeBar("TrackBarQA", qa);
    m_qaColour = colourPanel("ColorPanelQAFont", qa);
    fontColumn(qa, m_qaBold, m_qaItalic, m_qaSize, m_qaColour);
    rows->addWidget(qa);

    m_phoneticFont = new QWidget(group);
    m_phoneticFont->setObjectName(QStringLiteral("recFontT"));
    m_tBold = styleBox("cbTBold", "B", true, m_phoneticFont);
    m_tItalic = styleBox("cbTItalic", "I", false, m_phoneticFont);
    m_tSize = sizeBar("TrackBarT", m_phoneticFont);
    m_tColour = colourPanel("ColorPanelTFont", m_phoneticFont);
    fontColumn(m_phoneticFont, m_tBold, m_tItalic, m_tSize, m_tColour);
    rows->addWidget(m_phoneticFont);
    layout->addLayout(rows, 1);

    // All four boxes share one slot, which rereads every box, so it does not matter which box
    // toggled.
    for (QCheckBox* box : {m_qaBold, m_qaItalic, m_tBold, m_tItalic})
        connect(box, &QCheckBox::toggled, this, &ViewEditor::cbQABoldChange);
    connect(m_qaSize, &QSlider::valueChanged, this, &ViewEditor::TrackBarQAChange);
    connect(m_tSize, &QSlider::valueChanged, this, &ViewEditor::TrackBarTChange);
    connect(m_qaColour, &ColorPanel::colorChanged, this, &ViewEditor::ColorPanelQAFontChange);
    connect(m_tColour, &ColorPanel::colorChanged, this, &ViewEditor::ColorPanelTFontChange);
    return group;
}

QWidget* ViewEditor::buildBackgroundControls(ActionList& actions)
{
    auto* group = new QWidget(this);
    auto* layout = new QVBoxLayout(group);
    m_backgroundHeading = new QLabel(group);
    m_backgroundHeading->setObjectName(QStringLiteral("lbBackground"));
    layout->addWidget(m_backgroundHeading);

    auto* row = new QHBoxLayout;
    m_backgroundColour = colourPanel("ColorPanelBackground", group);
    row->addWidget(m_backgroundColour);
    row->addWidget(actionButton(actions, "recFromFile", Operation::BackgroundFromFile, group));
    row->addStretch();
    layout->addLayout(row);
    connect(m_backgroundColour, &ColorPanel::colorChanged, this,
            &ViewEditor::ColorPanelBackgroundChange);

    auto* tiles = new QGridLayout;
    // Tiles are numbered from 1 and laid out three to a row: tile 4 lands at row 1, column 0. A
    // pressed tile hands its picture to takePicture.
    for (int tile = 1; tile <= PresetCount; ++tile) {
        auto* presetTile = new PresetTile(tile, group);
        presetTile->setMinimumSize(64, 64);
        connect(presetTile, &PresetTile::pressed, this, &ViewEditor::takePicture);
        tiles->addWidget(presetTile, (tile - 1) / 3, (tile - 1) % 3);
    }
    layout->addLayout(tiles, 1);
    return group;
}

// Only shows or hides; it loads no values, so TopBottom has to follow to fill the preview for the
// new half.
void ViewEditor::setHalf(ScreenHalf half)
{
    m_half = half;
    m_phoneticFont->setVisible(ItsAboutBottom());
    m_answer.label->setVisible(ItsAboutBottom());
    m_phonetic.label->setVisible(ItsAboutBottom());
    m_question.label->setVisible(ItsAboutTop());
}

void ViewEditor::TopBottom(const TiledPanel& halfPanel, const TView& look)
{
    // A picture fill is kept only when the panel really has a picture; otherwise the preview takes
    // the panel's colour.
    if (halfPanel.fill() == TiledPanel::Fill::Picture && !halfPanel.picture().isNull()) {
        m_preview->setPicture(halfPanel.picture());
        m_preview->setFill(TiledPanel::Fill::Picture);
        m_backgroundColour->showColor(
            QColor::fromRgba(ItsAboutTop() ? look.TopColor : look.BottomColor));
    } else {
        m_backgroundColour->showColor(halfPanel.colour());
        // The preview takes the colour as the colour box now holds it, so the two stay equal.
        m_preview->setColour(m_backgroundColour->color());
        m_preview->setFill(TiledPanel::Fill::Colour);
    }

    // All three texts are reset from look, hidden ones too, while keeping their labels.
    m_question = {m_question.label, look.QSize, look.QColor, look.QStyles};
    m_answer = {m_answer.label, look.ASize, look.AColor, look.AStyles};
    m_phonetic = {m_phonetic.label, look.PSize, look.PColor, look.PStyles};
    for (PreviewText* text : {&m_question, &m_answer, &m_phonetic})
        applyLook(*text);

    // The question/answer controls stand for the question on the top half and the answer on the
    // bottom half.
    const PreviewText& qa = ItsAboutTop() ? m_question : m_answer;
    m_qaColour->showColor(QColor::fromRgba(qa.colour));
    m_tColour->showColor(QColor::fromRgba(m_phonetic.colour));
    // Without these blockers each setChecked would run cbQABoldChange, which reads all four boxes
    // while some still show old states and would write those into the texts.
    const QSignalBlocker boldBlocker(m_qaBold);
    const QSignalBlocker italicBlocker(m_qaItalic);
    const QSignalBlocker tBoldBlocker(m_tBold);
    const QSignalBlocker tItalicBlocker(m_tItalic);
    m_qaBold->setChecked(qa.styles & StyleBold);
    m_qaItalic->setChecked(qa.styles & StyleItalic);
    m_tBold->setChecked(m_phonetic.styles & StyleBold);
    m_tItalic->setChecked(m_phonetic.styles & StyleItalic);
    showSizesOnBars();
}

// The bars show the sizes of the shown texts without changing them: a bar cannot show a size
// outside its range, and the text keeps such a size until the bar is moved.
void ViewEditor::showSizesOnBars()
{
    const QSignalBlocker qaBlocker(m_qaSize);
    const QSignalBlocker tBlocker(m_tSize);
    // The blockers keep the bar's rounded or clamped value out of the texts: a size of 150 moves
    // the bar to 140 while the text stays at 150.
    m_qaSize->setValue(qRound((ItsAboutTop() ? m_question : m_answer).size));
    m_tSize->setValue(qRound(m_phonetic.size));
}

void ViewEditor::takePicture(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    m_preview->setPicture(picture);
    m_preview->setFill(TiledPanel::Fill::Picture);
}

void ViewEditor::previewTexts(TView& view) const
{
    // Writes only the fields of the edited half; the other half's fields in view keep what they
    // held.
    if (ItsAboutTop()) {
        view.QSize = m_question.size;
        view.QColor = m_question.colour;
        view.QStyles = m_question.styles;
    } else {
        view.ASize = m_answer.size;
        view.AColor = m_answer.colour;
        view.AStyles = m_answer.styles;
        view.PSize = m_phonetic.size;
        view.PColor = m_phonetic.colour;
        view.PStyles = m_phonetic.styles;
    }
}

void ViewEditor::TextAnswer2Gesture(bool grew)
{
    // Hidden labels are skipped, so only the edited half's texts scale. Sizes are doubles, so
    // repeated steps do not add up rounding errors.
    const double factor = PreviewZoom::factor(grew);
    for (PreviewText* text : {&m_question, &m_answer, &m_phonetic}) {
        if (text->label->isHidden())
            continue;
        text->size *= factor;
        applyLook(*text);
    }
    showSizesOnBars();
    emit zoomed();
}

void ViewEditor::cbQABoldChange()
{
    // Style bits other than bold and italic, such as underline and strike-out, pass through
    // withStyle unchanged.
    PreviewText& qa = ItsAboutTop() ? m_question : m_answer;
    qa.styles = withStyle(qa.styles, StyleBold, m_qaBold->isChecked());
    qa.styles = withStyle(qa.styles, StyleItalic, m_qaItalic->isChecked());
    applyLook(qa);
    m_phonetic.styles = withStyle(m_phonetic.styles, StyleBold, m_tBold->isChecked());
    m_phonetic.styles = withStyle(m_phonetic.styles, StyleItalic, m_tItalic->isChecked());
    applyLook(m_phonetic);
}

void ViewEditor::TrackBarQAChange(int value)
{
    // The bar sets the question and answer sizes together, whichever half is edited; previewTexts
    // later takes only the edited half's.
    for (PreviewText* text : {&m_question, &m_answer}) {
        text->size = value;
        applyLook(*text);
    }
}

void ViewEditor::TrackBarTChange(int value)
{
    m_phonetic.size = value;
    applyLook(m_phonetic);
}

void ViewEditor::ColorPanelQAFontChange(const QColor& colour)
{
    PreviewText& qa = ItsAboutTop() ? m_question : m_answer;
    // rgba() keeps the alpha channel in the stored value, which QColor::fromRgba reads back in
    // applyLook.
    qa.colour = colour.rgba();
    applyLook(qa);
}

void ViewEditor::ColorPanelTFontChange(const QColor& colour)
{
    m_phonetic.colour = colour.rgba();
    applyLook(m_phonetic);
}

void ViewEditor::ColorPanelBackgroundChange(const QColor& colour)
{
    // Picking a colour switches the fill to colour even when a picture was shown.
    m_preview->setColour(colour);
    m_preview->setFill(TiledPanel::Fill::Colour);
}

void ViewEditor::applyLook(PreviewText& text)
{
    QFont font = text.label->font();
    // The pixel size must be positive: a size of 0.4 rounds to 0 and becomes 1.
    font.setPixelSize(qMax(1, qRound(text.size)));
    font.setBold(text.styles & StyleBold);
    font.setItalic(text.styles & StyleItalic);
    font.setUnderline(text.styles & StyleUnderline);
    font.setStrikeOut(text.styles & StyleStrikeOut);
    text.label->setFont(font);
    QPalette palette = text.label->palette();
    // WindowText is the palette role a QLabel draws its text in.
    palette.setColor(QPalette::WindowText, QColor::fromRgba(text.colour));
    text.label->setPalette(palette);
}

// The preview takes a quarter of the editor's height.
void ViewEditor::resizeEvent(QResizeEvent* event)
{
    // Recomputed on each resize, e.g. a height of 600 gives a preview 150 high.
    m_preview->setFixedHeight(height() / 4);
    QWidget::resizeEvent(event);
}

void ViewEditor::changeEvent(QEvent* event)
{
    // LanguageChange arrives when the installed translator changes, and only then are the texts
    // rebuilt.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ViewEditor::retranslate()
{
    m_fontHeading->setText(tr("Font"));
    m_backgroundHeading->setText(tr("Background"));
    // The controls that show a letter or a colour, named for a screen reader.
    m_qaBold->setAccessibleName(tr("Bold"));
    m_qaItalic->setAccessibleName(tr("Italic"));
    m_qaSize->setAccessibleName(tr("Text size"));
    m_qaColour->setAccessibleName(tr("Text colour"));
    m_tBold->setAccessibleName(tr("Transcription: bold"));
    m_tItalic->setAccessibleName(tr("Transcription: italic"));
    m_tSize->setAccessibleName(tr("Transcription: text size"));
    m_tColour->setAccessibleName(tr("Transcription: text colour"));
    m_backgroundColour->setAccessibleName(tr("Background colour"));
}
