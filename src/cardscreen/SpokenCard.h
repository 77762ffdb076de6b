#pragma once

#include <QString>

struct CardView;

// The card screen in words, for a screen reader: the sides on it with the transcription, and
// what the counters indicator's numbers mean, in the interface language.
namespace SpokenCard {

// The sides on display and the transcription; the guidance while no card is on the screen.
QString card(const CardView& view, const QString& guide);
// The counters of the indicator, each with its meaning; empty while the indicator is hidden.
QString counters(const CardView& view);

} // namespace SpokenCard
