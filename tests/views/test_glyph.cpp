// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's glyph: its geometry at the pixel level, the pupils from 20 up, the erased
// band and eyes, and the icon it comes in.

#include "views/theme/glyph.h"
#include "views/theme/style.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

using namespace tarvolin;

namespace {

// The glyph composited over a solid background, `pixelsPerPoint` image pixels per point.
QImage overBackground(qreal size, const QColor& ink, const QColor& background, qreal pixelsPerPoint)
{
    const QImage glyph = renderGlyphPixels(size, ink, int(std::ceil(size * pixelsPerPoint)));
    QImage image(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(0, 0, glyph);
    return image;
}

// The pixel under a point of the 84 x 84 drawing grid.
QColor at(const QImage& image, QPointF grid)
{
    const qreal scale = image.width() / 84.0;
    return image.pixelColor(int(grid.x() * scale), int(grid.y() * scale));
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 && qAbs(a.blue() - b.blue()) <= 12;
}

}  // namespace

class GlyphTest : public QObject {
    Q_OBJECT
private slots:
    void cutOutsShowTheBackground_data();
    void cutOutsShowTheBackground();
    void pupilsFromTwenty_data();
    void pupilsFromTwenty();
    void templateIsAMaskAndColourIsKept();
    void iconIsDrawnAtTheDevicePixelRatio();
    void wholeRatioIsARatio();
    void iconPaintsOnlyTheGlyph();
};

void GlyphTest::cutOutsShowTheBackground_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inked");
    QTest::newRow("head below the eyes") << QPointF(34.5, 70) << true;
    QTest::newRow("band between its edges") << QPointF(34.75, 33.6) << true;
    QTest::newRow("tuft") << QPointF(31, 12) << true;
    QTest::newRow("upper band end") << QPointF(72, 29) << true;
    QTest::newRow("lower band end") << QPointF(72, 41) << true;
    QTest::newRow("pupil") << QPointF(25.5, 53) << true;
    QTest::newRow("upper band edge") << QPointF(34.75, 28.75) << false;
    QTest::newRow("lower band edge") << QPointF(34.75, 38.5) << false;
    QTest::newRow("upper edge near the left") << QPointF(12, 30.6) << false;
    QTest::newRow("left eye hole") << QPointF(23.5, 60) << false;
    QTest::newRow("right eye hole") << QPointF(44.5, 60) << false;
    QTest::newRow("beside the head") << QPointF(6, 6) << false;
    QTest::newRow("below the band ends") << QPointF(78, 70) << false;
}

void GlyphTest::cutOutsShowTheBackground()
{
    QFETCH(QPointF, point);
    QFETCH(bool, inked);
    // bg on lime, as on the dashboard's tile; a hole shows the lime.
    const QImage image = overBackground(96, palette::bg, palette::lime, 1.0);
    const QColor pixel = at(image, point);
    QVERIFY2(near(pixel, inked ? palette::bg : palette::lime), qPrintable(pixel.name()));
}

void GlyphTest::pupilsFromTwenty_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<bool>("pupils");
    QTest::newRow("18, the status item") << 18.0 << false;
    QTest::newRow("19.9") << 19.9 << false;
    QTest::newRow("20") << 20.0 << true;
    QTest::newRow("24, the header") << 24.0 << true;
    QTest::newRow("28, the week strip") << 28.0 << true;
    QTest::newRow("96, the mascot") << 96.0 << true;
}

void GlyphTest::pupilsFromTwenty()
{
    QFETCH(qreal, size);
    QFETCH(bool, pupils);
    // Drawn big enough to resolve the pupils whatever the glyph's own size.
    const QImage image = renderGlyphPixels(size, palette::ink, 200);
    for (const QPointF centre : {QPointF(25.5, 53), QPointF(46.5, 53)}) {
        const int alpha = at(image, centre).alpha();
        QVERIFY2(pupils ? alpha == 255 : alpha == 0, qPrintable(QString::number(alpha)));
    }
    // The eye around the pupil is a hole either way.
    QCOMPARE(at(image, QPointF(23.5, 60)).alpha(), 0);
}

void GlyphTest::templateIsAMaskAndColourIsKept()
{
    QVERIFY(makeGlyph(18, Qt::black, true).isMask());
    const QIcon coloured = makeGlyph(18, palette::lime, false);
    QVERIFY(!coloured.isMask());
    const QImage image = coloured.pixmap(QSize(84, 84), 1.0).toImage();
    const QColor head = at(image, QPointF(34.5, 70));
    QCOMPARE(head.alpha(), 255);
    QVERIFY(near(head, palette::lime));
}

void GlyphTest::iconIsDrawnAtTheDevicePixelRatio()
{
    const QIcon icon = makeGlyph(24, palette::bg, false);
    const QPixmap pixmap = icon.pixmap(QSize(24, 24), 2.0);
    QCOMPARE(pixmap.size(), QSize(48, 48));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // Drawn afresh at 48 pixels, not scaled up from 24: the band edge is a clean cut.
    QImage expected = renderGlyphPixels(24, palette::bg, 48);
    expected.setDevicePixelRatio(2.0);
    QCOMPARE(pixmap.toImage(), expected);
}

void GlyphTest::wholeRatioIsARatio()
{
    // A ratio written as a whole number is still a ratio, not a width of 2 pixels.
    const QImage doubled = renderGlyph(24, palette::ink, 2);
    QCOMPARE(doubled.size(), QSize(48, 48));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void GlyphTest::iconPaintsOnlyTheGlyph()
{
    // Erasing happens on the glyph's own layer: painted over a background, the holes show it.
    QImage canvas(96, 96, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(palette::lime);
    {
        QPainter painter(&canvas);
        makeGlyph(96, palette::bg, false).paint(&painter, canvas.rect());
    }
    QVERIFY(near(at(canvas, QPointF(23.5, 60)), palette::lime));
    QVERIFY(near(at(canvas, QPointF(34.5, 70)), palette::bg));
}

QTEST_MAIN(GlyphTest)
#include "test_glyph.moc"
