#pragma once
// The application's mark: a head wearing a sweatband, drawn on an 84 x 84 grid and scaled to any
// size in one colour. The band and the eyes are erased from the head, so the background shows
// through them.

#include <QColor>
#include <QIcon>
#include <QImage>

namespace tarvolin {

// Below this size (in logical pixels) the eyes stay plain holes.
inline constexpr qreal GLYPH_PUPILS_FROM = 20.0;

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
