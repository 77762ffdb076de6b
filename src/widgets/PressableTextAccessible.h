#pragma once

#include <QAccessibleWidget>

class ClickableText;

// A pressable ClickableText as assistive technology finds it: a button named by its text (or
// its accessible name), whose press action presses it.
class PressableTextAccessible : public QAccessibleWidget
{
public:
    explicit PressableTextAccessible(ClickableText* text);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // Has Qt build this interface for every pressable ClickableText; a second call changes
    // nothing.
    static void install();
};
