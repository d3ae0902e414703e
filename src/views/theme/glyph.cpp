// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/theme/glyph.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace tarvolin {

namespace {

// Four overlapping closed sub-paths, all traced clockwise on screen. Under winding fill their
// turns add up where they overlap; a part traced the other way would cancel against the head and
// leave a hole there.
QPainterPath glyphBody()
{
    QPainterPath path;
    // head
    path.moveTo(34.5, 16);
    path.cubicTo(53.5, 15, 66.5, 28, 66.5, 46);
    path.cubicTo(66.5, 65, 54.5, 77, 34.5, 77);
    path.cubicTo(15.5, 77, 3.5, 65, 3.5, 47);
    path.cubicTo(3.5, 29, 16.5, 17, 34.5, 16);
    path.closeSubpath();
    // tuft
    path.moveTo(29.5, 19);
    path.cubicTo(25.5, 11, 30.5, 5, 38.5, 7);
    path.cubicTo(33.5, 9, 32.5, 13, 35.5, 17);
    path.closeSubpath();
    // upper band end
    path.moveTo(64.5, 35);
    path.cubicTo(70.5, 30, 74.5, 25, 77.5, 18);
    path.cubicTo(78.5, 25, 75.5, 32, 67.5, 39);
    path.closeSubpath();
    // lower band end
    path.moveTo(66, 40);
    path.cubicTo(72.5, 40, 77.5, 37, 80.5, 32);
    path.cubicTo(80.5, 39, 74.5, 45, 65.5, 45);
    path.closeSubpath();
    // Each sub-path is its own shape; winding fill keeps the tuft where it overlaps the head.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// The bands run from x 1.5 to 68.5, beyond the head's own 3.5 to 66.5, so the erased lines cut
// right through its sides. Each pupil lies wholly inside its eye, its centre 2 units right of and
// 2 above the eye's: (25.5, 53) against (23.5, 55) for the first.
GlyphShapes makeShapes()
{
    QPainterPath upper(QPointF(1.5, 33.5));
    upper.quadTo(34.5, 23.5, 68.5, 34.5);
    QPainterPath lower(QPointF(1.5, 43.5));
    lower.quadTo(34.5, 33, 68.5, 44.5);
    return GlyphShapes{
        glyphBody(),
        {upper, lower},
        3.4,
        {QRectF(17, 46.5, 13, 17), QRectF(38, 46.5, 13, 17)},
        {QRectF(21.9, 49.4, 7.2, 7.2), QRectF(42.9, 49.4, 7.2, 7.2)},
    };
}

// Draws on `image`, whose pixels must be transparent, at `scale` image pixels per grid unit.
void paintGlyph(QImage& image, qreal scale, const QColor& color, bool pupils)
{
    const GlyphShapes& shapes = glyphShapes();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is in grid units, pen widths included: on a 40 pixel image the 3.4
    // band comes out about 1.6 pixels wide.
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(shapes.body);

    painter.save();
    // This mode removes what is already there in proportion to the alpha drawn, so black serves
    // only as an opaque colour.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    QPen band(Qt::black, shapes.bandWidth);
    // QPen's default square cap would lengthen each band by half its width at both ends.
    band.setCapStyle(Qt::FlatCap);
    painter.setPen(band);
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath& line : shapes.bands)
        painter.drawPath(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& eye : shapes.eyes)
        painter.drawEllipse(eye);
    // Back to normal composition, without which the pupils would erase instead of fill. The scale
    // was set before the save, so it stays.
    painter.restore();

    if (pupils) {
        painter.setBrush(color);
        for (const QRectF& pupil : shapes.pupils)
            painter.drawEllipse(pupil);
    }
}

// Device pixels per logical pixel where the painter draws, scaled or redirected as it may be.
qreal deviceScale(const QPainter& painter)
{
    // The determinant is the factor by which areas grow, so its root is the length factor whatever
    // the rotation or mirroring: doubling both axes gives 4, hence 2.
    const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (scale > 0)
        return scale;
    return painter.device() ? painter.device()->devicePixelRatio() : 1.0;
}

// Renders on every request and ignores mode and state, so a disabled icon looks like a normal one.
// The stored size only decides on pupils; the request sets the dimensions.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(qreal size, QColor color) : size_(size), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // Erasing needs a layer of its own: drawn straight on the target it would punch
        // through whatever lies below. The layer matches the target's device pixels.
        const qreal dpr = deviceScale(*painter);
        const int side = qMin(rect.width(), rect.height());
        // Rounded up to whole pixels: a side of 18 at a ratio of 1.25 needs 22.5 and gets 23,
        // which the target rectangle then fits back into 18.
        const QImage image = renderGlyphPixels(size_, color_, int(std::ceil(side * dpr)));
        // Centred along the longer side: in a 24 x 18 rectangle the 18 wide glyph starts 3 from
        // the left.
        const QRectF target(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side,
                            side);
        painter->drawImage(target, image);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // The size counts image pixels here; the ratio set next only tells how large they appear,
        // so 36 at scale 2 shows as 18.
        QPixmap pixmap = QPixmap::fromImage(renderGlyphPixels(size_, color_, qMin(size.width(), size.height())));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QString key() const override { return QStringLiteral("tarvolin-glyph"); }
    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

private:
    qreal size_;
    QColor color_;
};

}  // namespace

const GlyphShapes& glyphShapes()
{
    // Built on the first call and shared from then on, so the returned reference stays valid
    // between calls.
    static const GlyphShapes shapes = makeShapes();
    return shapes;
}

QImage renderGlyphPixels(qreal size, const QColor& color, int pixels)
{
    QImage image(qMax(1, pixels), qMax(1, pixels), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and paintGlyph relies on transparent pixels.
    image.fill(Qt::transparent);
    paintGlyph(image, image.width() / GLYPH_GRID, color, size >= GLYPH_PUPILS_FROM);
    return image;
}

QImage renderGlyph(qreal size, const QColor& color, qreal devicePixelRatio)
{
    QImage image = renderGlyphPixels(size, color, int(std::ceil(size * devicePixelRatio)));
    // Set only after painting: a painter opened on an image that already has a ratio would apply
    // it on top of the grid's scale.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QIcon makeGlyph(qreal size, const QColor& color, bool isTemplate)
{
    // The icon takes ownership of the engine.
    QIcon icon(new GlyphIconEngine(size, color));
    icon.setIsMask(isTemplate);
    return icon;
}

}  // namespace tarvolin
