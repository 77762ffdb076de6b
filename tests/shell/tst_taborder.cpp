#include "cards/Collation.h"
#include "dictionaries/DeckImport.h"
#include "dictionaries/DeckPreview.h"
#include "dictionaries/FormOpenTxtDialog.h"
#include "FakeFilePicker.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QImage>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using WindowTest::child;
using WindowTest::clickChild;

// Every page, panel and dialog walked with real Tab and Shift+Tab keys, sent to the widget with
// the focus as the system sends them: every enabled control that takes the focus by Tab is
// reached once, in reading order (the order in which the layouts place them: rows from the top,
// each from the left, a group of controls read whole), none is skipped, Tab never sticks, and
// each control looks different while it has the focus.
class TestTabOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void tabWalksInReadingOrder_data();
    void tabWalksInReadingOrder();
};

namespace {

// Containers that Tab passes through to what they hold.
bool holdsControls(const QWidget* widget)
{
    return qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QStackedWidget*>(widget) ||
           qobject_cast<const QScrollArea*>(widget);
}

bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !holdsControls(widget) &&
           !widget->focusProxy();
}

// The controls in reading order, one Tab stop for each but one for a group of round switches,
// which the arrows go through; every control with the stop that stands for it.
struct Reading
{
    QList<QWidget*> stops;
    QHash<QWidget*, QWidget*> stopOf;
    QSet<QWidget*> seen;
    QHash<const QObject*, QWidget*> groupStops;
};

// The group of a round switch: its button group, or the parent of its exclusive siblings.
const QObject* groupOf(const QWidget* widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (!radio)
        return nullptr;
    if (radio->group() && radio->group()->exclusive())
        return radio->group();
    return radio->autoExclusive() ? radio->parentWidget() : nullptr;
}

void readWidget(QWidget* widget, Reading& reading);

void readLayout(QLayout* layout, Reading& reading)
{
    QList<QLayoutItem*> items;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        QList<std::pair<std::pair<int, int>, QLayoutItem*>> placed;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            placed.append({{row, column}, grid->itemAt(i)});
        }
        std::ranges::stable_sort(placed, {}, [](const auto& entry) { return entry.first; });
        for (const auto& entry : placed)
            items.append(entry.second);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row)
            for (const auto role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                if (QLayoutItem* item = form->itemAt(row, role))
                    items.append(item);
    } else {
        for (int i = 0; i < layout->count(); ++i)
            items.append(layout->itemAt(i));
    }
    for (QLayoutItem* item : items) {
        if (item->widget())
            readWidget(item->widget(), reading);
        else if (item->layout())
            readLayout(item->layout(), reading);
    }
}

// The controls of a widget in reading order: through its layout, then any child placed by
// hand, from the top left.
void readWidget(QWidget* widget, Reading& reading)
{
    if (reading.seen.contains(widget) || !widget->isVisible() || !widget->isEnabled())
        return;
    reading.seen.insert(widget);
    if (takesTab(widget)) {
        QWidget* stop = widget;
        if (const QObject* group = groupOf(widget)) {
            if (reading.groupStops.contains(group))
                stop = reading.groupStops.value(group);
            else
                reading.groupStops.insert(group, widget);
        }
        if (stop == widget)
            reading.stops.append(widget);
        reading.stopOf.insert(widget, stop);
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        const bool below = tabs->tabPosition() == QTabWidget::South;
        if (!below)
            readWidget(tabs->tabBar(), reading);
        if (tabs->currentWidget())
            readWidget(tabs->currentWidget(), reading);
        if (below)
            readWidget(tabs->tabBar(), reading);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(widget); scroll && scroll->widget()) {
        readWidget(scroll->widget(), reading);
        return;
    }
    if (widget->layout())
        readLayout(widget->layout(), reading);
    QList<QWidget*> rest = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    rest.removeIf([](const QWidget* child) { return child->isWindow(); });
    std::ranges::stable_sort(rest, [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QWidget* child : rest)
        readWidget(child, reading);
}

Reading readingOf(QWidget* root)
{
    Reading reading;
    readWidget(root, reading);
    return reading;
}

QString nameOf(const QWidget* widget)
{
    if (!widget)
        return u"(nothing)"_s;
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    QString text = widget->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); text.isEmpty() && button)
        text = button->text();
    return QString::fromLatin1(widget->metaObject()->className()) + u" \""_s + text + u'"';
}

QStringList namesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names.append(nameOf(widget));
    return names;
}

// The control that the focused widget belongs to: itself, or the control of the walk that holds
// it (the editor of a spin box, the viewport of a list).
QWidget* controlOf(QWidget* focused, const Reading& reading)
{
    for (QWidget* widget = focused; widget; widget = widget->parentWidget())
        if (reading.stopOf.contains(widget))
            return widget;
    return focused;
}

struct Walk
{
    QStringList reached;
    // The controls that looked the same with and without the focus.
    QStringList unmarked;
    QString stuckAt;
};

// Tabs from the first stop round the window's focus chain and back to it, noting the stops of
// root that take the focus on the way.
Walk walk(QWidget* root, const Reading& reading, Qt::KeyboardModifiers modifiers)
{
    Walk result;
    QWidget* first = reading.stops.first();
    // The window draws the focus as it does after a key moved it there.
    first->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    first->setFocus(Qt::TabFocusReason);
    QWidget* previous = controlOf(QApplication::focusWidget(), reading);
    result.reached.append(nameOf(reading.stopOf.value(previous, previous)));
    QImage previousLook = previous->grab().toImage();
    for (int step = 0; step < 200; ++step) {
        QWidget* before = QApplication::focusWidget();
        // Shift+Tab comes as the system sends it, as Backtab.
        QTest::keyClick(before, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        QWidget* focused = QApplication::focusWidget();
        if (focused == before) {
            result.stuckAt = nameOf(focused);
            return result;
        }
        if (previous && previous->grab().toImage() == previousLook)
            result.unmarked.append(nameOf(previous));
        QWidget* control = controlOf(focused, reading);
        QWidget* stop = reading.stopOf.value(control, control);
        if (stop == first)
            return result;
        const bool inside = root->isAncestorOf(control) || root == control;
        previous = inside ? control : nullptr;
        if (inside) {
            result.reached.append(nameOf(stop));
            previousLook = control->grab().toImage();
        }
    }
    result.stuckAt = u"a chain that never comes back to the first control"_s;
    return result;
}

} // namespace

void TestTabOrder::tabWalksInReadingOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("root");
    for (const auto& [page, name] : {std::pair{0, "Both"}, std::pair{1, "Manually"},
                                     std::pair{2, "Auto"}, std::pair{3, "View"}})
        QTest::addRow("settings page %s", name) << u"settings %1"_s.arg(page) << u"TabControl2"_s;
    QTest::newRow("view editor, top half") << u"view editor Button1"_s << u"recViewMain"_s;
    QTest::newRow("view editor, bottom half") << u"view editor Button2"_s << u"recViewMain"_s;
    QTest::newRow("card editor") << u"card editor"_s << u"recWord"_s;
    QTest::newRow("actions panel") << u"actions"_s << u"recActions"_s;
    QTest::newRow("help screen") << u"help"_s << u"recHelp"_s;
    QTest::newRow("farewell screen") << u"farewell"_s << u"recAdvertisement"_s;
    QTest::newRow("Dictionaries tab") << u"dictionaries"_s << u"tbDictionaries"_s;
    QTest::newRow("list viewer") << u"dictionaries btView00"_s << u"recMemo"_s;
    QTest::newRow("learnt list viewer") << u"dictionaries btLearnt00"_s << u"recMemo"_s;
    QTest::newRow("progress view") << u"dictionaries btProgress"_s << u"recProgress"_s;
    QTest::newRow("import preview of a deck") << u"deck preview"_s << u"DeckPreview"_s;
}

void TestTabOrder::tabWalksInReadingOrder()
{
    QFETCH(QString, how);
    QFETCH(QString, root);
    WindowFixture fixture;
    fixture.putDictionary("Birds.txt", "\xEF\xBB\xBF"
                                       "owl = сова\r\n");
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    QWidget* page = nullptr;
    if (how.startsWith(u"settings") || how.startsWith(u"view editor")) {
        WindowTest::openTab(window, 1);
        auto* settings = child<QTabWidget>(window, "TabControl2");
        settings->setCurrentIndex(how.startsWith(u"settings") ? how.back().digitValue() : 3);
        if (how.startsWith(u"view editor"))
            clickChild(window, qPrintable(how.section(u' ', 2)));
    } else if (how == u"card editor") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    } else if (how == u"actions") {
        clickChild(window, "btActions");
    } else if (how == u"help") {
        clickChild(window, "btHelp");
    } else if (how == u"farewell") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how.startsWith(u"dictionaries")) {
        WindowTest::openTab(window, 2);
        if (how.contains(u' '))
            clickChild(window, qPrintable(how.section(u' ', 1)));
    } else if (how == u"deck preview") {
        fakePicker(window.FormOpenTxtDialog(), {VOCADRILL_FIXTURES "/deckimport/Animals.kvtml"});
        WindowTest::openTab(window, 2);
        clickChild(window, "btFromFile");
        DeckImport& import = window.FormOpenTxtDialog().deckImport();
        QVERIFY(QTest::qWaitFor([&] { return import.preview() && import.preview()->isVisible(); }));
        page = import.preview();
        QVERIFY(QTest::qWaitForWindowActive(page));
    }
    if (!page)
        page = child<QWidget>(window, qPrintable(root));
    QTRY_VERIFY(page->isVisible());

    const Reading reading = readingOf(page);
    QVERIFY(!reading.stops.isEmpty());
    const QStringList expected = namesOf(reading.stops);

    const Walk forward = walk(page, reading, Qt::NoModifier);
    QVERIFY2(forward.stuckAt.isEmpty(), qPrintable(u"Tab stays at "_s + forward.stuckAt));
    QCOMPARE(forward.reached, expected);
    QVERIFY2(forward.unmarked.isEmpty(),
             qPrintable(u"the focus is not shown on: "_s + forward.unmarked.join(u", ")));

    QStringList backwards = expected.mid(1);
    std::ranges::reverse(backwards);
    backwards.prepend(expected.first());
    const Walk back = walk(page, reading, Qt::ShiftModifier);
    QVERIFY2(back.stuckAt.isEmpty(), qPrintable(u"Shift+Tab stays at "_s + back.stuckAt));
    QCOMPARE(back.reached, backwards);
}

QTEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
