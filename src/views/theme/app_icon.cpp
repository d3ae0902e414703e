// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/theme/app_icon.h"

#include "views/theme/glyph.h"
#include "views/theme/style.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace tarvolin {

namespace {

// On a tile of 40 points: corners of 11, the glyph 24 wide in the middle.
constexpr qreal TILE = 40;
constexpr qreal RADIUS = 11;
constexpr qreal GLYPH = 24;

QString number(qreal value)
{
    return QString::number(value, 'g', 8);
}

QString pathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: d += QStringLiteral("M"); break;
        case QPainterPath::LineToElement: d += QStringLiteral("L"); break;
        case QPainterPath::CurveToElement: d += QStringLiteral("C"); break;
        case QPainterPath::CurveToDataElement: d += QStringLiteral(" "); break;
        }
        d += number(e.x) + QLatin1Char(' ') + number(e.y);
    }
    return d;
}

QString ellipse(const QRectF& r, const QString& fill)
{
    return QStringLiteral(R"(<ellipse fill="%1" cx="%2" cy="%3" rx="%4" ry="%5"/>)")
        .arg(fill, number(r.center().x()), number(r.center().y()), number(r.width() / 2), number(r.height() / 2));
}

}  // namespace

QImage renderAppIcon(int pixels)
{
    QImage image(qMax(1, pixels), qMax(1, pixels), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal scale = image.width() / TILE;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(smoothRoundedRect(QRectF(0, 0, image.width(), image.height()), RADIUS * scale), palette::lime);
    // On whole pixels, centred: a glyph moved by part of a pixel would be resampled and blur.
    // Its width keeps the tile's parity so the margins come out equal.
    const qreal glyph = GLYPH * scale;
    int side = int(std::lround(glyph));
    if ((image.width() - side) % 2 != 0)
        side += glyph > side ? 1 : -1;
    const int margin = (image.width() - side) / 2;
    painter.drawImage(margin, margin, renderGlyphPixels(glyph, palette::bg, side));
    return image;
}

QImage renderStatusIcon(int pixels, qint64 total, qint64 goal, bool paused)
{
    QImage image(qMax(1, pixels), qMax(1, pixels), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal size = image.width();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (paused)
        painter.setOpacity(0.55);
    const qreal ring = qMax(1.5, size / 11.0);
    const QRectF disc(0, 0, size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::bg);
    painter.drawEllipse(disc);

    const QRectF track = disc.adjusted(ring / 2 + 0.5, ring / 2 + 0.5, -ring / 2 - 0.5, -ring / 2 - 0.5);
    QColor dim = palette::ink;
    dim.setAlphaF(0.22f);
    painter.setPen(QPen(dim, ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(track);
    const qreal fraction = double(total) / double(std::max<qint64>(goal, 1));
    if (fraction > 0) {
        painter.setPen(QPen(paused ? palette::muted : palette::lime, ring, Qt::SolidLine, Qt::RoundCap));
        // Clockwise from the top, as far as the day has come.
        painter.drawArc(track, 90 * 16, -int(std::lround(qMin(fraction, 1.0) * 360 * 16)));
    }
    const qreal inner = size - 4 * ring;
    const QImage glyph = renderGlyphPixels(inner, palette::ink, int(std::lround(inner)));
    painter.drawImage(QPointF((size - glyph.width()) / 2.0, (size - glyph.height()) / 2.0), glyph);
    return image;
}

QIcon progressIcon(qint64 total, qint64 goal, bool paused)
{
    // What trays ask for, small to large.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(renderStatusIcon(size, total, goal, paused)));
    return icon;
}

namespace {

// Drawn when a size is asked for, and kept: a window that is never shown (the app in the tray)
// draws none, and the large sizes, which Qt's raster engine fills with a pool of threads, cost
// nothing until a window manager wants them.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        auto found = drawn_.find(side);
        if (found == drawn_.end())
            found = drawn_.insert(side, QPixmap::fromImage(renderAppIcon(side)));
        return *found;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : APP_ICON_SIZES)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QString key() const override { return QStringLiteral("tarvolin-app-icon"); }
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

private:
    QHash<int, QPixmap> drawn_;
};

}  // namespace

QIcon makeAppIcon()
{
    return QIcon(new AppIconEngine);
}

QByteArray appIconSvg()
{
    const QString lime = palette::lime.name();
    const QString ink = palette::bg.name();
    const GlyphShapes& shapes = glyphShapes();
    QString bands;
    for (const QPainterPath& band : shapes.bands)
        bands += pathData(band);
    // What the pixels erase is painted in the tile's colour instead: the same picture, and one
    // that renderers without masks (Qt's, which KDE draws icons with) show right.
    QString erased = QStringLiteral(R"(<path fill="none" stroke="%1" stroke-width="%2" d="%3"/>)")
                         .arg(lime, number(shapes.bandWidth), bands);
    for (const QRectF& eye : shapes.eyes)
        erased += ellipse(eye, lime);
    QString pupils;
    for (const QRectF& pupil : shapes.pupils)
        pupils += ellipse(pupil, ink);
    const QString svg =
        QStringLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 %1 %1">
<path fill="%2" d="%3"/>
<g transform="translate(%4 %4) scale(%5)">
<path fill="%6" d="%7"/>
%8
%9
</g>
</svg>
)svg")
            .arg(number(TILE), lime, pathData(smoothRoundedRect(QRectF(0, 0, TILE, TILE), RADIUS)),
                 number((TILE - GLYPH) / 2), number(GLYPH / GLYPH_GRID), ink, pathData(shapes.body), erased, pupils);
    return svg.toUtf8();
}

}  // namespace tarvolin
