// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/text/line_text.h"

#include "views/theme/style.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tarvolin {

// Asks for the width of the whole line and lets the height follow the width, so the text wraps
// only when the layout gives it less. Unbalanced, QLabel paints it; balanced, paintEvent() draws
// into a narrower block whose width linesWidth() finds by trying widths on lineCount(). Balancing
// moves the line breaks but not the size hint, so switching it needs just a repaint.
LineText::LineText(const QString& text, const QFont& font, const QColor& color, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setTextColor(this, color);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize LineText::sizeHint() const
{
    const QMargins m = contentsMargins();
    // One pixel more than the advance, so fractional widths never break the line.
    const int line = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
    const int width = line + m.left() + m.right() + 2 * margin();
    return {width, heightForWidth(width)};
}

void LineText::setBalanced(bool balanced)
{
    balanced_ = balanced;
    update();
}

int LineText::lineCount(int width) const
{
    const QFontMetricsF metrics(font());
    const QRectF lines = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text());
    // Rounded, as the box's height need not be an exact multiple of the line spacing; an empty
    // text still counts as one line.
    return qMax(1, int(std::lround(lines.height() / metrics.lineSpacing())));
}

int LineText::linesWidth(int width) const
{
    if (!balanced_ || width <= 0)
        return width;
    // The narrowest width that keeps the same number of lines: the words spread evenly.
    const int lines = lineCount(width);
    if (lines <= 1)
        return width;
    int low = 1;
    int high = width;
    // A binary search in which high only moves to widths that keep the line count. From 300 the
    // first try is 150; if that takes more lines, the search goes on between 151 and 300.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (lineCount(middle) <= lines)
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

void LineText::paintEvent(QPaintEvent* event)
{
    if (!balanced_)
        return QLabel::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const int width = linesWidth(area.width());
    QRect block(area.topLeft(), QSize(width, area.height()));
    // The block starts at the left edge: 200 wide in an area of 300, it moves 100 for right
    // alignment and 50 for centred.
    if (alignment() & Qt::AlignRight)
        block.moveRight(area.right());
    else if (alignment() & Qt::AlignHCenter)
        block.moveLeft(area.left() + (area.width() - width) / 2);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawText(block, int(alignment()) | Qt::TextWordWrap, text());
}

}  // namespace tarvolin
