#pragma once

#include <QWidget>

class ClickableText;

// The status line: the open dictionary's name, the clock, the number of its lines, the lines
// learnt in this run and the cards learnt from it, and the cards due for review, each with a tip
// that says what it counts.
class StatusLine : public QWidget
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    ClickableText* TextDict;
    ClickableText* TextTime;
    ClickableText* TextMyDictSL;
    ClickableText* TextLearntToday;
    ClickableText* TextLearnt;
    // The learnt cards due for review today, shown only when there are some.
    ClickableText* TextDue;

    // Shows a field's value and names the field by its meaning and value, for a screen reader;
    // the clock is named by its hours and minutes, so that it is not announced every second.
    void setValue(ClickableText* field, const QString& value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void nameField(ClickableText* field);
};
