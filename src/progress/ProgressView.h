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
// in a row. Beside them, once cards are scheduled for review, the reviews due on each of the
// next days and the share of reviews remembered. Days are labelled in the widget's locale.
class ProgressView : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressView(QWidget* parent);

    // Shows the summary; dictionary is the open dictionary's name as the learner knows it
    // (empty when none is open), cards its number of cards now.
    void showProgress(const ProgressSummary& summary, const QString& dictionary, qint64 cards);
    // The review's forecast: due[i] cards due on the day i days from first (the first day with
    // the overdue ones), and of the reviews so far, how many were remembered. Without scheduled
    // cards the forecast is hidden.
    void showReviews(QDate first, const QList<qsizetype>& due, qsizetype reviews,
                     qsizetype remembered, bool scheduled);
    QPushButton* backButton() const { return m_back; }
    QChart* forecast() const { return m_forecast; }
    QChart* chart() const { return m_chart; }
    QChartView* chartView() const { return m_chartView; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void paintCharts();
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
    QDate m_forecastFirst;
    qsizetype m_reviews = 0;
    qsizetype m_remembered = 0;
    QChart* m_forecast;
    QChartView* m_forecastView;
    QBarSet* m_due;
    QBarCategoryAxis* m_forecastDays;
    QValueAxis* m_dueCounts;
    QLabel* m_retention;
    QPushButton* m_back;
};
