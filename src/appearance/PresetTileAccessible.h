#pragma once

#include <QAccessibleWidget>

class PresetTile;

// A preset tile as assistive technology finds it: a button named by its accessible name, whose
// press action offers its picture as the background.
class PresetTileAccessible : public QAccessibleWidget
{
public:
    explicit PresetTileAccessible(PresetTile* tile);

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // Has Qt build this interface for every preset tile; a second call changes nothing.
    static void install();
};
