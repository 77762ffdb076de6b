/*
 * Builds the help panel: a row of clickable texts over a read-only, touch-scrollable text area,
 * with a second row of texts below, all stacked in one column. Clicks on the texts become the
 * panel's signals or fill the text area, either with a help file read on each showHelp call or
 * with the keys list. Both Back texts hide the panel before they report it. The captions that
 * follow the interface language are set in retranslate, which runs once at construction and again
 * on every LanguageChange event.
 */
#include "shell/HelpScreen.h"

#include "cards/FileError.h"
#include "cards/TextFile.h"
#include "shell/InterfaceLanguage.h"
#include "shell/KeysList.h"
#include "widgets/ClickableText.h"
#include "widgets/FocusFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScroller>
#include <QVBoxLayout>

namespace {

// Every clickable text of the panel is made here, with a pointing-hand cursor and a point size
// that is 14 unless given; the title passes 16.
ClickableText* makeText(const char* name, QWidget* parent, qreal pointSize = 14)
{
    // The parent takes ownership, so the panel deletes the text together with itself.
    auto* text = new ClickableText(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setCursor(Qt::PointingHandCursor);
    text->setPressable(true);
    QFont font = text->font();
    font.setPointSizeF(pointSize);
    text->setFont(font);
    return text;
}

} // namespace

// The members are initialised in the order the header declares them, so each text already exists
// when the body lays it out.
HelpScreen::HelpScreen(QWidget* parent)
    : QWidget(parent), m_title(makeText("TextVocadrill", this, 16)),
      m_back(makeText("TextHelpBack", this)), m_bottomBack(makeText("Text1", this)),
      m_site(makeText("TextHelpSite", this)), m_keys(makeText("TextHelpKeys", this)),
      m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("recHelp"));
    // The panel is drawn over the window's other screens, so it paints its own background instead
    // of letting them show through.
    setAutoFillBackground(true);

    // These two texts are locals: nothing reaches them after the constructor except their signal
    // connections and the tab order.
    ClickableText* english = makeText("TextEn", this);
    ClickableText* russian = makeText("TextRu", this);
    // The switches take their captions from the language constants, and retranslate never touches
    // them, so they read the same in either language.
    english->setText(InterfaceLanguage::English);
    russian->setText(InterfaceLanguage::Russian);
    // Each language is named in itself, whichever is selected.
    english->setAccessibleName(QStringLiteral("English"));
    russian->setAccessibleName(QStringLiteral("Русский"));

    m_memo->setObjectName(QStringLiteral("MemoHelp"));
    m_memo->setReadOnly(true);
    frameFocusOf(*m_memo);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont memoFont = m_memo->font();
    memoFont.setPointSizeF(12);
    m_memo->setFont(memoFont);
    // A touch drag on the text area scrolls it kinetically in place of selecting text.
    QScroller::grabGesture(m_memo->viewport(), QScroller::TouchGesture);

    auto* top = new QHBoxLayout;
    top->addWidget(m_title);
    top->addSpacing(24);
    top->addWidget(english);
    top->addSpacing(12);
    top->addWidget(russian);
    top->addStretch();
    top->addWidget(m_back);

    auto* memo = new QHBoxLayout;
    memo->setContentsMargins(9, 0, 9, 0);
    memo->addWidget(m_memo);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_site);
    bottom->addSpacing(24);
    bottom->addWidget(m_keys);
    bottom->addStretch();
    bottom->addWidget(m_bottomBack);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Stretch 1 gives the text area all spare height, so the two rows of texts keep their natural
    // height.
    layout->addLayout(memo, 1);
    layout->addLayout(bottom);

    // The keys go through it in reading order.
    const QList<QWidget*> readingOrder{m_title, english, russian, m_back,
                                       m_memo,  m_site,  m_keys,  m_bottomBack};
    // Links each widget to the next: eight widgets give seven calls, running from the title to the
    // bottom Back text.
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);

    // The same slot is connected to both clicked and activated, so a text runs one action
    // whichever of the two signals it gives.
    const auto onClick = [this](ClickableText* text, auto slot) {
        connect(text, &ClickableText::clicked, this, slot);
        connect(text, &ClickableText::activated, this, slot);
    };
    onClick(english, [this] { emit languageChosen(InterfaceLanguage::English); });
    onClick(russian, [this] { emit languageChosen(InterfaceLanguage::Russian); });
    onClick(m_title, [this] { emit siteClicked(); });
    onClick(m_site, [this] { emit siteClicked(); });
    onClick(m_keys, [this] { showKeys(); });
    // Unlike the other texts, the Back texts react to released rather than clicked. They hide the
    // panel before emitting backClicked, so listeners find it already hidden.
    for (ClickableText* back : {m_back, m_bottomBack}) {
        const auto goBack = [this] {
            hide();
            emit backClicked();
        };
        connect(back, &ClickableText::released, this, goBack);
        connect(back, &ClickableText::activated, this, goBack);
    }

    // Sets the language-dependent captions before the first LanguageChange event arrives.
    retranslate();
    // The panel starts hidden; showHelp is what brings it up.
    hide();
}

void HelpScreen::setTitle(const QString& title)
{
    m_title->setText(title);
}

// Only the paths are kept here; nothing is read until showHelp runs.
void HelpScreen::setHelpFiles(const QString& russianPath, const QString& englishPath)
{
    m_russianPath = russianPath;
    m_englishPath = englishPath;
}

void HelpScreen::showHelp(bool russian)
{
    // Raising after showing puts the panel above sibling screens that were shown later.
    show();
    raise();
    loadHelp(russian);
}

void HelpScreen::changeEvent(QEvent* event)
{
    // The captions are refreshed before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HelpScreen::retranslate()
{
    m_back->setText(tr("Back"));
    m_bottomBack->setText(tr("Back"));
    m_site->setText(tr("Site"));
    m_keys->setText(tr("Keys"));
    m_memo->setAccessibleName(tr("Help"));
    m_keys->setToolTip(tr("Every key of the window"));
}

void HelpScreen::showKeys()
{
    // Replaces whatever the text area holds; the next showHelp reads the help file again.
    m_memo->setPlainText(keysList());
}

void HelpScreen::loadHelp(bool russian)
{
    // Picks the path by the language flag alone. An unset path is still passed to the reader, and
    // any FileError it throws leads to the note below.
    const QString& path = russian ? m_russianPath : m_englishPath;
    try {
        m_memo->setPlainText(TextFile::readLines(path).join(u'\n'));
    } catch (const FileError& error) {
        // Said in the language of the help that was asked for, like the help text itself.
        const QString note = russian ? QStringLiteral("Файл справки не найден или не читается:")
                                     : QStringLiteral("The help file is missing or unreadable:");
        // The note and the error's own message go on separate lines, in place of the help text.
        m_memo->setPlainText(note + u'\n' + error.message());
    }
}
