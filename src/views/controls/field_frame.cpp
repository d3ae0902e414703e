// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/controls/field_frame.h"

#include "views/theme.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tarvolin {

// Wraps a borderless line edit in a painted frame: plainField() builds the edit with a transparent
// base, the constructor's layout makes it a child, and paintEvent() draws the background that
// shows through it.
FieldFrame::FieldFrame(QLineEdit* field, QWidget* parent) : QWidget(parent), field_(field)
{
    setFixedHeight(38);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHBoxLayout* box = hstack(0, this);
    box->setContentsMargins(12, 0, 12, 0);
    box->addWidget(field);
}

QSize FieldFrame::sizeHint() const
{
    const qreal example = QFontMetricsF(field_->font()).horizontalAdvance(field_->placeholderText());
    // Rounded up so that a fractional width is not cut: 100.3 gives 101 + 24 + 8 = 133. The 24 is
    // the constructor's two side margins, so change them together.
    return {int(std::ceil(example)) + 24 + 8, 38};
}

// Not a focus proxy: Tab would then stop at the frame's own place in the focus chain, wherever
// that is.
void FieldFrame::mousePressEvent(QMouseEvent* event)
{
    field_->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void FieldFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(controlOutline(palette::line), 1));
    painter.setBrush(palette::bg);
    // Inset by half the pen's width: on the bare rect, half the stroke would fall outside the
    // widget and be clipped.
    painter.drawPath(smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10));
}

QLineEdit* plainField(const QFont& font)
{
    // Created without a parent: the caller owns it until a layout or parent takes it.
    auto* field = new QLineEdit;
    field->setFrame(false);
    field->setFont(font);
    field->setAcceptDrops(false);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, palette::ink);
    pal.setColor(QPalette::PlaceholderText, palette::muted);
    field->setPalette(pal);
    return field;
}

}  // namespace tarvolin
