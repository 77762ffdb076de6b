/*
 * Builds the status line's six text fields in one row and keeps their tool tips and accessible
 * names in the current language. Every value goes through setValue, which renames the field from
 * its new text. retranslate reruns the tips and the naming for all six fields, and a language
 * change event triggers it.
 */
#include "shell/StatusLine.h"

#include "widgets/ClickableText.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

// Each field gets the given object name and text; stretch sets its share of the row's width: the
// dictionary name 4 parts, the clock 2, and each count 1.
ClickableText* field(QWidget* parent, QHBoxLayout* layout, const char* name, const QString& text,
                     int stretch)
{
    auto* label = new ClickableText(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, stretch);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TextBottom"));
    setFixedHeight(31);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    TextDict = field(this, layout, "TextDict", QString(), 4);
    TextDict->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TextTime = field(this, layout, "TextTime", QStringLiteral("00:00:00"), 2);
    TextMyDictSL = field(this, layout, "TextMyDictSL", QStringLiteral("0"), 1);
    TextLearntToday = field(this, layout, "TextLearntToday", QStringLiteral("0"), 1);
    TextLearnt = field(this, layout, "TextLearnt", QStringLiteral("0"), 1);
    TextDue = field(this, layout, "TextDue", QString(), 1);
    // The due field starts hidden and empty until a due count above zero is set on it from
    // outside.
    TextDue->hide();
    retranslate();
}

void StatusLine::retranslate()
{
    TextDict->setToolTip(tr("The open dictionary"));
    TextTime->setToolTip(tr("Time since the start"));
    TextMyDictSL->setToolTip(tr("Cards in this dictionary"));
    TextLearntToday->setToolTip(tr("Cards learnt since the start"));
    TextLearnt->setToolTip(tr("Cards learnt from this dictionary; double-click to reset"));
    TextDue->setToolTip(
        tr("Learnt cards of this dictionary due for review today; click to review them"));
    for (ClickableText* field : {TextDict, TextTime, TextMyDictSL, TextLearntToday, TextLearnt,
                                  TextDue})
        nameField(field);
}

void StatusLine::setValue(ClickableText* field, const QString& value)
{
    field->setText(value);
    nameField(field);
}

// A name is set only when it changes: each new name is announced.
void StatusLine::nameField(ClickableText* field)
{
    // The name is rebuilt from the field's current text; for example, a clock showing 01:02:03
    // gives a name ending in 01:02, which changes only once a minute, and the due field's text
    // already says what it counts, so it serves as its own name.
    QString name;
    if (field == TextDict)
        name = tr("Dictionary: %1").arg(field->text());
    else if (field == TextTime)
        name = tr("Time since the start: %1").arg(field->text().left(5));
    else if (field == TextMyDictSL)
        name = tr("Cards in this dictionary: %1").arg(field->text());
    else if (field == TextLearntToday)
        name = tr("Cards learnt since the start: %1").arg(field->text());
    else if (field == TextDue)
        name = field->text();
    else
        name = tr("Cards learnt from this dictionary: %1").arg(field->text());
    if (field->accessibleName() != name)
        field->setAccessibleName(name);
}

void StatusLine::changeEvent(QEvent* event)
{
    // On a language change, the tips and names are rebuilt before the base class handles the
    // event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
