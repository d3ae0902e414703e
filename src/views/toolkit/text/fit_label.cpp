// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/text/fit_label.h"

#include "views/interaction/accessibility.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace tarvolin {

// Draws one line of text that may be wider than its widget. FitLabel scales the painter down and
// elides only what is still too wide at the minimum scale; ElidedLabel elides at full size. Both
// measure with the widget's current font when they paint, so a resize leaves no stored result to
// renew. The minimum scale is held between 0.01 and 1.0, which keeps paintEvent()'s divisions by
// scale() away from zero.
FitLabel::FitLabel(const QString& text, const QFont& font, const QColor& color, qreal minimumScale, QWidget* parent)
    : QWidget(parent), text_(text), color_(color), minimumScale_(qBound(0.01, minimumScale, 1.0))
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Painted text: read as a text named by it, as a label would be.
    readAsOneElement(this, text);
}

void FitLabel::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    updateAccessibleName(this, text);
    // The size hint follows the text's width, so the layout has to ask for it again; a new colour
    // or alignment needs only a repaint.
    updateGeometry();
    update();
}

void FitLabel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void FitLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

qreal FitLabel::fullWidth() const
{
    return QFontMetricsF(font()).horizontalAdvance(text_);
}

qreal FitLabel::scale() const
{
    const qreal full = fullWidth();
    if (full <= 0 || full <= width())
        return 1.0;
    // A text 200 wide in a widget of 150 gets 0.75; with a minimum of 0.8 it gets 0.8, and
    // paintEvent() elides the rest.
    return qMax(minimumScale_, width() / full);
}

QSize FitLabel::sizeHint() const
{
    return {int(std::ceil(fullWidth())), int(std::ceil(QFontMetricsF(font()).height()))};
}

QSize FitLabel::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal ellipsis = metrics.horizontalAdvance(QChar(0x2026)) * minimumScale_;
    return {int(std::ceil(ellipsis)), int(std::ceil(metrics.height()))};
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color_);
    painter.setFont(font());
    const qreal s = scale();
    // Scaling the painter keeps the sizes between whole font pixels.
    const QRectF area(0, 0, width() / s, height() / s);
    // The area is in units before scaling: 150 pixels at 0.75 make it 200 wide, which covers the
    // 150 pixels again once scaled.
    painter.scale(s, s);
    const QString shown = QFontMetricsF(font()).elidedText(text_, Qt::ElideRight, area.width());
    painter.drawText(area, int(alignment_) | Qt::TextSingleLine, shown);
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool ElidedLabel::isElided() const
{
    return QFontMetricsF(font()).horizontalAdvance(text()) > contentsRect().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    const int ellipsis = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("…"))));
    return {ellipsis + m.left() + m.right(), QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent* event)
{
    // A tooltip set by the caller goes the usual QLabel way; only without one does the whole text
    // stand in, and only while it is cut short.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine,
                     QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, area.width()));
}

}  // namespace tarvolin
