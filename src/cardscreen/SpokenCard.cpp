/*
 * Puts a card view into sentences for a screen reader: each shown text gets a label, and the parts
 * are joined by ". ". The indicator's counts are explained side by side, with a wording chosen by
 * the counter form. Every phrase is marked with QT_TRANSLATE_NOOP and translated at run time in
 * the CardScreen context, so the words follow the interface language.
 */
#include "cardscreen/SpokenCard.h"

#include "engine/CardDisplay.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("CardScreen", text);
}

QString sideCounters(const char* wording, qint32 remembered, qint32 shown, bool learnt,
                     IndicatorCounts::Form form)
{
    // Only the Manual wording has two placeholders, filled with the remembered count and then the
    // shown count; the other wordings take just the shown count. For example, Manual with 2 and 5
    // gives "remembered in a row 2, shown 5".
    QString said = form == IndicatorCounts::Form::Manual
                       ? translated(wording).arg(remembered).arg(shown)
                       : translated(wording).arg(shown);
    if (learnt)
        said = translated(QT_TRANSLATE_NOOP("CardScreen", "%1, learnt")).arg(said);
    return said;
}

} // namespace

namespace SpokenCard {

QString card(const CardView& view, const QString& guide)
{
    QStringList said;
    if (!view.TextQuestion.isEmpty())
        said << translated(QT_TRANSLATE_NOOP("CardScreen", "Question: %1")).arg(view.TextQuestion);
    if (!view.TextAnswer.isEmpty())
        said << translated(QT_TRANSLATE_NOOP("CardScreen", "Answer: %1")).arg(view.TextAnswer);
    if (!view.TextPhonetic.isEmpty())
        said << translated(QT_TRANSLATE_NOOP("CardScreen", "Transcription: %1"))
                    .arg(view.TextPhonetic);
    // The guide speaks only when all three texts are empty; "No card" stands in when the guide is
    // empty too.
    if (said.isEmpty())
        return guide.isEmpty() ? translated(QT_TRANSLATE_NOOP("CardScreen", "No card")) : guide;
    return said.join(QStringLiteral(". "));
}

QString counters(const CardView& view)
{
    if (!view.indicatorVisible)
        return {};
    const IndicatorCounts& counts = view.counts;
    switch (counts.form) {
    case IndicatorCounts::Form::Together:
        return translated(QT_TRANSLATE_NOOP("CardScreen", "Both sides shown together: %1"))
            .arg(counts.shownTogether);
    case IndicatorCounts::Form::Manual:
        return sideCounters(QT_TRANSLATE_NOOP("CardScreen",
                                              "Question side: remembered in a row %1, shown %2"),
                            counts.rememberedQ, counts.shownQ, counts.learntQ, counts.form) +
               QStringLiteral(". ") +
               sideCounters(
                   QT_TRANSLATE_NOOP("CardScreen", "Answer side: remembered in a row %1, shown %2"),
                   counts.rememberedA, counts.shownA, counts.learntA, counts.form);
    case IndicatorCounts::Form::Automatic:
        // Automatic leaves the switch and takes the single-count wording below, as does any form
        // not listed.
        break;
    }
    return sideCounters(QT_TRANSLATE_NOOP("CardScreen", "Question side: shown %1"),
                        counts.rememberedQ, counts.shownQ, counts.learntQ, counts.form) +
           QStringLiteral(". ") +
           sideCounters(QT_TRANSLATE_NOOP("CardScreen", "Answer side: shown %1"),
                        counts.rememberedA, counts.shownA, counts.learntA, counts.form);
}

} // namespace SpokenCard
