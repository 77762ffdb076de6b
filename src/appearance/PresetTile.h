#pragma once

#include "widgets/TiledPanel.h"

// One of the view editor's six preset tiles: filled with its preset picture, tiled; a mouse
// press on it, Enter or Space while it has the focus, or the press action of assistive
// technology offers that picture as the background.
class PresetTile : public TiledPanel
{
    Q_OBJECT

public:
    // Tile 1..6, named rec01 .. rec06.
    PresetTile(int tile, QWidget* parent);

    // Offers the picture, as a press does.
    void press();

signals:
    void pressed(const QPixmap& picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    int m_tile;
};
