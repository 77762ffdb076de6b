#pragma once

#include "decks/Deck.h"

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

// What a deck will become before anything is written: its first cards as they will be, how
// many cards, the notes skipped and why, the sounds and pictures left behind; the choice of the
// fields that make the question, answer, comment and transcription, of one dictionary per deck
// or one for all, and the new dictionary's name. Return accepts the defaults.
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

    DeckPreview(Deck deck, const QString& sourcePath, QWidget* parent = nullptr);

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

    // The dictionaries that choice makes of deck, in the order of the decks; none without
    // cards. Makes every card line, so a long deck's run on a worker thread.
    static QList<NewDictionary> dictionariesOf(const Deck& deck, const Choice& choice);
    QList<NewDictionary> dictionaries() const { return dictionariesOf(m_deck, choice()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showCards();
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
    qsizetype m_cardCount = 0;
};
