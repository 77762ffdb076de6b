/*
 * Keeps the CardView of the card screen for the line in m_currentLine and changes it on request.
 * Each show method parses the line into a card, fills the side texts, raises the card's counters
 * in ShownCards when asked, copies text by the clipboard mode and rebuilds the indicator. Every
 * public mutator opens a Change guard, and nested calls such as ShowQ into ShowT and DoIndicator
 * share one depth counter. So changed is emitted once, by the outermost guard, and only if the
 * view differs from its snapshot on entry. The question is mirrored when the right-to-left box is
 * both shown and ticked.
 */
#include "engine/CardDisplay.h"

#include "cards/CardLine.h"
#include "cards/PhoneticTable.h"
#include "engine/AutomaticMode.h"
#include "engine/EnginePorts.h"
#include "engine/SettingChoices.h"
#include "engine/ShownCards.h"
#include "settings/SettingsRecord.h"

namespace {

QString numberOrEmpty(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

QString doneMark(bool done)
{
    return done ? QStringLiteral("*") : QString();
}

// The modes that copy the question when it is shown, and the answer when it is shown.
bool questionToClipboard(ClipboardMode mode)
{
    return mode == ClipboardMode::Question || mode == ClipboardMode::QuestionAlways ||
           mode == ClipboardMode::QuestionAndAnswer;
}

bool answerToClipboard(ClipboardMode mode)
{
    return mode == ClipboardMode::Answer || mode == ClipboardMode::QuestionAndAnswer;
}

const QString IndicatorGap = QStringLiteral("     ");

} // namespace

QString MirrorText(QStringView s)
{
    QString mirrored;
    mirrored.reserve(s.size());
    // Walks back from the end; a low surrogate after a high one is taken as a pair and appended in
    // its own order, so "ab" gives "ba" and a pair stays high then low.
    for (qsizetype i = s.size(); i > 0;) {
        qsizetype length = 1;
        if (i >= 2 && s[i - 1].isLowSurrogate() && s[i - 2].isHighSurrogate())
            length = 2;
        i -= length;
        mirrored += s.mid(i, length);
    }
    return mirrored;
}

// Collects the changes of one call, so the view signals once, and only when it changed.
class CardDisplay::Change
{
public:
    explicit Change(CardDisplay& display) : m_display(display)
    {
        // Only the outermost guard takes the snapshot, so nested changes are compared against the
        // view as it was before the whole call.
        if (m_display.m_changeDepth++ == 0)
            m_display.m_viewBefore = m_display.m_view;
    }
    ~Change()
    {
        // m_currentLine is not part of the view: a call that changes only the line sends nothing.
        if (--m_display.m_changeDepth == 0 && m_display.m_view != m_display.m_viewBefore)
            emit m_display.changed();
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    CardDisplay& m_display;
};

CardDisplay::CardDisplay(const DataRecord& record, ShownCards& shownCards,
                         const PhoneticTable& phonetic, Clipboard& clipboard,
                         const AutomaticMode& automatic, QObject* parent)
    : QObject(parent), m_record(record), m_shownCards(shownCards), m_phonetic(phonetic),
      m_clipboard(clipboard), m_automatic(automatic)
{
    m_view.indicatorColor = DimIndicatorColor;
    updateCheckBoxes();
}

void CardDisplay::restore(const QString& line, const CardView& view)
{
    Change change(*this);
    m_currentLine = line;
    m_view = view;
}

void CardDisplay::ShowQ(bool AndCount)
{
    Change change(*this);
    const TVocabula card = LineToVocabula(m_currentLine);
    m_view.TextQuestion = displayedQuestion(card.Q);
    if (settings().ShowPhonetic)
        ShowT();
    else
        m_view.TextPhonetic.clear();
    if (AndCount) {
        // A line with no entry in ShownCards is shown but not counted.
        if (TVocabula* entry = m_shownCards.find(m_currentLine)) {
            ++entry->YesQ;
            ++entry->ShownQ;
        }
    }
    if (questionToClipboard(clipboardModeOf(settings())))
        copyIfDifferent(m_view.TextQuestion);
    DoIndicator();
}

void CardDisplay::ShowA(bool AndCount)
{
    Change change(*this);
    const TVocabula card = LineToVocabula(m_currentLine);
    m_view.TextAnswer = card.A;
    // The phonetic line belongs to the question, so it stays while the question is on display.
    if (!questionShown())
        m_view.TextPhonetic.clear();
    if (AndCount) {
        if (TVocabula* entry = m_shownCards.find(m_currentLine)) {
            ++entry->YesA;
            ++entry->ShownA;
        }
    }
    const ClipboardMode mode = clipboardModeOf(settings());
    // QuestionAlways copies the card's question, unmirrored, even when the answer is the side
    // being shown.
    if (mode == ClipboardMode::QuestionAlways)
        copyIfDifferent(card.Q);
    else if (answerToClipboard(mode))
        copyIfDifferent(m_view.TextAnswer);
    DoIndicator();
}

void CardDisplay::ShowQA(bool AndCount)
{
    Change change(*this);
    const TVocabula card = LineToVocabula(m_currentLine);
    m_view.TextAnswer = card.A;
    m_view.TextQuestion = displayedQuestion(card.Q);
    if (settings().ShowPhonetic)
        ShowT();
    else
        m_view.TextPhonetic.clear();
    if (AndCount) {
        if (TVocabula* entry = m_shownCards.find(m_currentLine))
            ++entry->ShownQA;
    }
    // Both sides are new on screen: the clipboard is written without comparing.
    const ClipboardMode mode = clipboardModeOf(settings());
    // The question copied here is the card's own text, not the mirrored one that ShowQ copies.
    if (questionToClipboard(mode))
        m_clipboard.TextToClipboard(card.Q);
    else if (mode == ClipboardMode::Answer)
        m_clipboard.TextToClipboard(card.A);
    DoIndicator();
}

void CardDisplay::ShowT()
{
    Change change(*this);
    // Cleared first, so a card without phonetic text never keeps that of the card before.
    m_view.TextPhonetic.clear();
    if (!settings().ShowPhonetic)
        return;
    const TVocabula card = LineToVocabula(m_currentLine);
    // The card's own phonetic text wins; the table lookup by question is only the fallback under
    // TakeFromDict.
    if (!card.T.isEmpty())
        m_view.TextPhonetic = card.T;
    else if (settings().TakeFromDict)
        m_view.TextPhonetic = m_phonetic.lookup(card.Q);
}

void CardDisplay::DoIndicator()
{
    Change change(*this);
    const TVocabula card = m_shownCards.MyVocabula(m_currentLine);
    // Hidden when the record switches indicators off or when neither side is on display.
    m_view.indicatorVisible = m_record.ShowIndicators && !nothingShown();
    m_view.indicatorColor =
        currentView(m_record).WhiteIndicator ? LightIndicatorColor : DimIndicatorColor;

    // A fresh counts value, so its form starts as Manual and only the branches below change it.
    m_view.counts = {.rememberedQ = card.YesQ,
                     .shownQ = card.ShownQ,
                     .learntQ = card.DoneQ,
                     .rememberedA = card.YesA,
                     .shownA = card.ShownA,
                     .learntA = card.DoneA,
                     .shownTogether = card.ShownQA};
    if (orderOf(settings()) == SideOrder::Simultaneously) {
        m_view.counts.form = IndicatorCounts::Form::Together;
        // Only the double shows, empty while that count is zero.
        m_view.TextIndicator = numberOrEmpty(card.ShownQA);
        return;
    }
    if (m_automatic.isOn())
        m_view.counts.form = IndicatorCounts::Form::Automatic;
    QString left;
    QString right;
    if (m_automatic.isOn()) {
        // In automatic mode a card never shown gives empty halves, so the text is the gap alone.
        if (card.ShownQ + card.ShownA != 0) {
            left = QString::number(card.ShownQ) + doneMark(card.DoneQ);
            right = QString::number(card.ShownA) + doneMark(card.DoneA);
        }
    } else {
        // For example YesQ 2, ShownQ 5 and DoneQ true give "2 (5)*" on the left.
        left = QStringLiteral("%1 (%2)").arg(card.YesQ).arg(card.ShownQ) + doneMark(card.DoneQ);
        right = QStringLiteral("%1 (%2)").arg(card.YesA).arg(card.ShownA) + doneMark(card.DoneA);
    }
    m_view.TextIndicator = left + IndicatorGap + right;
}

void CardDisplay::ClearAll()
{
    Change change(*this);
    m_view.TextQuestion.clear();
    m_view.TextAnswer.clear();
    m_view.TextPhonetic.clear();
    // With nothing on display the indicator hides.
    DoIndicator();
}

void CardDisplay::clearQuestion()
{
    Change change(*this);
    // Only the text: the indicator is not rebuilt here.
    m_view.TextQuestion.clear();
}

void CardDisplay::clearAnswer()
{
    Change change(*this);
    m_view.TextAnswer.clear();
}

void CardDisplay::revealAnswer()
{
    Change change(*this);
    // No show is counted: the hidden side is added and only the answer clipboard rule applies.
    m_view.TextAnswer = LineToVocabula(m_currentLine).A;
    if (answerToClipboard(clipboardModeOf(settings())))
        copyIfDifferent(m_view.TextAnswer);
    DoIndicator();
}

void CardDisplay::revealQuestion()
{
    Change change(*this);
    m_view.TextQuestion = displayedQuestion(LineToVocabula(m_currentLine).Q);
    if (settings().ShowPhonetic)
        ShowT();
    else
        m_view.TextPhonetic.clear();
    if (questionToClipboard(clipboardModeOf(settings())))
        copyIfDifferent(m_view.TextQuestion);
    DoIndicator();
}

void CardDisplay::updateCheckBoxes()
{
    Change change(*this);
    m_view.rightToLeftVisible = m_record.ShowRightToLeftCheckBox;
    m_view.rightToLeftTicked = m_record.RightToLeftTicked;
    m_view.phoneticVisible = m_record.ShowPhoneticCheckBox;
    m_view.phoneticTicked = settings().ShowPhonetic;
}

const TSettings& CardDisplay::settings() const
{
    return currentSettings(m_record);
}

bool CardDisplay::mirrored() const
{
    // A ticked box that is hidden does not mirror.
    return m_record.RightToLeftTicked && m_record.ShowRightToLeftCheckBox;
}

QString CardDisplay::displayedQuestion(const QString& question) const
{
    return mirrored() ? MirrorText(question) : question;
}

void CardDisplay::copyIfDifferent(const QString& text)
{
    // Reading first means the clipboard is written only when its text would change.
    if (m_clipboard.TextFromClipboard() != text)
        m_clipboard.TextToClipboard(text);
}
