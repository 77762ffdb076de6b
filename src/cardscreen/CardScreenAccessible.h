#pragma once

#include <QAccessibleWidget>

class GestureLayer;

// The card screen as assistive technology finds it: the gesture layer over it, which has the
// keyboard focus while learning, named by the card on the screen, described by what its
// counters mean, and with the learning commands of the catalogue as its actions, each named by
// its English caption and run as its key runs it.
class CardScreenAccessible : public QAccessibleWidget
{
public:
    explicit CardScreenAccessible(GestureLayer* layer);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    // Has Qt build this interface for every gesture layer; a second call changes nothing.
    static void install();
    // Tells assistive technology that the layer's name and description changed.
    static void announceChange(GestureLayer* layer);

private:
    GestureLayer* layer() const;
};
