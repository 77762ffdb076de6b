#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A rectangle filled with a plain colour or with a picture repeated at its own size from the
// panel's top-left corner, never stretched: one pixel of the picture to one pixel of the screen,
// also on a screen scaled to 125 or 200 %, so that it stays sharp. It holds the panel's colour and picture both; the
// fill kind says which one shows, unless the panel is told to show its palette's colour. Child
// widgets are drawn over the fill.
class TiledPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Fill
    {
        Colour,
        Picture,
    };

    explicit TiledPanel(QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    // A picture fill without a picture shows the colour.
    Fill fill() const { return m_fill; }
    void setFill(Fill fill);

    // While on, the panel shows its palette's window colour, and keeps its own colour, picture
    // and fill for when it is off again.
    bool paletteFill() const { return m_paletteFill; }
    void setPaletteFill(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showsPicture() const;
    void fillChanged();

    QColor m_colour = Qt::white;
    QPixmap m_picture;
    // The picture as it is drawn: marked with the screen's pixel ratio.
    QPixmap m_tile;
    Fill m_fill = Fill::Colour;
    bool m_paletteFill = false;
};
