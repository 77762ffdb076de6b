#pragma once

#include "cards/ProgressSummary.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;

// The progress view: cards learnt per day over the last days, from all dictionaries and from
// the open one, as bars, and the cards shown as a line; each day's cards shown, cards learnt and
// minutes in the tip of its bars and points and summed up below the chart, and the days learnt
// in a row. Days are labelled in the widget's locale.
class ProgressView : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressView(QWidget* parent);

    // Shows the summary; dictionary is the open dictionary's name as the learner knows it
    // (empty when none is open), cards its number of cards now.
    void showProgress(const ProgressSummary& summary, const QString& dictionary, qint64 cards);
    QPushButton* backButton() const { return m_back; }
    QChart* chart() const { return m_chart; }
    QChartView* chartView() const { return m_chartView; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    // Shows or hides the tip of a day's bar or point: the day and what was done on it, in all
    // dictionaries or in the open one.
    void showTip(bool over, int day, bool open);

    ProgressSummary m_summary;
    QString m_dictionary;
    qint64 m_cards = 0;

    QLabel* m_title;
    QChart* m_chart;
    QChartView* m_chartView;
    QBarSet* m_all;
    QBarSet* m_open;
    QBarCategoryAxis* m_days;
    QValueAxis* m_counts;
    QLineSeries* m_shown;
    QValueAxis* m_shownCounts;
    QLabel* m_inARow;
    QLabel* m_totals;
    QLabel* m_dictionaryLearnt;
    QPushButton* m_back;
};
