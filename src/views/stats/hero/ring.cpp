// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/hero/ring.h"

#include "views/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvolin {

// Lays out the percentage and its caption, centred between two stretches; the circle itself is
// drawn by paintRing on a painter over the parent.
ProgressRing::ProgressRing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ring"));
    setFixedSize(FRAME, FRAME);
    QVBoxLayout* centre = vstack(0, this);
    value_ = makeText(QString(), roundedFont(32, weight::HEAVY), palette::ink);
    centre->addStretch();
    centre->addWidget(value_, 0, Qt::AlignHCenter);
    centre->addWidget(makeText(tr("of goal"), systemFont(11.5), palette::muted), 0, Qt::AlignHCenter);
    centre->addStretch();
    // setPercent returns early for the initial 0, so the text and the accessible name for 0 have
    // to be set here.
    value_->setText(centreText());
    readAsOneElement(this, accessibleLabel(percent_));
}

QString ProgressRing::accessibleLabel(qint64 percent)
{
    return tr("%1 percent of today's goal").arg(percent);
}

void ProgressRing::setPercent(qint64 percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    value_->setText(centreText());
    updateAccessibleName(this, accessibleLabel(percent));
    // The stroke lies on the parent's surface and reaches 6 points past the frame, so the parent
    // must repaint that area. Growing the frame by a whole STROKE covers it with room to spare.
    if (parentWidget())
        parentWidget()->update(geometry().adjusted(-STROKE, -STROKE, STROKE, STROKE));
}

qreal ProgressRing::arcFraction(qint64 percent)
{
    return qBound(0.0, double(percent) / 100.0, 1.0);
}

QString ProgressRing::centreText() const
{
    return tarvolin::percentText(percent_);
}

void ProgressRing::paintRing(QPainter& painter) const
{
    // geometry() is in the parent's coordinates, as the painter is; rect() would put the ring in
    // the parent's corner.
    const QRectF circle = QRectF(geometry());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::line, STROKE, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);
    const qreal fraction = arcFraction();
    if (fraction > 0) {
        painter.setPen(QPen(palette::lime, STROKE, Qt::SolidLine, Qt::RoundCap));
        // Below 1 the arc's span is negative to run clockwise: 25 % gives -1440, a quarter of the
        // 5760 units in a circle.
        if (fraction >= 1)
            painter.drawEllipse(circle);
        else  // from twelve o'clock, clockwise: Qt counts angles anticlockwise in 1/16 degree
            painter.drawArc(circle, 90 * 16, -qRound(fraction * 360 * 16));
    }
    painter.restore();
}

}  // namespace tarvolin
