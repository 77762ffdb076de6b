#pragma once

class QAbstractScrollArea;

// Frames a list or text view in the highlight colour while it has the keyboard focus. The style
// shows the focus of a view only on its current item or its cursor, so an empty list or a text
// that is only read would take the focus unseen.
void frameFocusOf(QAbstractScrollArea& view);
