#pragma once

#include "engine/CardDisplay.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class TiledPanel;
struct TView;

// The card screen: the question half over the answer half, each with its fill, and the texts
// in the current mode's fonts and colours.
class CardScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CardScreen(QWidget* parent);

    TiledPanel* recQuestion() const { return m_question; }
    TiledPanel* recAnswer() const { return m_answer; }
    QLabel* TextIndicator() const { return m_indicator; }
    // The vertical scroll bars of the three texts, each shown only while its text does not fit
    // its room even at SmallestTextPixels.
    QList<QWidget*> textScrollBars() const;

    void showCard(const CardView& view);
    // A line of guidance in the middle of the screen while no card is on it; empty hides it.
    void setGuide(const QString& text);
    // Where the card's texts, the counters and the guidance are drawn, in this widget's
    // coordinates: what must stay readable under anything laid over the screen.
    QRegion drawnTexts() const;
    void SetView(const TView& view);
    // The halves' fills and the texts' fonts into view, at the sizes the view set or the zoom
    // made, not the smaller ones a long text is drawn at; other fields keep their values.
    void GetView(TView& view) const;
    // With system colours the halves and the texts take the palette's window and text colours,
    // and follow the palette as it changes; the view's colours and pictures are kept, and
    // GetView still gives them.
    void setSystemColours(bool on);
    bool systemColours() const { return m_systemColours; }
    // Zooms the three texts by a factor, as a pinch does; a step that would make a text
    // smaller than SmallestTextPixels or too large for its half is not taken.
    void scaleFonts(double factor);

    // The screen in words, in the interface language: the card on it (or the guidance), and
    // what its counters mean (empty while the indicator is hidden).
    QString spokenCard() const { return m_spokenCard; }
    QString spokenCounters() const { return m_spokenCounters; }

    static constexpr double SmallestTextPixels = 12;

signals:
    // The texts were drawn anew: another card or side, another size, or the guidance.
    void textsChanged();
    // The screen in words changed: another card, side, counters, guidance or language.
    void spokenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A text of the card: its label, in a scroll area that fills the text's room, and the
    // view's size and colour for it; the label draws at the size unless the text needs less to
    // fit, and in the colour unless system colours are on.
    struct TextLook
    {
        QLabel* label = nullptr;
        QScrollArea* area = nullptr;
        float size = 0;
        QColor colour;
    };
    static TextLook cardText(const char* name, Qt::Alignment alignment, QWidget* half);
    void fitTexts();
    static int fitText(TextLook& text, QSize room);
    bool zoomKeepsTextsReadable(double factor) const;
    void applyFont(TextLook& text, double size, quint32 colour, quint8 styles);
    // Gives a label the colour it is drawn in: its own, or the palette's text colour.
    void paintText(QLabel* label, const QColor& own) const;
    void paintTexts();
    static quint8 stylesOf(const QFont& font);
    void updateSpoken();

    TiledPanel* m_question;
    TiledPanel* m_answer;
    TextLook m_textQuestion;
    TextLook m_textAnswer;
    TextLook m_textPhonetic;
    QLabel* m_indicator;
    QLabel* m_guide;
    CardView m_view;
    bool m_systemColours = false;
    QString m_spokenCard;
    QString m_spokenCounters;
};
