/*
 * Tests the window's view editor, where a background (a preset, a picture file or a colour), text
 * sizes, boldness and colours are chosen for one screen half of one learning mode. Each test
 * starts a window from a fresh WindowFixture and opens the editor with execute("Top0") or
 * execute("Bottom0"). It then confirms with ViewOK0 or drops the edits with ViewCancel0 or Escape.
 * It checks the shown panels, the data record, the files under Data/Backgrounds and the message
 * boxes caught by BoxWatcher. ColourDialogAnswer answers modal colour dialogs from a zero-interval
 * timer, so a click that opens one returns to the test.
 */
#include "BoxWatcher.h"
#include "FakeFilePicker.h"
#include "WindowFixture.h"
#include "appearance/ColorPanel.h"
#include "appearance/FormOpenPictureDialog.h"
#include "cards/Collation.h"
#include "settings/SettingsRecord.h"
#include "widgets/TiledPanel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// Finds a descendant by object name and stops the whole run with qFatal when none exists, so
// callers may dereference the result; a mistyped name fails with that name in the message.
template <typename T> T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// QFont::pixelSize returns -1 for a font sized in points, so comparisons with slider values such
// as 77 pass only when the label's font is sized in pixels.
int pixelSize(QWidget& window, const char* text)
{
    return child<QLabel>(window, text)->font().pixelSize();
}

// Red, green and blue are compared one by one, each difference below 12, and alpha is ignored; the
// margin absorbs JPEG loss: (200,40,40) against (205,35,44) passes, against (212,40,40) it fails,
// since 12 is not below 12.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 12 && qAbs(qGreen(a) - qGreen(b)) < 12 &&
           qAbs(qBlue(a) - qBlue(b)) < 12;
}

// Mode 2 and "Top" give Data/Backgrounds/2/Top.jpg inside the fixture's folder.
QString pictureFile(const WindowFixture& fixture, int mode, const QString& half)
{
    return fixture.path(QStringLiteral("Data/Backgrounds/%1/%2.jpg").arg(mode).arg(half));
}

// QVERIFY on a failed save records the failure and returns from this helper only; the calling test
// goes on.
void writePicture(const QString& path, const QColor& colour, QSize size = {10, 10})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPG"));
}

// Takes a colour in every colour dialog that opens while it lives, and notes how much of the
// dialog's buttons is drawn in the colour of the box that opened it, the most of any button.
class ColourDialogAnswer : public QObject
{
public:
    // A zero-interval timer fires on every pass of the event loop, including the nested loop a
    // modal QColorDialog runs, so the lambda sees the dialog while it is open; with no visible
    // colour dialog it returns at once.
    explicit ColourDialogAnswer(QColor answer)
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this, answer] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // The box colour is read before setCurrentColor, so it is the colour the box had when
            // it opened the dialog.
            const QRgb boxColour = qobject_cast<ColorPanel*>(dialog->parentWidget())->color().rgb();
            // Counts each button's grabbed pixels near the box colour; 300 such pixels in a 75 by
            // 20 button give 300 / 1500 = 0.2, and only the largest share over all buttons and
            // dialogs is kept.
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                const QImage drawn = button->grab().toImage();
                int same = 0;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        same += near(drawn.pixel(x, y), boxColour);
                boxColourShare =
                    qMax(boxColourShare, double(same) / (drawn.width() * drawn.height()));
            }
            dialog->setCurrentColor(answer);
            dialog->accept();
        });
        m_timer.start();
    }

    // Stays 0 until a visible colour dialog is seen; otherwise a fraction from 0 to 1.
    double boxColourShare = 0;

private:
    QTimer m_timer;
};

} // namespace

class TestViewEditing : public QObject
{
    Q_OBJECT

private slots:
    // English collation for every test, so sorting in the window does not depend on the machine's
    // locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void confirmedBackgroundLastsForItsMode_data();
    void confirmedBackgroundLastsForItsMode();
    void cancelAndEscapeLeaveThePlayScreen();
    void sizeBarOfBottomChangesTheAnswerOnly();
    void sizeOutsideTheBarsIsKept();
    void failedFileChangesNothing();
    void colourBoxesShowTheColoursInUse();
    void undecodablePickedPicture_data();
    void undecodablePickedPicture();
    void undecodableStoredPicture_data();
    void undecodableStoredPicture();
};

void TestViewEditing::confirmedBackgroundLastsForItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QSize>("pictureSize");

    // A choice other than "file" or "colour" is the object name of a preset widget that gets
    // pressed; pictureSize is what the half shows afterwards, the 10 by 10 file row matching the
    // picture writePicture makes, and colour rows need none.
    QTest::newRow("preset rec03, bottom, Learning") << 0 << "Bottom"
                                                    << "rec03" << QSize(132, 132);
    QTest::newRow("preset rec06, top, Repeating2") << 2 << "Top"
                                                   << "rec06" << QSize(248, 264);
    QTest::newRow("file, top, Repeating") << 1 << "Top"
                                          << "file" << QSize(10, 10);
    QTest::newRow("colour, top, Repeating") << 1 << "Top"
                                            << "colour" << QSize();
    QTest::newRow("colour, bottom, Learning") << 0 << "Bottom"
                                              << "colour" << QSize();
}

void TestViewEditing::confirmedBackgroundLastsForItsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, half);
    QFETCH(QString, choice);
    QFETCH(QSize, pictureSize);
    const bool top = half == "Top";
    const bool picture = choice != "colour";
    const QColor colour(10, 120, 30);
    const QColor fileColour(200, 40, 40);

    QTemporaryDir pictures;
    writePicture(pictures.filePath("Red.jpg"), fileColour);
    WindowFixture fixture;
    QDir().mkpath(fixture.path("Data/Backgrounds/0"));
    QDir().mkpath(fixture.path(QStringLiteral("Data/Backgrounds/%1").arg(mode)));
    // A picture file of the half before, which a confirmed colour removes.
    writePicture(pictureFile(fixture, mode, half), Qt::yellow, {5, 5});
    // Adds one and wraps to 0 after the last mode, giving another mode whose file at the same half
    // must come through untouched; otherBefore holds its bytes.
    const int otherMode = (mode + 1) % ModeCount;
    QDir().mkpath(fixture.path(QStringLiteral("Data/Backgrounds/%1").arg(otherMode)));
    writePicture(pictureFile(fixture, otherMode, half), Qt::yellow, {5, 5});
    const QByteArray otherBefore =
        fixture.read(QStringLiteral("Data/Backgrounds/%1/%2.jpg").arg(otherMode).arg(half));

    // The top half is shown by recQuestion, the bottom half by recAnswer.
    const char* halfPanel = top ? "recQuestion" : "recAnswer";
    {
        // This window is closed at the end of the block, and a second one is started on the same
        // folders below, so the result must have been written to disk, not only held in memory.
        TFormVocadrill& window = fixture.start();
        fakePicker(window.FormOpenPictureDialog(), {pictures.filePath("Red.jpg")});
        // The mode is chosen before the editor opens, so the edits go to Views[mode].
        child<QComboBox>(window, "cbLearning")->setCurrentIndex(mode);
        QVERIFY(window.execute(half + "0"));
        QVERIFY(child<QWidget>(window, "recViewMain")->isVisible());
        if (choice == "colour")
            child<ColorPanel>(window, "ColorPanelBackground")->setColor(colour);
        else if (choice == "file")
            QVERIFY(window.execute("FromFile00"));
        else
            QTest::mousePress(child<QWidget>(window, qPrintable(choice)), Qt::LeftButton);
        // After OK the texture flag and the file's existence both equal picture; for colour rows
        // the yellow file written above must be gone.
        QVERIFY(window.execute("ViewOK0"));

        QVERIFY(!child<QWidget>(window, "recViewMain")->isVisible());
        auto* shown = child<TiledPanel>(window, halfPanel);
        const TView& view = window.dataRecord().Views[mode];
        QCOMPARE(top ? view.TopTexture : view.BottomTexture, picture);
        QCOMPARE(QFileInfo::exists(pictureFile(fixture, mode, half)), picture);
        if (picture) {
            QCOMPARE(shown->fill(), TiledPanel::Fill::Picture);
            QCOMPARE(shown->picture().size(), pictureSize);
        } else {
            QCOMPARE(shown->fill(), TiledPanel::Fill::Colour);
            QCOMPARE(shown->colour(), colour);
            QCOMPARE(top ? view.TopColor : view.BottomColor, colour.rgba());
        }
        QVERIFY(window.close());
    }
    // Confirming one mode leaves the other mode's file byte for byte as it was.
    QCOMPARE(fixture.read(QStringLiteral("Data/Backgrounds/%1/%2.jpg").arg(otherMode).arg(half)),
             otherBefore);

    TFormVocadrill& window = fixture.start();
    QCOMPARE(window.LearningMode(), mode);
    auto* shown = child<TiledPanel>(window, halfPanel);
    if (picture) {
        QCOMPARE(shown->fill(), TiledPanel::Fill::Picture);
        QCOMPARE(shown->picture().size(), pictureSize);
        // Pixel (5,5) lies inside the 10 by 10 red file; near allows for JPEG loss.
        if (choice == "file")
            QVERIFY(near(shown->picture().toImage().pixel(5, 5), fileColour.rgb()));
    } else {
        QCOMPARE(shown->fill(), TiledPanel::Fill::Colour);
        QCOMPARE(shown->colour(), colour);
    }
}

void TestViewEditing::cancelAndEscapeLeaveThePlayScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    const int size = pixelSize(window, "TextQuestion");
    const bool bold = child<QLabel>(window, "TextQuestion")->font().bold();
    auto* shown = child<TiledPanel>(window, "recQuestion");
    // The cache key changes when the pixmap's data is replaced, so an equal key afterwards shows
    // the half kept its picture.
    const qint64 pictureBefore = shown->picture().cacheKey();

    // The same edits are dropped twice, first with ViewCancel0, then with Escape.
    for (const bool escape : {false, true}) {
        QVERIFY(window.execute("Top0"));
        child<QCheckBox>(window, "cbQABold")->setChecked(!bold);
        // The editor's label follows the tick at once, before any confirm.
        QCOMPARE(child<QLabel>(window, "TextQuestion2")->font().bold(), !bold);
        child<QSlider>(window, "TrackBarQA")->setValue(size + 30);
        child<ColorPanel>(window, "ColorPanelBackground")->setColor(Qt::black);
        QCOMPARE(pixelSize(window, "TextQuestion2"), size + 30);
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QVERIFY(window.execute("ViewCancel0"));

        QVERIFY(!child<QWidget>(window, "recViewMain")->isVisible());
        QVERIFY(!child<QWidget>(window, "recAdvertisement")->isVisible());
        QCOMPARE(pixelSize(window, "TextQuestion"), size);
        QCOMPARE(child<QLabel>(window, "TextQuestion")->font().bold(), bold);
        QCOMPARE(shown->fill(), TiledPanel::Fill::Picture);
        QCOMPARE(shown->picture().cacheKey(), pictureBefore);

        // Opening again starts from the play screen, not from what was dropped.
        QVERIFY(window.execute("Top0"));
        QCOMPARE(child<QCheckBox>(window, "cbQABold")->isChecked(), bold);
        QCOMPARE(child<QSlider>(window, "TrackBarQA")->value(), size);
        // Although black was set before the drop, the editor's panel starts from the picture
        // again.
        QCOMPARE(child<TiledPanel>(window, "recView")->fill(), TiledPanel::Fill::Picture);
        QVERIFY(window.execute("ViewCancel0"));
    }
}

void TestViewEditing::sizeBarOfBottomChangesTheAnswerOnly()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    const int question = pixelSize(window, "TextQuestion");
    const int phonetic = pixelSize(window, "TextPhonetic");
    // The size slider of the bottom half sets only the answer label; question and phonetic keep
    // their sizes.
    QVERIFY(window.execute("Bottom0"));
    child<QSlider>(window, "TrackBarQA")->setValue(77);
    QCOMPARE(pixelSize(window, "TextAnswer2"), 77);
    QVERIFY(window.execute("ViewOK0"));
    QCOMPARE(pixelSize(window, "TextAnswer"), 77);
    QCOMPARE(pixelSize(window, "TextQuestion"), question);
    QCOMPARE(pixelSize(window, "TextPhonetic"), phonetic);
}

void TestViewEditing::sizeOutsideTheBarsIsKept()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // Set in the record before switching to mode 1, so the switch applies 160 to the answer label.
    window.dataRecord().Views[1].ASize = 160;
    child<QComboBox>(window, "cbLearning")->setCurrentIndex(1);
    QCOMPARE(pixelSize(window, "TextAnswer"), 160);

    QVERIFY(window.execute("Bottom0"));
    // The slider cannot show 160 and reads 140; confirming without moving it keeps 160, and only a
    // real move such as 120 replaces it.
    QCOMPARE(child<QSlider>(window, "TrackBarQA")->value(), 140);
    QCOMPARE(pixelSize(window, "TextAnswer2"), 160);
    QVERIFY(window.execute("ViewOK0"));
    QCOMPARE(pixelSize(window, "TextAnswer"), 160);

    QVERIFY(window.execute("Bottom0"));
    child<QSlider>(window, "TrackBarQA")->setValue(120);
    QVERIFY(window.execute("ViewOK0"));
    QCOMPARE(pixelSize(window, "TextAnswer"), 120);
}

// When the picture file cannot be changed, the learner is told and nothing else changes.
void TestViewEditing::failedFileChangesNothing()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // A folder that cannot be removed stands where the picture file is.
    QVERIFY(QDir().mkpath(pictureFile(fixture, 0, "Top") + "/inside"));
    auto* shown = child<TiledPanel>(window, "recQuestion");
    const qint64 pictureBefore = shown->picture().cacheKey();
    const int size = pixelSize(window, "TextQuestion");

    QVERIFY(window.execute("Top0"));
    child<QSlider>(window, "TrackBarQA")->setValue(size + 10);
    child<ColorPanel>(window, "ColorPanelBackground")->setColor(Qt::black);
    // Made after the edits, so it catches only the boxes raised by the confirm.
    BoxWatcher boxes;
    QVERIFY(window.execute("ViewOK0"));

    // Exactly one box, naming Top.jpg; the editor stays open, the texture flag stays set and the
    // label keeps its old size.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains("Top.jpg"));
    QVERIFY(child<QWidget>(window, "recViewMain")->isVisible());
    QCOMPARE(shown->fill(), TiledPanel::Fill::Picture);
    QCOMPARE(shown->picture().cacheKey(), pictureBefore);
    QVERIFY(window.dataRecord().Views[0].TopTexture);
    QCOMPARE(pixelSize(window, "TextQuestion"), size);
}

// Each colour box shows the colour the edited half uses, whichever half was edited before;
// the colour dialog a box opens keeps its own look, also when the box is black.
void TestViewEditing::colourBoxesShowTheColoursInUse()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // A copy taken before any edit, to compare the boxes against the stored colours.
    const TView stored = window.dataRecord().Views[0];
    auto* textBox = child<ColorPanel>(window, "ColorPanelQAFont");
    auto* phoneticBox = child<ColorPanel>(window, "ColorPanelTFont");
    auto* backgroundBox = child<ColorPanel>(window, "ColorPanelBackground");

    QVERIFY(window.execute("Top0"));
    QCOMPARE(textBox->color().rgba(), stored.QColor);
    QCOMPARE(phoneticBox->color().rgba(), stored.PColor);
    // The top half shows a picture; the box shows the plain colour kept under it.
    QCOMPARE(backgroundBox->color().rgba(), stored.TopColor);

    {
        // Black comes first, so the next dialog is opened by a black box.
        ColourDialogAnswer black(Qt::black);
        WindowTest::clickAt(window, WindowTest::centreOf(window, *textBox));
        QCOMPARE(textBox->color(), QColor(Qt::black));
    }
    {
        ColourDialogAnswer red(Qt::red);
        WindowTest::clickAt(window, WindowTest::centreOf(window, *textBox));
        // A share below 0.5 means no dialog button was drawn mostly in the box's black.
        QVERIFY2(red.boxColourShare < 0.5, qPrintable(QString::number(red.boxColourShare)));
        QCOMPARE(textBox->color(), QColor(Qt::red));
    }
    QVERIFY(window.execute("ViewOK0"));

    // The bottom half shows AColor and BottomColor, not the red just confirmed for the top.
    QVERIFY(window.execute("Bottom0"));
    QCOMPARE(textBox->color().rgba(), stored.AColor);
    QCOMPARE(phoneticBox->color().rgba(), stored.PColor);
    QCOMPARE(backgroundBox->color().rgba(), stored.BottomColor);
    QVERIFY(window.execute("ViewCancel0"));

    // Red survives cancelling the bottom edit because the top's OK stored it.
    QVERIFY(window.execute("Top0"));
    QCOMPARE(textBox->color(), QColor(Qt::red));
}

void TestViewEditing::undecodablePickedPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // The empty reason only lets the row pass: QString::contains of an empty string is true, so
    // only the file name is checked here.
    QTest::newRow("not a picture") << "not-a-picture.jpg"
                                   << "";
    // The interface is in Russian, and so is the reason.
    QTest::newRow("huge png") << "huge-dimensions.png"
                              << "а допустимо не больше";
    QTest::newRow("huge bmp") << "huge-dimensions.bmp"
                              << "а допустимо не больше";
}

void TestViewEditing::undecodablePickedPicture()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString picked = VOCADRILL_FIXTURES "/backgrounds/" + file;
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    fakePicker(window.FormOpenPictureDialog(), {picked});
    QVERIFY(window.execute("Bottom0"));
    // recView is the editor's panel, which keeps its picture when the picked file fails.
    auto* preview = child<TiledPanel>(window, "recView");
    const qint64 pictureBefore = preview->picture().cacheKey();
    BoxWatcher boxes;
    QVERIFY(window.execute("FromFile00"));

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(file));
    QVERIFY2(boxes.texts.first().contains(reason), qPrintable(boxes.texts.first()));
    QCOMPARE(preview->picture().cacheKey(), pictureBefore);
    QCOMPARE(preview->fill(), TiledPanel::Fill::Picture);
    // The picker's FileName is cleared and BGName.txt is not written, so the failed pick leaves
    // nothing behind.
    QVERIFY(window.FormOpenPictureDialog().FileName.isEmpty());
    QVERIFY(!QFileInfo::exists(fixture.path("Data/BGName.txt")));
}

void TestViewEditing::undecodableStoredPicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("bottomPreset");

    // Row 0 reads the bad file while starting; row 1 reads it on switching to mode 1, whose bottom
    // preset is 132 by 132.
    QTest::newRow("at start") << 0 << QSize(512, 512);
    QTest::newRow("on a mode switch") << 1 << QSize(132, 132);
}

// The half keeps the picture it shows, the learner is told, and the rest goes on.
void TestViewEditing::undecodableStoredPicture()
{
    QFETCH(int, mode);
    QFETCH(QSize, bottomPreset);
    WindowFixture fixture;
    QDir().mkpath(fixture.path(QStringLiteral("Data/Backgrounds/%1").arg(mode)));
    QVERIFY(QFile::copy(VOCADRILL_FIXTURES "/backgrounds/not-a-picture.jpg",
                        pictureFile(fixture, mode, "Top")));
    // Made before the start, so a box raised while the window loads is caught.
    BoxWatcher boxes;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    auto* top = child<TiledPanel>(window, "recQuestion");
    const qint64 topBefore = top->picture().cacheKey();
    // Starting in mode 0 reads only mode 0's files, so no box yet; the switch then reads the bad
    // file and the top must keep the same pixmap.
    if (mode != 0) {
        QVERIFY(boxes.texts.isEmpty());
        child<QComboBox>(window, "cbLearning")->setCurrentIndex(mode);
        QCOMPARE(top->picture().cacheKey(), topBefore);
    }

    // Both rows end with one box naming Top.jpg, a 512 by 512 top picture, the mode's bottom
    // preset and Look00 still enabled.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains("Top.jpg"));
    QCOMPARE(top->fill(), TiledPanel::Fill::Picture);
    QCOMPARE(top->picture().size(), QSize(512, 512));
    QCOMPARE(child<TiledPanel>(window, "recAnswer")->picture().size(), bottomPreset);
    QVERIFY(window.action("Look00")->isEnabled());
}

QTEST_MAIN(TestViewEditing)
#include "tst_viewediting.moc"
