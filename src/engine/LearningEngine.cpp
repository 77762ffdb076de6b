#include "engine/LearningEngine.h"

#include "cards/CardLine.h"
#include "cards/DictionaryOperations.h"
#include "cards/DictionaryStore.h"
#include "engine/DictionaryLines.h"
#include "engine/LearntTest.h"
#include "engine/SettingChoices.h"
#include "engine/SideRule.h"
#include "settings/SettingsRecord.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

// How often MyNext draws before it gives up looking for a line other than the card on screen.
constexpr int DrawAttempts = 100;

} // namespace

LearningEngine::LearningEngine(DataRecord& record, DictionaryStore& store,
                               const PhoneticTable& phonetic, const EnginePorts& ports,
                               QObject* parent)
    : QObject(parent), m_record(record), m_store(store), m_ports(ports),
      m_display(record, m_shownCards, phonetic, ports.clipboard, m_automatic)
{
    connect(&m_automatic, &AutomaticMode::tick, this, &LearningEngine::tmMainTimer);
}

void LearningEngine::MyNext(bool TakeFirstLine)
{
    if (m_pausing)
        return;
    if (m_store.MyDictPath.isEmpty()) {
        askForDictionary();
        return;
    }
    m_ports.screens.hideActions();
    CheckAndSend();
    if (!isAutomatic() && settings().DelayOfHint > 0)
        showHint();
    if (m_display.bothShown()) {
        // A fully revealed card leaves the screen, and the next one comes in the same step.
        m_display.ClearAll();
        MyNext(TakeFirstLine);
        return;
    }
    if (isAutomatic() && !m_display.nothingShown()) {
        Remind0();
        return;
    }

    const StringList& dict = m_store.MyDictSL;
    // The learnt test has said that the open dictionary has no cards, which is all there is to
    // say; an automatic run stops, so that its ticks do not say it again and again.
    if (dict.isEmpty()) {
        setAutomatic(false);
        return;
    }
    m_fate = CardFate::Learning;
    if (TakeFirstLine) {
        setCurrentLine(dict.at(0));
    } else {
        const int window = int(std::clamp<qsizetype>(settings().NumberOfCards, 1, dict.count()));
        for (int attempt = 0; attempt < DrawAttempts; ++attempt) {
            const QString& line = dict.at(randomIndex(m_ports.random, window));
            if (line != CurrentLine()) {
                setCurrentLine(line);
                break;
            }
        }
    }
    m_shownCards.findOrAdd(CurrentLine());
    emit cardDrawn();

    if (orderOf(settings()) == SideOrder::Simultaneously) {
        m_askedSide = AskedSide::None;
        m_display.ShowQA(true);
        return;
    }
    askSide();
}

void LearningEngine::Next0()
{
    MyNext(false);
}

void LearningEngine::Remind0()
{
    if (m_pausing)
        return;
    m_ports.screens.hideActions();
    if (m_display.bothShown() || m_display.nothingShown()) {
        Next0();
        return;
    }
    TVocabula* entry = ActualEntry();
    if (m_display.questionShown()) {
        if (entry)
            entry->YesQ = 0;
        m_display.revealAnswer();
    } else {
        if (entry)
            entry->YesA = 0;
        m_display.revealQuestion();
    }
}

void LearningEngine::Learnt0()
{
    if (m_pausing)
        return;
    if (m_display.nothingShown()) {
        Next0();
        return;
    }
    m_ports.screens.hideActions();
    if (m_ports.input.waitAfterZoomRunning())
        return;
    m_ports.input.restartGesture();
    // A card is counted learnt once: in automatic mode a card that the learnt test has counted,
    // or that was thrown out, stays on screen with its other side revealed, and a Learnt on it
    // only goes on.
    if (m_fate != CardFate::Learning) {
        Next0();
        return;
    }
    const qsizetype index = indexOfCardOnScreen();
    if (index < 0) {
        tellNotInDictionary();
        return;
    }
    const QString line = m_store.MyDictSL.at(index);
    m_store.LearntSL.append(line);
    setLearntNumber(m_store.LearntNumber + 1);
    emit learntCounted(1);
    emit lineLearnt(line);
    throwOut(index, Removal::Kind::Learnt);
}

void LearningEngine::SideLearnt0()
{
    if (m_pausing)
        return;
    m_ports.screens.hideActions();
    if (m_ports.input.waitAfterZoomRunning())
        return;
    m_ports.input.restartGesture();
    if (m_display.nothingShown()) {
        Next0();
        return;
    }
    if (orderOf(settings()) == SideOrder::Simultaneously) {
        Learnt0();
        return;
    }
    TVocabula* entry = ActualEntry();
    if (!entry)
        return;
    bool questionSide = m_display.questionShown();
    if (m_display.bothShown())
        questionSide = m_askedSide == AskedSide::Question;
    if (questionSide)
        entry->DoneQ = true;
    else
        entry->DoneA = true;
    Next0();
}

void LearningEngine::Delete0()
{
    if (m_pausing)
        return;
    m_ports.screens.hideActions();
    if (m_display.nothingShown()) {
        Next0();
        return;
    }
    if (m_ports.input.waitAfterZoomRunning())
        return;
    if (m_fate == CardFate::ThrownOut) {
        Next0();
        return;
    }
    const qsizetype index = indexOfCardOnScreen();
    if (index < 0) {
        tellNotInDictionary();
        return;
    }
    throwOut(index, Removal::Kind::Deleted);
}

void LearningEngine::Say0()
{
    if (m_pausing)
        return;
    m_ports.screens.hideActions();
    // The card's own sides: the screen may show the question mirrored.
    const TVocabula card = LineToVocabula(CurrentLine());
    QString text;
    if (m_display.questionShown())
        text = card.Q;
    else if (m_display.answerShown())
        text = card.A;
    if (!text.isEmpty())
        m_ports.speech.say(text, speechLanguageOf(text));
}

// The card on screen in the open dictionary: its own line, or the line that Swap made of it
// since it was drawn; -1 when the dictionary holds neither.
qsizetype LearningEngine::indexOfCardOnScreen() const
{
    const qsizetype index = DictionaryLines::indexOfExactLine(m_store.MyDictSL, CurrentLine());
    if (index >= 0)
        return index;
    return DictionaryLines::indexOfExactLine(m_store.MyDictSL, SwappedLine(CurrentLine()));
}

// Learnt or Delete on a card that the open dictionary does not hold (it came from another
// dictionary): nothing is taken out, the learner is told so, and the next card comes.
void LearningEngine::tellNotInDictionary()
{
    m_ports.messages.MyMessage(m_ports.messages.text(Message::CardNotInDictionary));
    Next0();
}

void LearningEngine::throwOut(qsizetype index, Removal::Kind kind)
{
    m_ports.input.restartGesture();
    const QString line = m_store.MyDictSL.at(index);
    DictionaryLines::removeLine(m_store.MyDictSL, index);
    const bool counted = kind == Removal::Kind::Learnt;
    recordRemoval({kind, m_store.MyDictPath, line, index, QString(), counted});
    m_fate = CardFate::ThrownOut;
    m_shownCards.remove(CurrentLine());
    if (settings().Vibration)
        m_ports.sound.Vibrate(m_store.paths().SoundPath);
    m_ports.screens.hideActions();
    Next0();
}

const QString& LearningEngine::dictionaryPath() const
{
    return m_store.MyDictPath;
}

void LearningEngine::recordRemoval(Removal removal)
{
    m_removals.record(removal);
    emit cardRemoved(removal);
}

LearningEngine::UndoResult LearningEngine::Undo0(Removal& removal)
{
    if (!m_removals.takeLast(m_store.MyDictPath, removal)) {
        const Removal* elsewhere = m_removals.latestElsewhere(m_store.MyDictPath);
        if (!elsewhere)
            return UndoResult::NothingToUndo;
        removal = *elsewhere;
        return UndoResult::OtherDictionary;
    }
    putBack(removal, m_store.MyDictSL);
    if (removal.counted) {
        m_store.takeBackLearnt(removal.line);
        setLearntNumber(qMax(0, m_store.LearntNumber - 1));
        emit learntCounted(-1);
        emit learningTakenBack(removal.line);
    }
    return UndoResult::BroughtBack;
}

void LearningEngine::setAutomatic(bool on)
{
    if (m_pausing || on == isAutomatic())
        return;
    if (on && !mayChange()) {
        emit automaticChanged(false);
        return;
    }
    m_automatic.setOn(on, settings());
    emit automaticChanged(on);
    // The first tick at once; without a card to show it switches the mode off again.
    if (on)
        Next0();
    m_display.DoIndicator();
}

void LearningEngine::tmMainTimer()
{
    if (!isAutomatic())
        return;
    if (!mayChange()) {
        setAutomatic(false);
        return;
    }
    m_automatic.followInterval(settings());
    Next0();
}

bool LearningEngine::mayChange() const
{
    return !m_changeGate || m_changeGate();
}

void LearningEngine::btLearntNumberClick()
{
    if (!m_learntNumberClick.click())
        return;
    setLearntNumber(0);
    if (!m_store.MyDictPath.isEmpty())
        m_store.forgetProgress();
}

void LearningEngine::btIndicatorColorClick()
{
    if (!m_indicatorColorClick.click())
        return;
    TView& look = currentView(m_record);
    look.WhiteIndicator = !look.WhiteIndicator;
    m_display.DoIndicator();
}

void LearningEngine::setRightToLeftTicked(bool ticked)
{
    m_record.RightToLeftTicked = ticked;
    m_display.updateCheckBoxes();
    if (m_display.questionShown())
        m_display.ShowQ(false);
}

void LearningEngine::setPhoneticTicked(bool ticked)
{
    currentSettings(m_record).ShowPhonetic = ticked;
    m_display.updateCheckBoxes();
    m_display.ShowT();
}

void LearningEngine::SwitchesChanged()
{
    m_display.updateCheckBoxes();
    if (m_display.questionShown())
        m_display.ShowQ(false);
    m_display.ShowT();
    m_display.DoIndicator();
}

void LearningEngine::SettingsChanged()
{
    m_display.updateCheckBoxes();
    m_automatic.followInterval(settings());
    // The phonetic line of the card on screen follows "Show phonetic" of the mode at once.
    if (!m_display.nothingShown())
        m_display.ShowT();
    m_display.DoIndicator();
}

const TSettings& LearningEngine::settings() const
{
    return currentSettings(m_record);
}

// The learnt test on the card leaving the screen: a learnt card's line moves to the end of the
// dictionary, out of the working window, and joins the learnt lines.
void LearningEngine::CheckAndSend()
{
    StringList& dict = m_store.MyDictSL;
    if (dict.isEmpty()) {
        m_display.ClearAll();
        m_ports.messages.MyMessage(m_ports.messages.text(Message::NoWordsInDictionary));
    }
    // Only a card that was shown and is still counted can be learnt: an empty CurrentLine, or a
    // card whose entry a learnt move or a removal has just taken, never counts, whatever the
    // thresholds.
    const TVocabula* entry = CurrentLine().isEmpty() ? nullptr : ActualEntry();
    if (!entry || !IsLearnt(*entry, settings(), isAutomatic()))
        return;

    const QString line = CurrentLine();
    const qsizetype index = DictionaryLines::indexOfExactLine(dict, line);
    // A card left on screen from a dictionary no longer open is not counted in this one; its
    // entry keeps its counters for when that dictionary comes back.
    if (index < 0)
        return;
    setLearntNumber(m_store.LearntNumber + 1);
    DictionaryLines::moveToEnd(dict, index);
    m_fate = CardFate::CountedLearnt;
    m_shownCards.remove(line);
    m_store.LearntSL.append(line);
    emit learntCounted(1);
    emit lineLearnt(line);
    if (settings().Vibration)
        m_ports.sound.Vibrate(m_store.paths().SoundPath);
}

// Shows the hidden side of a half-shown card for DelayOfHint, without counting anything.
void LearningEngine::showHint()
{
    if (m_display.answerShown() && !m_display.questionShown())
        m_display.ShowQ(false);
    else if (m_display.questionShown() && !m_display.answerShown())
        m_display.ShowA(false);
    else
        return;
    m_pausing = true;
    const auto resume = qScopeGuard([this] { m_pausing = false; });
    m_ports.hintPause.pause(settings().DelayOfHint);
}

void LearningEngine::askSide()
{
    const TVocabula card = MyVocabula();
    const bool automatic = isAutomatic();
    const bool question = automatic ? AskQuestionAutomatically(card, settings(), m_ports.random)
                                    : AskQuestionManually(card, settings(), m_ports.random);
    if (!automatic) {
        // A side left on display by the card before is replaced, not kept.
        if (question)
            m_display.clearAnswer();
        else
            m_display.clearQuestion();
    }
    if (question)
        m_display.ShowQ(true);
    else
        m_display.ShowA(true);
    m_askedSide = question ? AskedSide::Question : AskedSide::Answer;
}

void LearningEngine::setLearntNumber(qint32 number)
{
    m_store.LearntNumber = number;
    // The store's own signal, so the learnt count has one source for the status line.
    emit m_store.learntNumberChanged(number);
}

// No dictionary open: the automatic run stops, as it does whenever the Play tab is left, so that
// its ticks do not pile up message boxes; then the Dictionaries tab, out of full-screen mode so
// that the learner sees it, and the message.
void LearningEngine::askForDictionary()
{
    setAutomatic(false);
    m_ports.screens.showDictionaries();
    m_ports.messages.showModal(m_ports.messages.text(Message::SelectDictionaryToLearn));
}
