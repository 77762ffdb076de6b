/*
 * Draws one preset background tile, tiled with its picture, and turns a mouse press, or Return,
 * Enter or Space, into the pressed signal carrying that picture. The constructor installs the
 * accessible interface. The names that assistive technology reads are set again on each language
 * change.
 */
#include "appearance/PresetTile.h"

#include "appearance/PresetTileAccessible.h"

#include "settings/Backgrounds.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PresetTile::PresetTile(int tile, QWidget* parent) : TiledPanel(parent), m_tile(tile)
{
    // Padded to two digits with zero, so tile 3 is named rec03.
    setObjectName(QStringLiteral("rec%1").arg(tile, 2, 10, QLatin1Char('0')));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setPicture(QPixmap::fromImage(decodePicture(presetPicturePath(tile)).image));
    setFill(Fill::Picture);
    PresetTileAccessible::install();
    retranslate();
}

void PresetTile::press()
{
    emit pressed(picture());
}

void PresetTile::mousePressEvent(QMouseEvent* event)
{
    press();
    event->accept();
}

void PresetTile::keyPressEvent(QKeyEvent* event)
{
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space;
    // A key with any modifier other than the keypad one goes on to TiledPanel, as do other keys.
    // Auto-repeat is ignored, so holding Space offers the picture once.
    if (pressKey && !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat()) {
        event->accept();
        press();
        return;
    }
    TiledPanel::keyPressEvent(event);
}

// The focus is drawn as a frame over the picture.
void PresetTile::paintEvent(QPaintEvent* event)
{
    TiledPanel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    // The 3-pixel pen is centred on the path, so the inset of 1 and -2 keeps the whole frame
    // inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PresetTile::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TiledPanel::changeEvent(event);
}

void PresetTile::retranslate()
{
    setAccessibleName(tr("Background picture %1").arg(m_tile));
    setAccessibleDescription(tr("Enter or Space takes it as the background"));
}
