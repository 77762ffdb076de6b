/*
 * Shows a list of text lines read-only under a bold title, with a count label and an OK button
 * below. showLines swaps in a whole new list at once, and text joins the model's lines back. An
 * event filter on the view and on its viewport takes over Ctrl+C and the tool tips.
 */
#include "dictionaries/ListViewer.h"

#include "widgets/FocusFrame.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

ListViewer::ListViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recMemo"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lbMemoTitle"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);
    m_model = new QStringListModel(this);
    m_lines = new QListView(this);
    m_lines->setObjectName(QStringLiteral("Memo1"));
    // Named by the title of the lines it shows.
    m_lines->setAccessibleName(tr("List"));
    m_lines->setModel(m_model);
    // No edit triggers: neither a double-click nor typing opens an editor on a line.
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Extended selection lets Shift and Ctrl pick several lines for copySelection.
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform item sizes let the view size every row alike instead of measuring each line.
    m_lines->setUniformItemSizes(true);
    frameFocusOf(*m_lines);
    m_lines->installEventFilter(this);
    // Tool tip events reach the viewport, not the view itself, so both need the filter.
    m_lines->viewport()->installEventFilter(this);
    layout->addWidget(m_lines, 1);
    auto* bottom = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lbMyDictSL2"));
    bottom->addWidget(m_count);
    bottom->addStretch();
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btMemoOK"));
    bottom->addWidget(m_ok);
    layout->addLayout(bottom);
}

// The keys go to the list, so that the page keys, Home and End move through it at once.
void ListViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_lines->setFocus(Qt::OtherFocusReason);
}

// The list view alone would copy the current line only. A line cut at the edge shows whole in
// its tip.
bool ListViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lines && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        // Consumed, so the view's own copy never runs after this one.
        return true;
    }
    if (watched == m_lines->viewport() && event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        // Below the last row indexAt gives an invalid index, whose text is empty and whose rect
        // has zero width, so the tip hides.
        const QModelIndex index = m_lines->indexAt(at);
        const QString line = index.data().toString();
        if (m_lines->fontMetrics().horizontalAdvance(line) > m_lines->visualRect(index).width())
            QToolTip::showText(m_lines->viewport()->mapToGlobal(at), line, m_lines->viewport());
        else
            QToolTip::hideText();
        // Every tool tip event on the viewport ends here, so the view never shows a tip of its
        // own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListViewer::copySelection() const
{
    QModelIndexList selected = m_lines->selectionModel()->selectedRows();
    // selectedRows need not come in row order; sorting the indexes puts the lines top to bottom.
    std::sort(selected.begin(), selected.end());
    QStringList lines;
    lines.reserve(selected.size());
    for (const QModelIndex& index : selected)
        lines.append(index.data().toString());
    // No trailing newline; with nothing selected the clipboard gets empty text.
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void ListViewer::showLines(const QString& title, const QStringList& lines, const QString& count)
{
    m_title->setText(title);
    m_lines->setAccessibleName(title);
    m_model->setStringList(lines);
    // A new list starts at its first line, not at the previous list's scroll position.
    m_lines->scrollToTop();
    m_count->setText(count);
}

QString ListViewer::text() const
{
    return m_model->stringList().join(QLatin1Char('\n'));
}
