// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/line_text.h"

#include "views/theme.h"

#include <QFontMetricsF>

#include <cmath>

namespace tarvolin {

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

}  // namespace tarvolin
