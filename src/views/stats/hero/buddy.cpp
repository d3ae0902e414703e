// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/hero/buddy.h"

#include "views/theme.h"

#include <QPainter>

namespace tarvolin {

namespace {

const AnimationSpec POSE_SPRING = AnimationSpec::spring(0.5, 0.6);

}  // namespace

Buddy::Buddy(QWidget* parent) : QWidget(parent), glyph_(makeGlyph(SIZE, colour(), false))
{
    setObjectName(QStringLiteral("buddy"));
    setFixedSize(SIZE, SIZE);
    hideFromAccessibility(this);
    setToolTip(tr("Keep it up"));
}

void Buddy::setDrooping(bool drooping, bool animated)
{
    if (drooping_ == drooping)
        return;
    const bool first = !drooping_.has_value();
    drooping_ = drooping;
    glyph_ = makeGlyph(SIZE, colour(), false);
    updateToolTip(this, drooping ? tr("You skipped the last one") : tr("Keep it up"));
    const qreal target = drooping ? 1.0 : 0.0;
    if (first || !animated) {
        stopAnimation(this, "pose");
        setPose(target);
        return;
    }
    animateValue(this, "pose", pose_, target, POSE_SPRING, [this](qreal pose) { setPose(pose); });
    if (parentWidget())  // the colour changes at once
        parentWidget()->update(reach());
}

QColor Buddy::colour() const
{
    return isDrooping() ? palette::muted : palette::ink;
}

void Buddy::setPose(qreal pose)
{
    pose_ = pose;
    if (parentWidget())  // the reach covers every pose, the old one included
        parentWidget()->update(reach());
}

// Where the glyph can be drawn: its frame, turned by up to the tilt and dropped by up to the
// drop, with room for the spring's overshoot.
QRect Buddy::reach() const
{
    const int margin = SIZE / 4;
    return geometry().adjusted(-margin, -margin, margin, margin + int(DROOP_DROP) * 2);
}

void Buddy::paintBuddy(QPainter& painter) const
{
    const QPointF centre = QRectF(geometry()).center();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre.x(), centre.y() + DROOP_DROP * pose_);
    painter.rotate(DROOP_DEGREES * pose_);
    glyph_.paint(&painter, QRect(-SIZE / 2, -SIZE / 2, SIZE, SIZE));
    painter.restore();
}

}  // namespace tarvolin
