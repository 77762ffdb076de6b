#include "CutTexts.h"
#include "WindowFixture.h"
#include "shell/InterfaceLanguage.h"
#include "widgets/TiledPanel.h"

#include <QScreen>
#include <QtTest>

using WindowTest::child;

// The window on a 1920 × 1080 screen scaled as the desktop scales it (QT_SCALE_FACTOR: the test
// runs at 125, 150 and 200 %): it opens on the screen with its frame, its pictures are drawn at the screen's
// own pixels, and on every tab, settings page and panel each text has its room, in both
// interface languages.
class TestScaledWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnTheScreen();
    void drawnAtTheScreensPixels();
    void everyTextFits_data();
    void everyTextFits();

private:
    qreal m_scale = 1;
};

void TestScaledWindow::initTestCase()
{
    bool given = false;
    m_scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given)
        QSKIP("runs with the scale factor given in QT_SCALE_FACTOR");
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), m_scale);
}

void TestScaledWindow::opensOnTheScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    const QRect screen = window.screen()->availableGeometry();
    QCOMPARE(screen.size(), (QSizeF(1920, 1080) / m_scale).toSize());
    QVERIFY2(screen.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6 at %7, %8")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(window.x())
                            .arg(window.y())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(screen.x())
                            .arg(screen.y())));
    QVERIFY(window.minimumWidth() <= screen.width() && window.minimumHeight() <= screen.height());
}

// The window's picture has a pixel for each of the screen's, and a half of the card screen shows
// its background picture one pixel of it to one of the screen, never stretched and blurred.
void TestScaledWindow::drawnAtTheScreensPixels()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    const QPixmap whole = window.grab();
    QCOMPARE(whole.devicePixelRatio(), m_scale);
    QCOMPARE(whole.size(), (QSizeF(window.size()) * m_scale).toSize());

    auto* half = child<TiledPanel>(window, "recQuestion");
    QCOMPARE(half->fill(), TiledPanel::Fill::Picture);
    const QImage picture = half->picture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = half->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The upper left corner, where no text is drawn.
    const QSize corner = QSize(60, 40).boundedTo(drawn.size());
    int differing = 0;
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x < corner.width(); ++x)
            differing += drawn.pixel(x, y) != picture.pixel(x % picture.width(),
                                                             y % picture.height());
    QCOMPARE(differing, 0);
}

void TestScaledWindow::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << InterfaceLanguage::English;
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
}

void TestScaledWindow::everyTextFits()
{
    QFETCH(QString, language);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    QVERIFY(window.language().select(language));
    const QStringList cut = CutTexts::cutOnEveryScreen(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestScaledWindow)
#include "tst_scaledwindow.moc"
