/*
 * Tests of ViewEditor, the editor for a play-screen look. Each test builds a fresh window holding
 * an ActionList, the editor and a TiledPanel that stands for one screen half. It picks the half
 * with setHalf, then hands the panel and a TView to TopBottom. It then checks the preview labels,
 * size bars, style boxes and background, or reads the edited fields back through previewTexts.
 * setHalf comes before TopBottom in every test, because the half decides which fields the bars and
 * labels follow.
 */
#include "appearance/ViewEditor.h"
#include "settings/SettingsRecord.h"
#include "widgets/ActionList.h"
#include "widgets/TiledPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGestureEvent>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QSlider>
#include <QtTest>

namespace {

// A play-screen look with sizes that tell the texts apart.
TView look(double question, double answer, double phonetic)
{
    // Starts from the first view of the default record so fields not set here keep their defaults;
    // distinct sizes such as 44, 37 and 30 let a test tell which text a bar or label follows.
    TView view = defaultDataRecord().Views[0];
    view.QSize = question;
    view.ASize = answer;
    view.PSize = phonetic;
    // Underline is preset on the question so styleBoxesKeepOtherStyles can check that ticking
    // italic adds to the existing styles instead of replacing them.
    view.QStyles = StyleUnderline;
    return view;
}

} // namespace

class TestViewEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void halves_data();
    void halves();
    void barsShowSizesWithoutChangingThem_data();
    void barsShowSizesWithoutChangingThem();
    void styleBoxesKeepOtherStyles();
    void backgroundFromTheHalf();
    void zoomSteps_data();
    void zoomSteps();
    void presetTileByKeyboard_data();
    void presetTileByKeyboard();
    void presetTileIsAButton();

private:
    // These helpers find editor children by object name; sizeOf reads the label font's pixel size,
    // which is what the bars and zoom gestures change.
    QLabel* text(const char* name) { return m_editor->findChild<QLabel*>(name); }
    QSlider* bar(const char* name) { return m_editor->findChild<QSlider*>(name); }
    int sizeOf(const char* name) { return text(name)->font().pixelSize(); }

    // The window is the parent of the other three widgets, so resetting it in cleanup deletes
    // them; the raw pointers are valid only between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    ActionList* m_actions = nullptr;
    ViewEditor* m_editor = nullptr;
    TiledPanel* m_half = nullptr;
};

void TestViewEditor::init()
{
    m_window = std::make_unique<QWidget>();
    m_actions = new ActionList(m_window.get());
    m_editor = new ViewEditor(*m_actions, m_window.get());
    m_half = new TiledPanel(m_window.get());
    m_window->resize(900, 600);
    m_editor->resize(900, 600);
    // Showing the window matters because isVisible is false for every child of a hidden window, so
    // halves could not tell shown labels from hidden ones.
    m_window->show();
}

void TestViewEditor::cleanup()
{
    m_window.reset();
}

void TestViewEditor::presetTileByKeyboard_data()
{
    QTest::addColumn<int>("pressed");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// A preset tile reached by Tab is taken as the background by Enter or Space, as by a press.
void TestViewEditor::presetTileByKeyboard()
{
    QFETCH(int, pressed);
    m_editor->setHalf(ScreenHalf::Top);
    m_half->setFill(TiledPanel::Fill::Colour);
    m_editor->TopBottom(*m_half, look(44, 37, 30));
    auto* preview = m_editor->findChild<TiledPanel*>("recView");
    QCOMPARE(preview->fill(), TiledPanel::Fill::Colour);
    // Key clicks reach the focus widget only once the window is active, hence the wait before
    // tabbing.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_editor->findChild<QWidget*>("recFromFile")->setFocus();
    // Tabs from recFromFile until rec03 has focus; the bound of 20 steps ends the loop if the tab
    // order never reaches it, and the next comparison then fails.
    for (int step = 0; step < 20 && QApplication::focusWidget()->objectName() != "rec03"; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("rec03"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(pressed));
    QCOMPARE(preview->fill(), TiledPanel::Fill::Picture);
    // QPixmap has no equality operator, so the pictures are compared as QImages.
    QCOMPARE(preview->picture().toImage(),
             m_editor->findChild<TiledPanel*>("rec03")->picture().toImage());
}

// Assistive technology finds each preset tile as a button named by its picture, whose press
// action takes the picture as the background.
void TestViewEditor::presetTileIsAButton()
{
    m_editor->setHalf(ScreenHalf::Top);
    m_half->setFill(TiledPanel::Fill::Colour);
    m_editor->TopBottom(*m_half, look(44, 37, 30));
    auto* preview = m_editor->findChild<TiledPanel*>("recView");
    for (const char* name : {"rec01", "rec02", "rec03", "rec04", "rec05", "rec06"}) {
        auto* tile = m_editor->findChild<TiledPanel*>(name);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(tile);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::Button);
        QVERIFY(!reader->text(QAccessible::Name).isEmpty());
        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY2(actions &&
                     actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 name);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE keeps processing events until the preview matches, so the check also holds
        // if the press takes effect through a queued event.
        QTRY_COMPARE(preview->picture().toImage(), tile->picture().toImage());
    }
}

void TestViewEditor::halves_data()
{
    QTest::addColumn<bool>("top");
    QTest::newRow("top") << true;
    QTest::newRow("bottom") << false;
}

void TestViewEditor::halves()
{
    QFETCH(bool, top);
    m_editor->setHalf(top ? ScreenHalf::Top : ScreenHalf::Bottom);
    m_editor->TopBottom(*m_half, look(44, 37, 30));

    // On the top half only the question label shows; on the bottom the answer, phonetic and
    // recFontT show. TrackBarQA follows the question (44) or the answer (37), while TrackBarT
    // shows the phonetic 30 in both halves.
    QCOMPARE(text("TextQuestion2")->isVisible(), top);
    QCOMPARE(text("TextAnswer2")->isVisible(), !top);
    QCOMPARE(text("TextPhonetic2")->isVisible(), !top);
    QCOMPARE(m_editor->findChild<QWidget*>("recFontT")->isVisible(), !top);
    QCOMPARE(bar("TrackBarQA")->value(), top ? 44 : 37);
    QCOMPARE(bar("TrackBarT")->value(), 30);
}

void TestViewEditor::barsShowSizesWithoutChangingThem_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("shown");

    // The rows imply a bar range of 20 to 140: 160 shows as 140, 12 as 20, and 37.4 is shown as
    // 37.
    QTest::newRow("above the range") << 160.0 << 140;
    QTest::newRow("below the range") << 12.0 << 20;
    QTest::newRow("within") << 37.4 << 37;
}

void TestViewEditor::barsShowSizesWithoutChangingThem()
{
    QFETCH(double, size);
    QFETCH(int, shown);

    m_editor->setHalf(ScreenHalf::Bottom);
    m_editor->TopBottom(*m_half, look(44, size, size));
    QCOMPARE(bar("TrackBarQA")->value(), shown);
    QCOMPARE(bar("TrackBarT")->value(), shown);
    TView result = look(0, 0, 0);
    // previewTexts returns the sizes as given, not the clamped bar values, so merely showing a
    // size never changes it.
    m_editor->previewTexts(result);
    QCOMPARE(result.ASize, size);
    QCOMPARE(result.PSize, size);

    // Moving a bar sets the size.
    bar("TrackBarQA")->setValue(90);
    m_editor->previewTexts(result);
    // Only the moved bar writes its size; the phonetic size keeps its unclamped value, and the
    // answer label is redrawn at 90 pixels.
    QCOMPARE(result.ASize, 90.0);
    QCOMPARE(result.PSize, size);
    QCOMPARE(sizeOf("TextAnswer2"), 90);
}

void TestViewEditor::styleBoxesKeepOtherStyles()
{
    m_editor->setHalf(ScreenHalf::Top);
    m_editor->TopBottom(*m_half, look(44, 37, 30));
    m_editor->findChild<QCheckBox*>("cbQAItalic")->setChecked(true);
    m_editor->findChild<QCheckBox*>("cbTBold")->setChecked(true);

    TView result = look(0, 0, 0);
    // Zeroing these styles means any write into them by previewTexts would show.
    result.AStyles = 0;
    result.PStyles = 0;
    m_editor->previewTexts(result);
    // Italic from cbQAItalic is added to the preset underline on the question, since the top half
    // is edited.
    QCOMPARE(result.QStyles, quint8(StyleUnderline | StyleItalic));
    // The top half gives only the question's fields.
    QCOMPARE(result.PStyles, quint8(0));
    QVERIFY(text("TextQuestion2")->font().italic());
    QVERIFY(text("TextQuestion2")->font().underline());
    QVERIFY(text("TextPhonetic2")->font().bold());
}

void TestViewEditor::backgroundFromTheHalf()
{
    QPixmap tile(10, 10);
    tile.fill(Qt::blue);
    m_half->setPicture(tile);
    m_half->setColour(QColor(200, 10, 10));
    m_half->setFill(TiledPanel::Fill::Picture);
    m_editor->TopBottom(*m_half, look(44, 37, 30));
    // Equal cache keys show the preview holds the half's own pixmap, not a redrawn copy.
    QCOMPARE(m_editor->recView()->fill(), TiledPanel::Fill::Picture);
    QCOMPARE(m_editor->recView()->picture().cacheKey(), tile.cacheKey());

    // A picture fill that has no picture shows its colour, and the editor takes it as such.
    m_half->setPicture(QPixmap());
    m_editor->TopBottom(*m_half, look(44, 37, 30));
    QCOMPARE(m_editor->recView()->fill(), TiledPanel::Fill::Colour);
    QCOMPARE(m_editor->recView()->colour(), QColor(200, 10, 10));
}

void TestViewEditor::zoomSteps_data()
{
    QTest::addColumn<bool>("touchpad");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("answer");

    // The touchpad value is a change around 0 and the pinch value is a scale factor around 1; each
    // row moves both sizes one step of 5 from 100, and a neutral value changes nothing.
    QTest::newRow("touchpad apart") << true << 0.02 << 105;
    QTest::newRow("touchpad together") << true << -0.02 << 95;
    QTest::newRow("touchpad still") << true << 0.0 << 100;
    QTest::newRow("pinch apart") << false << 1.1 << 105;
    QTest::newRow("pinch together") << false << 0.9 << 95;
    QTest::newRow("pinch still") << false << 1.0 << 100;
}

void TestViewEditor::zoomSteps()
{
    QFETCH(bool, touchpad);
    QFETCH(double, value);
    QFETCH(int, answer);

    m_editor->setHalf(ScreenHalf::Bottom);
    m_editor->TopBottom(*m_half, look(44, 100, 100));
    // Counts zoomed signals; a neutral gesture must emit none.
    QSignalSpy zoomed(m_editor, &ViewEditor::zoomed);
    QLabel* target = text("TextAnswer2");

    if (touchpad) {
        // Two fingers at one point, with the value carrying the zoom change.
        QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), value, QPointF());
        QApplication::sendEvent(target, &event);
    } else {
        QPinchGesture pinch;
        pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
        pinch.setScaleFactor(value);
        QGestureEvent event({&pinch});
        QApplication::sendEvent(target, &event);
    }

    QCOMPARE(zoomed.count(), answer == 100 ? 0 : 1);
    QCOMPARE(sizeOf("TextAnswer2"), answer);
    QCOMPARE(sizeOf("TextPhonetic2"), answer);
    // The question keeps 44 because the bottom half is edited, so only the answer and phonetic
    // follow the gesture.
    QCOMPARE(sizeOf("TextQuestion2"), 44);
    QCOMPARE(bar("TrackBarQA")->value(), answer);
    QCOMPARE(bar("TrackBarT")->value(), answer);
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestViewEditor)
#include "tst_vieweditor.moc"
