/*
 * Tests recogniseStroke against pointer paths made in the test itself. The loop, tangle and
 * scratch helpers and the chevron constants give corner lists in a unit square with y pointing
 * down, and drawn() turns each list into about fifty screen points. Each test slot expects one
 * StrokeGesture for every row of its data. Named shapes must be recognised at 60 and 320 px,
 * turned by -15, 0 and 15 degrees, and shaken; near-miss shapes must give Other, random and
 * repeated scribbles Scribble, and empty or tiny paths NotAStroke. Every random value comes from a
 * seeded generator, so each row draws the same points on every run.
 */
#include "cardscreen/StrokeRecogniser.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QtMath>
#include <QTransform>
#include <QtTest>

// Registers StrokeGesture with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(StrokeGesture)

namespace {

// A stroke drawn through the corners of a shape given in a unit square (y down): the pointer
// passes every 2 % of the way, the shape is scaled to `size`, turned by `degrees` about its
// centre, and each point is shaken by up to `shake` in both directions.
QList<QPointF> drawn(const QList<QPointF>& corners, double size, double degrees = 0,
                     double shake = 0, quint32 seed = 1)
{
    double length = 0;
    for (qsizetype i = 1; i < corners.size(); ++i)
        length += QLineF(corners[i - 1], corners[i]).length();
    // Fifty equal steps along the whole path: a chevron up with sides of 1.118 has length 2.236, a
    // step of 0.0447 and 25 steps per side, giving 51 points with the first corner.
    const double step = length / 50;
    QList<QPointF> path{corners.first()};
    for (qsizetype i = 1; i < corners.size(); ++i) {
        const QLineF side(corners[i - 1], corners[i]);
        // Each side gets at least one step, so a side shorter than a step still ends on its
        // corner.
        const int steps = std::max(1, qRound(side.length() / step));
        for (int s = 1; s <= steps; ++s)
            path.append(side.pointAt(double(s) / steps));
    }
    // QTransform applies these to a point in reverse order: the unit square's centre is moved to
    // the origin, scaled, turned, then placed at (400, 300), so every shape is centred there
    // whatever its size.
    const QTransform place =
        QTransform().translate(400, 300).rotate(degrees).scale(size, size).translate(-0.5, -0.5);
    QRandomGenerator random(seed);
    QList<QPointF> points;
    for (const QPointF& p : path)
        points.append(place.map(p) + QPointF((random.generateDouble() * 2 - 1) * shake,
                                             (random.generateDouble() * 2 - 1) * shake));
    return points;
}

// A closed curve through n points of an ellipse, `turns` times round.
QList<QPointF> loop(double turns, double from = 0)
{
    QList<QPointF> corners;
    // 72 corners per turn, one every 5 degrees; i runs to n inclusive so the last corner closes
    // the turn, and loop(0.5) gives 37 corners over half a circle.
    const int n = qRound(72 * turns);
    for (int i = 0; i <= n; ++i) {
        const double a = qDegreesToRadians(from + 360.0 * turns * i / n);
        corners.append(QPointF(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a)));
    }
    return corners;
}

// A pointer moved at random, changing its direction at every step.
QList<QPointF> tangle(int steps, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QPointF> corners{{0.5, 0.5}};
    // The corners fall anywhere in the unit square, so a segment may cross the whole shape.
    for (int i = 0; i < steps; ++i)
        corners.append(QPointF(random.generateDouble(), random.generateDouble()));
    return corners;
}

// Back and forth across the same line, `strokes` times, slowly moving down.
QList<QPointF> scratch(int strokes)
{
    QList<QPointF> corners;
    for (int i = 0; i <= strokes; ++i)
        corners.append(QPointF(i % 2 ? 1.0 : 0.0, 0.3 + 0.4 * i / strokes));
    return corners;
}

// chevronUp has its tip at the top centre; the Leftwards and Upwards variants trace the same
// shapes in the other direction.
const QList<QPointF> chevronUp{{0, 1}, {0.5, 0}, {1, 1}};
const QList<QPointF> chevronUpLeftwards{{1, 1}, {0.5, 0}, {0, 1}};
const QList<QPointF> chevronDown{{0, 0}, {0.5, 1}, {1, 0}};
const QList<QPointF> chevronLeft{{1, 0}, {0, 0.5}, {1, 1}};
const QList<QPointF> chevronLeftUpwards{{1, 1}, {0, 0.5}, {1, 0}};
const QList<QPointF> chevronRight{{0, 0}, {1, 0.5}, {0, 1}};
// Only 0.4 high across the full width, a flatter chevron than chevronUp.
const QList<QPointF> wideChevronUp{{0, 0.7}, {0.5, 0.3}, {1, 0.7}};
const QList<QPointF> check{{0, 0.6}, {0.3, 1}, {1, 0}};
const QList<QPointF> rightDown{{0, 0}, {1, 0}, {1, 1}};

} // namespace

class TestStrokeRecogniser : public QObject
{
    Q_OBJECT

private slots:
    void namedShapes_data();
    void namedShapes();
    void otherShapes_data();
    void otherShapes();
    void scribblesAreRejected_data();
    void scribblesAreRejected();
    void tapWobbleIsNoStroke_data();
    void tapWobbleIsNoStroke();
    void roundedTipAndPenHooks();
};

void TestStrokeRecogniser::namedShapes_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<StrokeGesture>("expected");
    struct Shape
    {
        const char* name;
        QList<QPointF> corners;
        StrokeGesture gesture;
    };
    const Shape shapes[] = {
        {"chevron up", chevronUp, StrokeGesture::ChevronUp},
        {"chevron up drawn leftwards", chevronUpLeftwards, StrokeGesture::ChevronUp},
        {"wide chevron up", wideChevronUp, StrokeGesture::ChevronUp},
        {"chevron down", chevronDown, StrokeGesture::ChevronDown},
        {"chevron left", chevronLeft, StrokeGesture::ChevronLeft},
        {"chevron left drawn upwards", chevronLeftUpwards, StrokeGesture::ChevronLeft},
        {"chevron right", chevronRight, StrokeGesture::ChevronRight},
        {"check", check, StrokeGesture::Check},
        {"right then down", rightDown, StrokeGesture::RightDown},
    };
    // Pre-incremented so each shaky row draws with its own seed from 2 upward; the steady rows
    // have no shake, so their seed does not matter.
    quint32 seed = 1;
    for (const Shape& shape : shapes) {
        // Nine shapes times two sizes times three turns, steady and shaky, gives 108 rows; the
        // shake is 3 % of the size, 1.8 px at 60 and 9.6 px at 320.
        for (const double size : {60.0, 320.0}) {
            for (const double degrees : {-15.0, 0.0, 15.0}) {
                QTest::addRow("%s, %g px, turned %g", shape.name, size, degrees)
                    << drawn(shape.corners, size, degrees) << shape.gesture;
                QTest::addRow("%s, %g px, turned %g, shaky", shape.name, size, degrees)
                    << drawn(shape.corners, size, degrees, size * 0.03, ++seed) << shape.gesture;
            }
        }
    }
}

void TestStrokeRecogniser::namedShapes()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(StrokeGesture, expected);
    QCOMPARE(recogniseStroke(points), expected);
}

void TestStrokeRecogniser::otherShapes_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    // Shapes close to the named gestures that must not count as one: right then up mirrors right
    // then down, the check is accepted only drawn rightwards though a chevron up is accepted
    // either way, and the lopsided chevron puts its tip near one end.
    const QList<QPair<const char*, QList<QPointF>>> shapes{
        {"line right", {{0, 0.5}, {1, 0.5}}},
        {"line up", {{0.5, 1}, {0.5, 0}}},
        {"diagonal", {{0, 0}, {1, 1}}},
        {"down then right", {{0, 0}, {0, 1}, {1, 1}}},
        {"right then up", {{0, 1}, {1, 1}, {1, 0}}},
        {"up and back down", {{0.5, 1}, {0.52, 0}, {0.54, 1}}},
        {"lopsided chevron", {{0, 1}, {0.1, 0.8}, {1, 0}}},
        {"check drawn leftwards", {{1, 0.6}, {0.7, 1}, {0, 0}}},
        {"zigzag", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"triangle", {{0.5, 0}, {1, 1}, {0, 1}, {0.5, 0}}},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"circle", loop(1)},
        {"circle twice", loop(2, 90)},
        {"half circle", loop(0.5)},
    };
    for (const auto& [name, corners] : shapes) {
        // Each shape is tried once at 200 px and once small, turned 10 degrees and shaken by 2 px.
        QTest::addRow("%s", name) << drawn(corners, 200);
        QTest::addRow("%s, small and shaky", name) << drawn(corners, 70, 10, 2);
    }
}

void TestStrokeRecogniser::otherShapes()
{
    QFETCH(QList<QPointF>, points);
    QCOMPARE(recogniseStroke(points), StrokeGesture::Other);
}

void TestStrokeRecogniser::scribblesAreRejected_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("tangle %u", seed) << drawn(tangle(12, seed), 250, 0, 3, seed);
    QTest::addRow("scratched out") << drawn(scratch(12), 150, 5, 2);
    // Two lobes meeting at the centre, traced twice.
    QTest::addRow("figure of eight") << drawn(QList<QPointF>{{0.5, 0.5},
                                                             {1, 0},
                                                             {1, 0.5},
                                                             {0.5, 0.5},
                                                             {0, 1},
                                                             {0, 0.5},
                                                             {0.5, 0.5},
                                                             {1, 0},
                                                             {1, 0.5},
                                                             {0.5, 0.5},
                                                             {0, 1},
                                                             {0, 0.5}},
                                              200);
}

void TestStrokeRecogniser::scribblesAreRejected()
{
    QFETCH(QList<QPointF>, points);
    QCOMPARE(recogniseStroke(points), StrokeGesture::Scribble);
}

void TestStrokeRecogniser::tapWobbleIsNoStroke_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addRow("no points") << QList<QPointF>{};
    QTest::addRow("one point") << QList<QPointF>{{10, 10}};
    QTest::addRow("press and release in place") << QList<QPointF>{{10, 10}, {10, 10}};
    // Random turns within 12 px, and a chevron of 15 px: at this size even a chevron-up path,
    // which is recognised at 150 px, gives NotAStroke.
    QTest::addRow("a finger's wobble") << drawn(tangle(10, 3), 12, 0, 2);
    QTest::addRow("a tiny chevron") << drawn(chevronUp, 15);
}

void TestStrokeRecogniser::tapWobbleIsNoStroke()
{
    QFETCH(QList<QPointF>, points);
    QCOMPARE(recogniseStroke(points), StrokeGesture::NotAStroke);
}

// A hand rounds the tip of a chevron and flicks the pen at its ends.
void TestStrokeRecogniser::roundedTipAndPenHooks()
{
    // The sharp tip is replaced by four points of a flattened arc just below the top.
    const QList<QPointF> rounded{{0, 1},       {0.42, 0.12}, {0.47, 0.03},
                                 {0.53, 0.03}, {0.58, 0.12}, {1, 1}};
    QCOMPARE(recogniseStroke(drawn(rounded, 150)), StrokeGesture::ChevronUp);
    // Short flicks are added at both ends, each turning back against the stroke.
    const QList<QPointF> hooked{{0.08, 0.92}, {0, 1}, {0.5, 0}, {1, 1}, {1.06, 0.9}};
    QCOMPARE(recogniseStroke(drawn(hooked, 150)), StrokeGesture::ChevronUp);
}

// The tests create no application object; recogniseStroke is given only a list of points.
QTEST_APPLESS_MAIN(TestStrokeRecogniser)
#include "tst_strokerecogniser.moc"
