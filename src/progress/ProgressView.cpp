/*
 * Shows learning progress in two charts and a column of labels. The first chart has learnt cards
 * per day as paired bars, all dictionaries and the open one. A line of cards shown sits on its own
 * right-hand scale. The second chart is a forecast of reviews due, hidden until cards are
 * scheduled. showProgress and showReviews store their data, refill the series and axis ranges,
 * then call retranslate, which writes every text from the stored state, so a language change needs
 * no new data. paintCharts recolours both charts from the palette when built and on each palette
 * change.
 */
#include "progress/ProgressView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

ProgressView::ProgressView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recProgress"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lbProgressTitle"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    m_chart = new QChart;
    m_all = new QBarSet(QString(), m_chart);
    m_open = new QBarSet(QString(), m_chart);
    auto* series = new QBarSeries(m_chart);
    // Two bars a day over 30 days: they take most of their day's width, so that each is seen.
    series->setBarWidth(0.8);
    series->append(m_all);
    series->append(m_open);
    m_chart->addSeries(series);
    // The hovered index is the bar's category, which is the day's position in the summary, so
    // showTip looks the day up directly; set tells the open dictionary's bars from those of all
    // dictionaries.
    connect(series, &QBarSeries::hovered, this, [this](bool over, int day, QBarSet* set) {
        showTip(over, day, set == m_open);
    });
    // The cards shown each day, on a scale of their own: they are many more than those learnt.
    m_shown = new QLineSeries(m_chart);
    m_shown->setPointsVisible(true);
    // Apart from the bars' colours, which the theme would give it again.
    m_shown->setColor(QColor(0xE6, 0x7E, 0x22));
    m_chart->addSeries(m_shown);
    // The line's x values are the day indices given in showProgress, so rounding the hovered
    // point's x yields the same day index the bars report.
    connect(m_shown, &QLineSeries::hovered, this,
            [this](const QPointF& point, bool over) { showTip(over, qRound(point.x()), false); });
    m_days = new QBarCategoryAxis(m_chart);
    // Upright, so that every day's label has room.
    m_days->setLabelsAngle(-90);
    m_counts = new QValueAxis(m_chart);
    m_counts->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_days, Qt::AlignBottom);
    m_chart->addAxis(m_counts, Qt::AlignLeft);
    series->attachAxis(m_days);
    series->attachAxis(m_counts);
    m_shownCounts = new QValueAxis(m_chart);
    m_shownCounts->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_shownCounts, Qt::AlignRight);
    // Sharing the day axis puts point i over the bars of day i, while the right-hand axis scales
    // it.
    m_shown->attachAxis(m_days);
    m_shown->attachAxis(m_shownCounts);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chProgress"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(200, 150);
    // The charts are pictures: the keys pass them by, and nothing in them takes the focus.
    m_chartView->setFocusPolicy(Qt::NoFocus);
    m_chartView->viewport()->setFocusPolicy(Qt::NoFocus);
    auto* charts = new QHBoxLayout;
    charts->addWidget(m_chartView, 2);

    m_forecast = new QChart;
    m_due = new QBarSet(QString(), m_forecast);
    m_due->setColor(QColor(0x27, 0xAE, 0x60));
    auto* dueSeries = new QBarSeries(m_forecast);
    dueSeries->setBarWidth(0.8);
    dueSeries->append(m_due);
    m_forecast->addSeries(dueSeries);
    m_forecastDays = new QBarCategoryAxis(m_forecast);
    m_forecastDays->setLabelsAngle(-90);
    m_dueCounts = new QValueAxis(m_forecast);
    m_dueCounts->setLabelFormat(QStringLiteral("%d"));
    m_forecast->addAxis(m_forecastDays, Qt::AlignBottom);
    m_forecast->addAxis(m_dueCounts, Qt::AlignLeft);
    dueSeries->attachAxis(m_forecastDays);
    dueSeries->attachAxis(m_dueCounts);
    m_forecast->legend()->setAlignment(Qt::AlignBottom);
    m_forecastView = new QChartView(m_forecast, this);
    m_forecastView->setObjectName(QStringLiteral("chReviewForecast"));
    m_forecastView->setRenderHint(QPainter::Antialiasing);
    m_forecastView->setMinimumSize(150, 150);
    m_forecastView->setFocusPolicy(Qt::NoFocus);
    m_forecastView->viewport()->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until showReviews reports scheduled cards.
    m_forecastView->hide();
    charts->addWidget(m_forecastView, 1);
    layout->addLayout(charts, 1);

    m_inARow = new QLabel(this);
    m_inARow->setObjectName(QStringLiteral("lbDaysInARow"));
    layout->addWidget(m_inARow);
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("lbProgressTotals"));
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);
    m_retention = new QLabel(this);
    m_retention->setObjectName(QStringLiteral("lbRetention"));
    m_retention->hide();
    layout->addWidget(m_retention);
    auto* bottom = new QHBoxLayout;
    m_dictionaryLearnt = new QLabel(this);
    m_dictionaryLearnt->setObjectName(QStringLiteral("lbDictionaryLearnt"));
    m_dictionaryLearnt->setWordWrap(true);
    bottom->addWidget(m_dictionaryLearnt, 1);
    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("btProgressBack"));
    bottom->addWidget(m_back);
    layout->addLayout(bottom);
    connect(m_back, &QPushButton::clicked, this, &QWidget::hide);
    // Called after every axis is added, since paintCharts recolours only the axes the charts hold;
    // the texts start from the empty state until data arrives.
    paintCharts();
    retranslate();
}

void ProgressView::showProgress(const ProgressSummary& summary, const QString& dictionary,
                                qint64 cards)
{
    m_summary = summary;
    m_dictionary = dictionary;
    m_cards = cards;

    // Both sets and the line are emptied in full before refilling, so a shorter summary leaves no
    // old days behind.
    m_all->remove(0, m_all->count());
    m_open->remove(0, m_open->count());
    m_shown->clear();
    qint64 highest = 0;
    qint64 mostShown = 0;
    // summary.all and summary.open are indexed alongside days, so each must hold at least as many
    // entries as days.
    for (qsizetype i = 0; i < summary.days.size(); ++i) {
        m_all->append(qreal(summary.all[i].learnt));
        m_open->append(qreal(summary.open[i].learnt));
        m_shown->append(qreal(i), qreal(summary.all[i].shown));
        highest = std::max(highest, summary.all[i].learnt);
        mostShown = std::max(mostShown, summary.all[i].shown);
    }
    // At least 1, so a stretch with nothing learnt still gets a 0 to 1 scale rather than an empty
    // range; applyNiceNumbers then rounds the top to a tidy tick.
    m_counts->setRange(0, qreal(std::max<qint64>(highest, 1)));
    m_counts->applyNiceNumbers();
    m_shownCounts->setRange(0, qreal(std::max<qint64>(mostShown, 1)));
    m_shownCounts->applyNiceNumbers();
    // The titles, day labels and totals depend on the new summary and name, so they are rewritten.
    retranslate();
}

void ProgressView::showReviews(QDate first, const QList<qsizetype>& due, qsizetype reviews,
                               qsizetype remembered, bool scheduled)
{
    m_forecastFirst = first;
    m_reviews = reviews;
    m_remembered = remembered;
    m_due->remove(0, m_due->count());
    qsizetype highest = 0;
    for (qsizetype count : due) {
        m_due->append(qreal(count));
        highest = std::max(highest, count);
    }
    m_dueCounts->setRange(0, qreal(std::max<qsizetype>(highest, 1)));
    m_dueCounts->applyNiceNumbers();
    // The retention line follows the forecast: both show only once something is scheduled.
    m_forecastView->setVisible(scheduled);
    m_retention->setVisible(scheduled);
    retranslate();
}

// The keys go to Back, not to the tab's button under the view.
void ProgressView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_back->setFocus(Qt::OtherFocusReason);
}

void ProgressView::changeEvent(QEvent* event)
{
    // A locale change counts too, as the day labels are formatted in the widget's locale.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        retranslate();
    if (event->type() == QEvent::PaletteChange)
        paintCharts();
    QWidget::changeEvent(event);
}

// The charts' theme has colours of its own, a light one's background among them: they take the
// palette's instead, so that they read like the rest of the window on a light or dark desktop.
// The bars and the line keep their colours.
void ProgressView::paintCharts()
{
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    for (QChart* chart : {m_chart, m_forecast}) {
        chart->setBackgroundBrush(colours.brush(QPalette::Window));
        chart->setBackgroundPen(Qt::NoPen);
        chart->setTitleBrush(text);
        chart->legend()->setLabelColor(text);
        // Only the axes each chart holds now are recoloured; bar and line colours are left alone.
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsColor(text);
            axis->setTitleBrush(text);
            axis->setLinePenColor(colours.color(QPalette::Mid));
            axis->setGridLineColor(colours.color(QPalette::Midlight));
        }
    }
    for (QChartView* view : {m_chartView, m_forecastView})
        view->setBackgroundBrush(colours.brush(QPalette::Window));
}

namespace {

QString minutesOf(qint64 seconds)
{
    // Rounds to the nearest minute: 89 seconds gives (89 + 30) / 60 = 1, and 90 seconds gives 2.
    return QString::number((seconds + 30) / 60);
}

} // namespace

void ProgressView::retranslate()
{
    m_title->setText(tr("Progress"));
    // The span comes from the summary, so the titles follow whatever number of days the caller
    // supplied; before showProgress it is 0.
    const QString dayCount = QString::number(m_summary.days.size());
    m_chart->setTitle(tr("Cards learnt per day, last %1 days").arg(dayCount));
    m_shown->setName(tr("Cards shown, all dictionaries"));
    // Each day with its month, so that no two days of the chart share a label.
    QStringList days;
    for (QDate day : std::as_const(m_summary.days))
        days.append(locale().toString(day, QStringLiteral("d MMM")));
    // Set on every call, so that the categories match the bars appended in showProgress.
    m_days->setCategories(days);
    m_all->setLabel(tr("All dictionaries"));
    // Without a dictionary name the open set keeps a generic label.
    m_open->setLabel(m_dictionary.isEmpty() ? tr("Open dictionary") : m_dictionary);
    m_inARow->setText(tr("Days learnt in a row: %1").arg(m_summary.daysInARow));
    const LearningHistory::Counts all = totalOf(m_summary.all);
    m_totals->setText(tr("Last %1 days, all dictionaries: %2 cards shown, %3 learnt, %4 min")
                          .arg(dayCount, QString::number(all.shown), QString::number(all.learnt),
                               minutesOf(all.seconds)));
    const LearningHistory::Counts open = totalOf(m_summary.open);
    m_dictionaryLearnt->setText(
        m_dictionary.isEmpty()
            ? tr("No dictionary is open.")
            : tr("%1, last %2 days: %3 cards shown, %4 learnt, %5 min; %6 cards in the "
                 "dictionary")
                  .arg(m_dictionary, dayCount, QString::number(open.shown),
                       QString::number(open.learnt), minutesOf(open.seconds),
                       QString::number(m_cards)));
    // The forecast's span is the number of due counts given to showReviews.
    m_forecast->setTitle(tr("Reviews due, next %1 days").arg(m_due->count()));
    m_due->setLabel(tr("Cards due for review"));
    QStringList forecastDays;
    for (qsizetype i = 0; i < m_due->count(); ++i)
        forecastDays.append(locale().toString(m_forecastFirst.addDays(i), QStringLiteral("d MMM")));
    m_forecastDays->setCategories(forecastDays);
    m_retention->setText(
        m_reviews == 0
            ? tr("No reviews yet")
            : tr("Reviews remembered: %1% (%2 of %3)")
                  .arg(QString::number(qRound(100.0 * m_remembered / m_reviews)),
                       QString::number(m_remembered), QString::number(m_reviews)));
    m_back->setText(tr("Back"));
}

void ProgressView::showTip(bool over, int day, bool open)
{
    if (!over) {
        // Leaving a bar or point hides the tip at once.
        QToolTip::hideText();
        return;
    }
    const LearningHistory::Counts counts =
        open ? m_summary.open.value(day) : m_summary.all.value(day);
    QToolTip::showText(
        QCursor::pos(),
        tr("%1 — %2: %3 cards shown, %4 learnt, %5 min")
            .arg(locale().toString(m_summary.days.value(day), QLocale::LongFormat),
                 open ? m_open->label() : m_all->label(), QString::number(counts.shown),
                 QString::number(counts.learnt), minutesOf(counts.seconds)),
        m_chartView);
}
