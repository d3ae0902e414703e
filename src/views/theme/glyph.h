// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application's mark: a head wearing a sweatband, drawn on an 84 x 84 grid and scaled to any
// size in one colour. The band and the eyes are erased from the head, so the background shows
// through them.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>

namespace tarvolin {

// Below this size (in logical pixels) the eyes stay plain holes.
inline constexpr qreal GLYPH_PUPILS_FROM = 20.0;
// The side of the square the shapes are drawn on.
inline constexpr qreal GLYPH_GRID = 84.0;

// The glyph as shapes on its grid, for whoever draws it in other than pixels (the scalable icon).
struct GlyphShapes {
    QPainterPath body;          // filled in the glyph's colour
    QList<QPainterPath> bands;  // erased, as lines of bandWidth with flat ends
    qreal bandWidth = 0;
    QList<QRectF> eyes;    // erased ellipses
    QList<QRectF> pupils;  // ellipses filled again, from GLYPH_PUPILS_FROM up
};
const GlyphShapes& glyphShapes();

// An icon of `size` x `size` logical pixels, drawn afresh at whatever size and device pixel
// ratio it is asked for. A template icon is a mask (QIcon::isMask) that the tray may tint.
QIcon makeGlyph(qreal size, const QColor& color, bool isTemplate);

// The glyph of logical `size`, rendered `pixels` wide on a transparent image; named apart from
// renderGlyph so that a whole-number ratio is never taken for a pixel count.
// Pupils follow `size`, not `pixels`, so a 18 glyph shown large still has none.
QImage renderGlyphPixels(qreal size, const QColor& color, int pixels);
// At `size` logical pixels and `devicePixelRatio`, ready to draw or to put on a QLabel.
QImage renderGlyph(qreal size, const QColor& color, qreal devicePixelRatio = 1.0);

}  // namespace tarvolin
