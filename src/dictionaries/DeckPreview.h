#pragma once

#include "cards/WorkerHold.h"
#include "decks/Deck.h"
#include "decks/DeckCards.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class DeckTally;

// What a deck will become before anything is written: its first cards as they will be, how
// many cards, the notes skipped and why, the sounds and pictures left behind; the choice of the
// fields that make the question, answer, comment and transcription, of one dictionary per deck
// or one for all, and the new dictionary's name. Return accepts the defaults. A long deck's
// first cards show at once and its counts when a worker thread has made all its card lines.
class DeckPreview : public QDialog
{
    Q_OBJECT

public:
    // A dictionary to make: its name (without ".txt") and its card lines.
    struct NewDictionary
    {
        QString name;
        QStringList lines;
    };

    // The card lines the preview lists.
    static constexpr int shownCards = 12;
    // A deck of up to this many notes is counted at once; a longer one on a worker thread,
    // after its first cards are shown from this many of its first notes.
    static constexpr qsizetype notesCountedAtOnce = 2000;

    // hold holds the workers that count the cards, for a test.
    DeckPreview(Deck deck, const QString& sourcePath, QWidget* parent = nullptr,
                WorkerHold hold = {});
    ~DeckPreview() override;

    // What the learner chose.
    struct Choice
    {
        FieldRoles roles;
        // With several decks: whether each deck becomes a dictionary of its own.
        bool onePerDeck = false;
        // The name of the one dictionary.
        QString name;
    };

    FieldRoles roles() const;
    bool onePerDeck() const;
    Choice choice() const;
    const Deck& deck() const { return m_deck; }
    // The cards are still being counted.
    bool counting() const;

    // The dictionaries that choice makes of deck, in the order of the decks; none without
    // cards. Makes every card line, so a long deck's run on a worker thread.
    static QList<NewDictionary> dictionariesOf(const Deck& deck, const Choice& choice);
    QList<NewDictionary> dictionaries() const { return dictionariesOf(m_deck, choice()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showCards();
    void counted(const DeckCards::Tally& tally);
    QComboBox* fieldChoice(int chosen, bool optional);

    Deck m_deck;
    QString m_baseName;
    // The decks that hold notes, in their order.
    QList<int> m_decks;
    QLabel* m_summary;
    QFormLayout* m_form;
    QComboBox* m_question;
    QComboBox* m_answer;
    QComboBox* m_comment;
    QComboBox* m_transcription;
    QRadioButton* m_perDeck;
    QRadioButton* m_oneForAll;
    QList<QLabel*> m_fieldLabels;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_cardsTitle;
    QPlainTextEdit* m_cards;
    QDialogButtonBox* m_buttons;
    QPushButton* m_import;
    DeckTally* m_tally;
    // The cards the fields in their roles make, and the notes they leave out by reason; the
    // count is -1 while it is being made.
    qsizetype m_cardCount = 0;
    QMap<QString, int> m_skippedByRoles;
    qsizetype m_shownCount = 0;
};
