#include "CutTexts.h"
#include "WindowFixture.h"
#include "shell/HelpScreen.h"
#include "shell/InterfaceLanguage.h"

#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

using WindowTest::child;

namespace {

// A dark desktop's palette, as a dark theme gives it: light texts on dark grounds, in every
// group a widget may be drawn in.
QPalette darkPalette()
{
    QPalette palette;
    const QColor text(0xEE, 0xEE, 0xEE);
    palette.setColor(QPalette::Window, QColor(0x2D, 0x2D, 0x2D));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::AlternateBase, QColor(0x2A, 0x2A, 0x2A));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
    palette.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x1E, 0x5A, 0x9C));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::Link, QColor(0x7F, 0xB8, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xC0, 0x9F, 0xFF));
    return palette;
}

// The relative luminance of a colour and the contrast ratio of two, as the web's accessibility
// guidelines define them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Where a widget draws a text, in its own coordinates: the text's lines in the room its style
// gives it. Nothing for a widget that shows no text, or is disabled (whose text is meant to
// recede, and is exempt).
QList<QRect> textAreas(QWidget* widget)
{
    if (!widget->isEnabled())
        return {};
    const QFontMetrics metrics = widget->fontMetrics();
    const auto lines = [&](const QRect& room, int flags, const QString& text) -> QList<QRect> {
        if (text.trimmed().isEmpty())
            return {};
        return {metrics.boundingRect(room, flags, text).intersected(room)};
    };
    const auto drawn = [&](const QList<CutTexts::DrawnText>& texts) {
        QList<QRect> areas;
        for (const CutTexts::DrawnText& text : texts)
            areas += lines(text.room, text.flags, text.text);
        return areas;
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return drawn(CutTexts::buttonTexts(button));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText)
            return label->text().isEmpty() ? QList<QRect>{} : QList<QRect>{label->contentsRect()};
        const int margin = label->margin();
        return lines(label->contentsRect().adjusted(margin, margin, -margin, -margin),
                     int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                     label->text());
    }
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return lines(CutTexts::popupTextRoom(box), Qt::AlignLeft | Qt::AlignVCenter,
                     box->currentText());
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        return drawn(CutTexts::tabTexts(bar));
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return lines(edit->contentsRect(), int(edit->alignment()), edit->text());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText().trimmed().isEmpty()
                   ? QList<QRect>{}
                   : QList<QRect>{memo->viewport()->geometry()};
    if (auto* memo = qobject_cast<QTextEdit*>(widget))
        return memo->toPlainText().trimmed().isEmpty()
                   ? QList<QRect>{}
                   : QList<QRect>{memo->viewport()->geometry()};
    if (auto* list = qobject_cast<QAbstractItemView*>(widget)) {
        QList<QRect> areas;
        const QAbstractItemModel* model = list->model();
        const QRect shown = list->viewport()->rect();
        for (int row = 0; model && row < model->rowCount(list->rootIndex()) && areas.size() < 30;
             ++row) {
            const QModelIndex index = model->index(row, 0, list->rootIndex());
            const QRect item = list->visualRect(index).intersected(shown);
            if (!item.isEmpty() && !index.data().toString().trimmed().isEmpty())
                areas.append(item.translated(list->viewport()->pos()));
        }
        return areas;
    }
    // A chart's title, between its top and its plot.
    if (auto* view = qobject_cast<QChartView*>(widget)) {
        const QRectF plot = view->chart()->plotArea();
        const QRect title = view->mapFromScene(QRectF(plot.left(), 0, plot.width(), plot.top() - 8))
                                .boundingRect();
        return view->chart()->title().isEmpty() ? QList<QRect>{} : QList<QRect>{title};
    }
    return {};
}

// Whether the widget is what the window shows at a point of it, not hidden under a panel.
bool onTop(QWidget& window, QWidget* widget, QPoint at)
{
    QWidget* top = window.childAt(at);
    return top == widget || widget->isAncestorOf(top) || (top && top->isAncestorOf(widget));
}

// Every text the window shows now whose contrast with its background is below 4.5: in the
// window's picture, the background is the colour most of the text's area shows, and the text's
// colour the one in it that stands out most from that.
QStringList faintTexts(QWidget& window, const QString& screen)
{
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    QStringList faint;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        for (const QRect& area : textAreas(widget)) {
            const QRect shown(widget->mapTo(&window, area.topLeft()), area.size());
            if (shown.isEmpty() || !onTop(window, widget, shown.center()))
                continue;
            const QRect pixels =
                QRect((QRectF(shown).topLeft() * scale).toPoint(),
                      (QSizeF(shown.size()) * scale).toSize())
                    .intersected(picture.rect());
            QHash<QRgb, int> counts;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    ++counts[picture.pixel(x, y)];
            QRgb ground = 0;
            int most = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > most) {
                    most = it.value();
                    ground = it.key();
                }
            QRgb text = ground;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (contrast(it.key(), ground) > contrast(text, ground))
                    text = it.key();
            const double ratio = contrast(text, ground);
            if (ratio < 4.5)
                faint << QStringLiteral("%1: %2 %3: %4 on %5, %6")
                             .arg(screen, widget->objectName(),
                                  QString::fromLatin1(widget->metaObject()->className()),
                                  QColor(text).name(), QColor(ground).name())
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return faint;
}

} // namespace

// Under a dark desktop palette every screen of the window keeps its texts readable: each text
// it draws stands out from its background by a contrast ratio of at least 4.5, measured in the
// window's picture. The window is started dark, or turns dark while it runs.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextReads_data();
    void everyTextReads();

private:
    QPalette m_original;
};

void TestDarkPalette::initTestCase()
{
    m_original = QApplication::palette();
}

void TestDarkPalette::cleanup()
{
    QApplication::setPalette(m_original);
}

void TestDarkPalette::everyTextReads_data()
{
    QTest::addColumn<bool>("whileRunning");
    QTest::newRow("started dark") << false;
    QTest::newRow("turned dark while running") << true;
}

void TestDarkPalette::everyTextReads()
{
    QFETCH(bool, whileRunning);
    if (!whileRunning)
        QApplication::setPalette(darkPalette());
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    QVERIFY(window.language().select(InterfaceLanguage::English));
    if (whileRunning)
        QApplication::setPalette(darkPalette());

    QStringList faint;
    const auto look = [&](const QString& screen) {
        QApplication::processEvents();
        faint += faintTexts(window, screen);
    };
    CutTexts::onEveryPage(window, look);

    // The panels laid over the window, each opened by its command.
    const auto panel = [&](const char* name, Operation open) {
        QVERIFY(window.execute(open));
        auto* shown = child<QWidget>(window, name);
        QTRY_VERIFY(shown->isVisible());
        look(QLatin1String(name));
        shown->hide();
    };
    panel("recActions", Operation::Actions);
    panel("recWord", Operation::Edit);
    panel("recMemo", Operation::ViewDictionary);
    panel("recProgress", Operation::Progress);
    panel("recViewMain", Operation::TopView);
    auto* help = window.findChild<HelpScreen*>();
    help->showHelp(false);
    look(QStringLiteral("recHelp"));
    WindowTest::clickChild(window, "TextHelpKeys");
    look(QStringLiteral("recHelp, keys"));
    help->hide();
    auto* farewell = child<QWidget>(window, "recAdvertisement");
    farewell->show();
    farewell->raise();
    look(QStringLiteral("recAdvertisement"));
    farewell->hide();

    faint.removeDuplicates();
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
