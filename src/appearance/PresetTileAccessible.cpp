/*
 * Shows preset tiles to assistive technology as buttons whose first action is press, ahead of the
 * actions QAccessibleWidget already offers. The factory answers only for objects whose class name
 * is PresetTile and returns nullptr for all others, leaving them to other factories.
 */
#include "appearance/PresetTileAccessible.h"

#include "appearance/PresetTile.h"

namespace {

QAccessibleInterface* presetTileInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("PresetTile"))
        return nullptr;
    return new PresetTileAccessible(static_cast<PresetTile*>(object));
}

} // namespace

PresetTileAccessible::PresetTileAccessible(PresetTile* tile)
    : QAccessibleWidget(tile, QAccessible::Button)
{}

QStringList PresetTileAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PresetTileAccessible::doAction(const QString& name)
{
    if (name != pressAction()) {
        QAccessibleWidget::doAction(name);
        return;
    }
    // Pressed after the request has been answered, as a press may open a dialog.
    auto* tile = static_cast<PresetTile*>(widget());
    QMetaObject::invokeMethod(tile, &PresetTile::press, Qt::QueuedConnection);
}

void PresetTileAccessible::install()
{
    // A function-local static is initialised once per process, so the factory is registered once
    // however many tiles are built.
    static const bool installed = [] {
        QAccessible::installFactory(presetTileInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
