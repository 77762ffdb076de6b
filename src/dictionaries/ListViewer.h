#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

// The read-only viewer of a whole list: a dictionary or a learnt list, under a title that names
// it, with its line count. Each line is a row of the same height in a list view, so that a list
// of a million lines shows at once; a line longer than the row is cut at the edge and shows
// whole in its tip. Home and End go to the first and the last line, Ctrl+C copies the selected
// lines whole.
class ListViewer : public QWidget
{
    Q_OBJECT

public:
    explicit ListViewer(QWidget* parent);

    void showLines(const QString& title, const QStringList& lines, const QString& count);
    QString text() const;
    QPushButton* okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copySelection() const;

    QLabel* m_title;
    QListView* m_lines;
    QStringListModel* m_model;
    QLabel* m_count;
    QPushButton* m_ok;
};
