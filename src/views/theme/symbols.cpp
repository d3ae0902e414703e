// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/theme/symbols.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>

#include <cmath>

namespace tarvolin {

namespace {

// Stroke width per unit of font size, by weight, close to how the symbol font thickens.
qreal strokeFactor(QFont::Weight weight)
{
    // The heaviest weight is tested first, so each test needs only a lower bound. A weight between
    // two steps takes the lower one's factor, and anything under Medium gets the last value.
    if (weight >= QFont::ExtraBold)
        return 0.135;
    if (weight >= QFont::Bold)
        return 0.12;
    if (weight >= QFont::DemiBold)
        return 0.105;
    if (weight >= QFont::Medium)
        return 0.09;
    return 0.075;
}

// Width over height of what a symbol covers; the wide ones may not be squeezed into a square.
qreal aspect(const QString& name)
{
    // At Medium weight the three bars cover 1.1 of the size plus a round cap at both ends, about
    // 1.19, which fits in 1.25. A 20 by 20 box therefore gives a size of 16.
    return name == QLatin1String("line.3.horizontal") ? 1.25 : 1.0;
}

QPen roundPen(const QColor& color, qreal width)
{
    // Round caps reach half the pen width past both end points, so a line comes out longer than
    // its coordinates say.
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Straight strokes land on whole device pixels, so a minus or plus is sharp rather than two
// half-covered rows. Returns the snapped width; `centre` is moved onto the matching grid line.
qreal snapStroke(const QPainter& painter, qreal width, QPointF& centre)
{
    const QTransform toDevice = painter.deviceTransform();
    // The root of the determinant is the length scale: doubling both axes gives 4, hence 2. The
    // absolute value lets mirrored painters through.
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    // Without a usable grid, the width and the centre stay as they came. This also guards the
    // division and the inversion below.
    if (scale <= 0 || !toDevice.isInvertible() || toDevice.isRotating())
        return width;
    // At least one pixel, so a thin stroke never vanishes. A width of 1.44 at scale 2 is 2.88, so
    // 3 pixels, returned as 1.5.
    const int pixels = qMax(1, int(std::lround(width * scale)));
    QPointF device = toDevice.map(centre);
    // An odd thickness has to be centred in a pixel, an even one on a border. From 10.3, three
    // pixels centre on 10.5 and cover 9 to 12; two centre on 10 and cover 9 to 11.
    const auto snap = [pixels](qreal v) { return pixels % 2 ? std::floor(v) + 0.5 : std::round(v); };
    device = QPointF(snap(device.x()), snap(device.y()));
    centre = toDevice.inverted().map(device);
    return pixels / scale;
}

// Keeps what paintSymbol needs and hands all drawing to it. Mode and state are ignored, so a
// disabled or selected icon looks the same as a normal one.
class SymbolIconEngine : public QIconEngine {
public:
    SymbolIconEngine(QString name, QColor color, QFont::Weight weight)
        : name_(std::move(name)), color_(color), weight_(weight)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        paintSymbol(*painter, name_, rect, color_, weight_);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // The size is taken as device pixels and not multiplied by the scale: 32 by 32 at scale 2
        // shows as 16 by 16 logical pixels.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared first.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is moved into the pixmap.
            QPainter painter(&image);
            paintSymbol(painter, name_, QRectF(QPointF(0, 0), QSizeF(size)), color_, weight_);
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QString key() const override { return QStringLiteral("tarvolin-symbol"); }
    QIconEngine* clone() const override { return new SymbolIconEngine(*this); }
    QString iconName() override { return name_; }

private:
    QString name_;
    QColor color_;
    QFont::Weight weight_;
};

}  // namespace

// Each name here needs its own branch in paintSymbol; one without it would pass isSymbol and still
// draw nothing.
const QStringList& symbolNames()
{
    // clang-format off
    static const QStringList names = {
        QStringLiteral("minus"),  QStringLiteral("plus"),
        QStringLiteral("xmark"),  QStringLiteral("circle"),
        QStringLiteral("checkmark.circle.fill"), QStringLiteral("line.3.horizontal"),
    };
    // clang-format on
    return names;
}

bool isSymbol(const QString& name)
{
    return symbolNames().contains(name);
}

void paintSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color, QFont::Weight weight)
{
    // Every measure below is a fraction of this size, which shrinks when the box is too narrow for
    // the symbol.
    const qreal s = qMin(box.height(), box.width() / aspect(name));
    if (s <= 0 || !isSymbol(name))
        return;
    QPointF c = box.center();
    qreal stroke = s * strokeFactor(weight);
    const bool straight =
        name == QLatin1String("minus") || name == QLatin1String("plus") || name == QLatin1String("line.3.horizontal");
    // Must come before the drawing, as it moves the centre as well as setting the width. Diagonals
    // and circles gain nothing from the grid and skip it.
    if (straight)
        stroke = snapStroke(painter, stroke, c);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(color, stroke));
    if (name == QLatin1String("minus") || name == QLatin1String("plus")) {
        const qreal arm = 0.40 * s;
        painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
        if (name == QLatin1String("plus"))
            painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
    } else if (name == QLatin1String("xmark")) {
        // The offset applies to both axes, so a diagonal reaches 0.33 times root two, about 0.47,
        // the radius of the circles.
        const qreal arm = 0.33 * s;
        painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        painter.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
    } else if (name == QLatin1String("circle")) {
        const qreal thin = stroke * 0.85;
        painter.setPen(roundPen(color, thin));
        // Half the line lies outside the radius, so it is taken off to keep the outer edge at 0.47
        // of the size, level with the filled disc.
        const qreal r = 0.47 * s - thin / 2;
        painter.drawEllipse(c, r, r);
    } else if (name == QLatin1String("checkmark.circle.fill")) {
        // The tick is cut out of the disc, so whatever lies below shows through it.
        QPainterPath disc;
        disc.addEllipse(c, 0.47 * s, 0.47 * s);
        QPainterPath tick;
        tick.moveTo(c + QPointF(-0.20 * s, 0.01 * s));
        tick.lineTo(c + QPointF(-0.06 * s, 0.15 * s));
        tick.lineTo(c + QPointF(0.20 * s, -0.15 * s));
        QPainterPathStroker stroker;
        // Subtraction works on areas, so the open tick line is first turned into the outline of a
        // thick stroke.
        stroker.setWidth(stroke * 1.1);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        // A pen would widen the disc by half its width and narrow the cut, so only the brush
        // paints.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(disc.subtracted(stroker.createStroke(tick)));
    } else if (name == QLatin1String("line.3.horizontal")) {
        const qreal half = 0.55 * s;
        // Whole device pixels apart, so the outer lines are as sharp as the middle one.
        const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        // A size of 16 at scale 1 gives 4.8, rounded to 5. At scale zero the plain distance avoids
        // a division by zero.
        const qreal gap = scale > 0 ? std::round(0.30 * s * scale) / scale : 0.30 * s;
        for (int i = -1; i <= 1; ++i) {
            const qreal y = c.y() + i * gap;
            painter.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
        }
    }
    painter.restore();
}

QIcon symbolIcon(const QString& name, const QColor& color, QFont::Weight weight)
{
    // QIcon takes ownership of the engine. The name is not checked here; an unknown one gives a
    // blank icon.
    return QIcon(new SymbolIconEngine(name, color, weight));
}

}  // namespace tarvolin
