/*
 * Exposes the gesture layer to Qt's accessibility framework, with the card screen's spoken text as
 * its name and description. Its actions are the catalogue operations flagged as card-screen
 * actions, keyed by their English caption. commandNamed maps such a name back to an operation for
 * translation, key bindings and running. install registers the factory once, and announceChange
 * makes assistive tools read the texts again.
 */
#include "cardscreen/CardScreenAccessible.h"

#include "cardscreen/CardScreen.h"
#include "cardscreen/GestureLayer.h"
#include "widgets/Operations.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <optional>

namespace {

std::optional<Operation> commandNamed(const QString& name)
{
    // A linear scan in which the first card-screen operation whose English caption equals the name
    // wins. Any other name gives nullopt, so callers fall back to the base widget's handling.
    for (const OperationInfo& info : operationCatalogue())
        if (info.cardScreenAction && name == QLatin1String(info.caption.english))
            return info.id;
    return std::nullopt;
}

QAccessibleInterface* cardScreenInterface(const QString& className, QObject* object)
{
    // Qt asks the factory about every object; anything but a GestureLayer widget gets nullptr, so
    // Qt goes on to other factories.
    if (className == QLatin1String("GestureLayer") && object && object->isWidgetType())
        return new CardScreenAccessible(static_cast<GestureLayer*>(object));
    return nullptr;
}

} // namespace

CardScreenAccessible::CardScreenAccessible(GestureLayer* layer)
    : QAccessibleWidget(layer, QAccessible::Pane)
{}

GestureLayer* CardScreenAccessible::layer() const
{
    return static_cast<GestureLayer*>(widget());
}

QString CardScreenAccessible::text(QAccessible::Text t) const
{
    const CardScreen* card = layer()->spokenCard();
    // With no card screen reported by the layer, both texts come from the base widget.
    if (!card)
        return QAccessibleWidget::text(t);
    switch (t) {
    case QAccessible::Name:
        return card->spokenCard();
    case QAccessible::Description:
        return card->spokenCounters();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList CardScreenAccessible::actionNames() const
{
    QStringList names;
    for (const OperationInfo& info : operationCatalogue())
        if (info.cardScreenAction)
            names << QLatin1String(info.caption.english);
    // The catalogue's actions come first, with the base widget's own actions appended after them.
    return names + QAccessibleWidget::actionNames();
}

QString CardScreenAccessible::localizedActionName(const QString& name) const
{
    if (const auto id = commandNamed(name))
        return QCoreApplication::translate("Vocadrill", operationInfo(*id).caption.english);
    return QAccessibleWidget::localizedActionName(name);
}

QString CardScreenAccessible::localizedActionDescription(const QString& name) const
{
    if (const auto id = commandNamed(name))
        return QCoreApplication::translate("Vocadrill", operationInfo(*id).tip.english);
    return QAccessibleWidget::localizedActionDescription(name);
}

void CardScreenAccessible::doAction(const QString& name)
{
    if (const auto id = commandNamed(name)) {
        // Run after the request has been answered, as a key press is handled after its event
        // has arrived: a command may show a message or a dialog.
        QMetaObject::invokeMethod(
            layer(), [target = layer(), id = *id] { target->runCommand(id); },
            Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(name);
}

QStringList CardScreenAccessible::keyBindingsForAction(const QString& name) const
{
    const auto id = commandNamed(name);
    if (!id)
        return QAccessibleWidget::keyBindingsForAction(name);
    QStringList keys;
    // Zero entries are skipped, so an operation with no keys gives an empty list.
    for (const int key : operationInfo(*id).keys)
        if (key != 0)
            keys << QKeySequence(key).toString(QKeySequence::NativeText);
    return keys;
}

void CardScreenAccessible::install()
{
    // A function-local static is initialised only on the first call, so later calls never install
    // the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(cardScreenInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void CardScreenAccessible::announceChange(GestureLayer* layer)
{
    // Two separate events are sent because the card text and the counters text are read through
    // different accessible texts.
    QAccessibleEvent name(layer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(layer, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}
