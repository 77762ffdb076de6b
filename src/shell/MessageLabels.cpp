/*
 * Keeps one hidden label for each entry of the message table, named by the entry's key and holding
 * its translated text. Callers read a message by that name through text(), and a language change
 * rewrites every label's text.
 */
#include "shell/MessageLabels.h"

#include <QEvent>
#include <QLabel>

namespace {

// The name becomes the label's object name; english is the source text handed to tr().
struct Message
{
    const char* name;
    const char* english;
};

// Entries with %1 are stored with the placeholder unfilled.
constexpr Message messages[] = {
    {"msSelectDictionaryToLearn", QT_TRANSLATE_NOOP("MessageLabels", "Select dictionary to learn")},
    {"msNotVocabula", QT_TRANSLATE_NOOP("MessageLabels", "Not vocabula!")},
    {"msThereAreNoProperLinesInThisFile",
     QT_TRANSLATE_NOOP("MessageLabels", "There are no proper lines in this file")},
    {"msAreYouSure", QT_TRANSLATE_NOOP("MessageLabels", "Are you sure?")},
    {"msNoWordsInDictionary", QT_TRANSLATE_NOOP("MessageLabels", "No words in dictionary")},
    {"msMixed", QT_TRANSLATE_NOOP("MessageLabels", "Mixed")},
    {"msSorted", QT_TRANSLATE_NOOP("MessageLabels", "Sorted")},
    {"msSavedAsUtf8", QT_TRANSLATE_NOOP("MessageLabels", "Saved as UTF-8")},
    {"msLineNotCardLeftOut",
     QT_TRANSLATE_NOOP("MessageLabels", "1 line that is not a card was left out")},
    {"msLinesNotCardsLeftOut",
     QT_TRANSLATE_NOOP("MessageLabels", "%1 lines that are not cards were left out")},
    {"msOriginalIn", QT_TRANSLATE_NOOP("MessageLabels", "the original is in %1")},
    {"msMakeCards",
     QT_TRANSLATE_NOOP(
         "MessageLabels",
         "This file has no card lines, but most of its lines are two fields. Make them "
         "into cards, first field = second field?")},
    {"msCardNotInDictionary",
     QT_TRANSLATE_NOOP("MessageLabels",
                       "This card is not in the open dictionary: nothing was taken out")},
};

} // namespace

MessageLabels::MessageLabels(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recMessages"));
    for (const Message& message : messages) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(message.name));
        label->hide();
    }
    // Must follow the label creation, because retranslate finds the labels by name.
    retranslate();
    hide();
}

QString MessageLabels::text(const QString& name) const
{
    // Only direct children are searched; an unknown name yields an empty string rather than a
    // failure.
    const auto* label = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

void MessageLabels::changeEvent(QEvent* event)
{
    // Passing the event on afterwards keeps QWidget's own handling of it.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MessageLabels::retranslate()
{
    for (const Message& message : messages) {
        if (auto* label =
                findChild<QLabel*>(QString::fromLatin1(message.name), Qt::FindDirectChildrenOnly))
            label->setText(tr(message.english));
    }
}
