/*
 * Shows what a deck will become before anything is written, and collects the learner's choices for
 * it. The constructor fills one field choice per role from the deck's field names and shows the
 * two radio buttons only when more than one deck holds notes. It then calls showCards, which
 * either tallies the deck at once or shows the first lines and starts a DeckTally on a worker
 * thread. Both paths end in counted, which stores the count and skip reasons that retranslate
 * turns into text. dictionariesOf turns a Choice into the dictionaries to make.
 */
#include "dictionaries/DeckPreview.h"

#include "cards/TextImport.h"
#include "decks/DeckCards.h"
#include "dictionaries/DeckTally.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A deck's name as a dictionary's file name: a nested deck "Parent::Child" reads "Parent -
// Child", and characters that no file name may hold become spaces.
QString fileNameOf(const QString& deckName)
{
    QString name = deckName;
    // "::" is replaced before the colon loop below, so "Lang::Verbs" reads "Lang - Verbs"; in the
    // other order each colon would become a space and it would end as "Lang Verbs".
    name.replace(QLatin1String("::"), QLatin1String(" - "));
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u' ';
    // The loop edits the string in place through the reference, and simplified then trims and
    // folds runs of spaces: "a?*b" becomes "a  b" and then "a b". A name made only of such
    // characters comes out empty.
    return name.simplified();
}

// The decks that hold notes, in their order.
QList<int> usedDecks(const Deck& deck)
{
    // There is one flag per deck name. A note whose deck index falls outside deckNames marks
    // nothing, so it puts no deck in the list.
    QList<bool> used(deck.deckNames.size());
    for (const DeckNote& note : deck.notes)
        if (note.deck >= 0 && note.deck < used.size())
            used[note.deck] = true;
    // Decks are listed in index order, each once however many notes it holds.
    QList<int> decks;
    for (qsizetype i = 0; i < used.size(); ++i)
        if (used.at(i))
            decks.append(int(i));
    return decks;
}

} // namespace

// m_import is made from m_buttons and m_decks from m_deck. This works only because the header
// declares m_buttons before m_import and m_deck before m_decks, so reordering those members would
// break it.
DeckPreview::DeckPreview(Deck deck, const QString& sourcePath, QWidget* parent, WorkerHold hold)
    : QDialog(parent), m_deck(std::move(deck)), m_baseName(TextImport::baseName(sourcePath)),
      m_decks(usedDecks(m_deck)), m_summary(new QLabel(this)), m_form(new QFormLayout),
      m_perDeck(new QRadioButton(this)), m_oneForAll(new QRadioButton(this)),
      m_nameLabel(new QLabel(this)), m_name(new QLineEdit(this)), m_cardsTitle(new QLabel(this)),
      m_cards(new QPlainTextEdit(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this)),
      m_import(m_buttons->addButton(QString(), QDialogButtonBox::AcceptRole)),
      m_tally(new DeckTally(this))
{
    // The hold is set before showCards below can start the first tally.
    m_tally->setHold(std::move(hold));
    connect(m_tally, &DeckTally::counted, this, &DeckPreview::counted);
    setObjectName(QStringLiteral("DeckPreview"));
    m_summary->setObjectName(QStringLiteral("lbDeckSummary"));
    m_summary->setWordWrap(true);
    // Question and answer always name a field, while comment and transcription may be left empty.
    m_question = fieldChoice(m_deck.roles.question, false);
    m_question->setObjectName(QStringLiteral("cbQuestionField"));
    m_answer = fieldChoice(m_deck.roles.answer, false);
    m_answer->setObjectName(QStringLiteral("cbAnswerField"));
    m_comment = fieldChoice(m_deck.roles.comment, true);
    m_comment->setObjectName(QStringLiteral("cbCommentField"));
    m_transcription = fieldChoice(m_deck.roles.transcription, true);
    m_transcription->setObjectName(QStringLiteral("cbTranscriptionField"));
    m_perDeck->setObjectName(QStringLiteral("rbDictionaryPerDeck"));
    m_oneForAll->setObjectName(QStringLiteral("rbOneDictionary"));
    m_name->setObjectName(QStringLiteral("edDictionaryName"));
    m_cards->setObjectName(QStringLiteral("mmDeckCards"));
    m_cards->setReadOnly(true);
    m_cards->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_cards->setFocusPolicy(Qt::NoFocus);

    const QList<int>& decks = m_decks;
    // With one deck or none the radio buttons are hidden and "one for all" is checked, so
    // onePerDeck is false and the single dictionary takes m_name's text.
    const bool several = decks.size() > 1;
    m_perDeck->setVisible(several);
    m_oneForAll->setVisible(several);
    m_perDeck->setChecked(several);
    m_oneForAll->setChecked(!several);
    // Only a single used deck lends its name: "French::Verbs" gives "French - Verbs". Otherwise,
    // or when that name comes out empty, the source file's base name is used.
    const QString deckName =
        decks.size() == 1 ? fileNameOf(m_deck.deckNames.value(decks.first())) : QString();
    m_name->setText(deckName.isEmpty() ? m_baseName : deckName);
    m_name->setEnabled(!several);
    // With several decks the name box stays disabled until "one for all" is checked, because only
    // that choice uses the name.
    connect(m_oneForAll, &QRadioButton::toggled, m_name, &QLineEdit::setEnabled);

    // These connections are made after fieldChoice has set each initial index, so building the
    // choices does not start a tally.
    for (QComboBox* choice : {m_question, m_answer, m_comment, m_transcription})
        connect(choice, &QComboBox::currentIndexChanged, this, &DeckPreview::showCards);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(m_form);
    // The labels are appended in the order of the combos, and retranslate relies on indices 0 to 3
    // being question, answer, comment and transcription.
    for (QComboBox* choice : {m_question, m_answer, m_comment, m_transcription}) {
        m_fieldLabels.append(new QLabel(this));
        m_form->addRow(m_fieldLabels.last(), choice);
    }
    layout->addWidget(m_perDeck);
    layout->addWidget(m_oneForAll);
    auto* name = new QFormLayout;
    name->addRow(m_nameLabel, m_name);
    layout->addLayout(name);
    layout->addWidget(m_cardsTitle);
    layout->addWidget(m_cards, 1);
    layout->addWidget(m_buttons);
    m_import->setObjectName(QStringLiteral("btImport"));
    m_import->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    showCards();
    retranslate();
    m_name->setFocus();
    resize(560, 520);
}

DeckPreview::~DeckPreview() = default;

bool DeckPreview::counting() const
{
    return m_tally->running();
}

// Each item carries the field's index, and the empty optional item carries -1. When chosen is not
// found, findData gives -1 and qMax picks item 0. For a required role of 5 with three fields, that
// means field 0; for an optional role of -1, it means the empty item.
QComboBox* DeckPreview::fieldChoice(int chosen, bool optional)
{
    auto* choice = new QComboBox(this);
    if (optional)
        choice->addItem(QString(), -1);
    for (qsizetype i = 0; i < m_deck.fieldNames.size(); ++i)
        choice->addItem(m_deck.fieldNames.at(i), int(i));
    choice->setCurrentIndex(qMax(0, choice->findData(chosen)));
    return choice;
}

FieldRoles DeckPreview::roles() const
{
    // A role left on the empty item reads -1.
    return {.question = m_question->currentData().toInt(),
            .answer = m_answer->currentData().toInt(),
            .comment = m_comment->currentData().toInt(),
            .transcription = m_transcription->currentData().toInt()};
}

bool DeckPreview::onePerDeck() const
{
    return m_perDeck->isChecked();
}

DeckPreview::Choice DeckPreview::choice() const
{
    return {roles(), onePerDeck(), m_name->text().trimmed()};
}

QList<DeckPreview::NewDictionary> DeckPreview::dictionariesOf(const Deck& deck,
                                                              const Choice& choice)
{
    // Without one dictionary per deck, every note goes into a single dictionary under choice.name.
    if (!choice.onePerDeck)
        return {{choice.name, DeckCards::cardLines(deck, choice.roles)}};
    QList<NewDictionary> made;
    for (int index : usedDecks(deck)) {
        QStringList lines = DeckCards::cardLines(deck, choice.roles, index);
        // In per-deck mode, a deck whose notes give no card line is left out.
        if (!lines.isEmpty())
            made.append({fileNameOf(deck.deckNames.value(index)), std::move(lines)});
    }
    return made;
}

// A long deck shows the first cards of its first notes now and the rest when it is counted; a
// change of the fields supersedes a count still running.
void DeckPreview::showCards()
{
    // A deck of up to 2000 notes is tallied here on the interface thread; a deck of 2001 or more
    // goes to the worker.
    if (m_deck.notes.size() <= notesCountedAtOnce) {
        counted(DeckCards::tally(m_deck, roles(), shownCards));
        return;
    }
    // Only the first notesCountedAtOnce notes are read here, for at most shownCards lines.
    const QStringList first =
        DeckCards::firstLines(m_deck, roles(), shownCards, notesCountedAtOnce);
    // A count of -1 makes retranslate show "counting". The previous roles' skip reasons are
    // cleared so they do not mix into the new summary.
    m_cardCount = -1;
    m_skippedByRoles.clear();
    m_shownCount = first.size();
    m_cards->setPlainText(first.join(u'\n'));
    // While counting, Import depends only on whether the first notes gave a line; counted then
    // sets it from the full count.
    m_import->setEnabled(!first.isEmpty());
    // start stops any tally still running, so only the latest roles can reach counted.
    m_tally->start(m_deck, roles(), shownCards);
    retranslate();
}

// Reached both from the direct tally in showCards and from DeckTally's signal.
void DeckPreview::counted(const DeckCards::Tally& tally)
{
    m_cardCount = tally.cards;
    m_skippedByRoles = tally.skipped;
    m_shownCount = tally.first.size();
    m_cards->setPlainText(tally.first.join(u'\n'));
    m_import->setEnabled(m_cardCount > 0);
    retranslate();
}

void DeckPreview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void DeckPreview::retranslate()
{
    setWindowTitle(tr("Import %1").arg(m_baseName));
    // The format and the skip reasons are stored untranslated in the deck and translated here
    // under the "DeckImport" context.
    const QString format =
        QCoreApplication::translate("DeckImport", m_deck.format.toUtf8().constData());
    QStringList summary{m_cardCount < 0 ? tr("%1: counting the cards…").arg(format)
                                        : tr("%1: %2 cards").arg(format).arg(m_cardCount)};
    // Skips found while reading the deck and skips caused by the chosen roles are merged by
    // reason. For example, {"empty": 3} and {"empty": 2} give one line, "Notes skipped: 5
    // (empty)".
    QMap<QString, int> skipped = m_deck.skipped;
    for (auto [reason, count] : m_skippedByRoles.asKeyValueRange())
        skipped[reason] += count;
    for (auto [reason, count] : skipped.asKeyValueRange())
        summary << tr("Notes skipped: %1 (%2)")
                       .arg(count)
                       .arg(QCoreApplication::translate("DeckImport", reason.toUtf8().constData()));
    if (m_deck.soundsDropped > 0)
        summary << tr("Sounds not brought over: %1").arg(m_deck.soundsDropped);
    if (m_deck.picturesDropped > 0)
        summary << tr("Pictures not brought over: %1").arg(m_deck.picturesDropped);
    m_summary->setText(summary.join(u'\n'));

    const QString none = tr("(none)");
    // Item 0 of the two optional choices is the empty item added by fieldChoice.
    m_comment->setItemText(0, none);
    m_transcription->setItemText(0, none);
    m_fieldLabels.at(0)->setText(tr("Question:"));
    m_fieldLabels.at(1)->setText(tr("Answer:"));
    m_fieldLabels.at(2)->setText(tr("Comment:"));
    m_fieldLabels.at(3)->setText(tr("Transcription:"));
    m_perDeck->setText(tr("One dictionary for each deck (%1)").arg(m_decks.size()));
    m_oneForAll->setText(tr("One dictionary for all decks"));
    m_nameLabel->setText(tr("Name of the new dictionary:"));
    // After counting, 13 or more cards means only the first 12 are shown, while exactly 12 reads
    // "The cards:". While counting, a full list of 12 first lines means there may be more.
    const bool more = m_cardCount > shownCards || (m_cardCount < 0 && m_shownCount == shownCards);
    m_cardsTitle->setText(more ? tr("The first %1 cards:").arg(shownCards) : tr("The cards:"));
    // Cancel is Qt's own button, which follows the language by itself.
    m_import->setText(tr("Import"));
}
