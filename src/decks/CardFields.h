#pragma once

#include <QString>

// A card line "question [transcription] = answer // comment" taken apart into
// the fields that an exported note holds: the two sides as the card screen
// shows them, the comments of both sides, and the transcription's texts without
// their brackets.
struct CardFields {
  QString question;
  QString answer;
  // The comments of the question's and the answer's sides, joined by "; ".
  QString comment;
  // The bracket groups' texts, joined by ", ".
  QString transcription;

  bool operator==(const CardFields &) const = default;

  static CardFields of(const QString &line);
};
