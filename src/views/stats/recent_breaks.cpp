// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/recent_breaks.h"

#include "views/theme.h"
#include "views/toolkit/text/line_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvolin {

namespace {

// A skipped dot's ring is stroked on its outline, so half the stroke lies outside the frame.
constexpr qreal RING = 2;
// Half of RING, kept free around the rows so that the outer rings are not clipped. The size hints,
// perLine and paintEvent all count it in and must agree on it.
constexpr int OVERHANG = 1;

class LegendDot : public QWidget {
public:
    explicit LegendDot(bool done) : done_(done)
    {
        setFixedSize(BreakDots::DOT, BreakDots::DOT);
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // At 0.75 the dot is 8.25 across and its ring 1.5 thick, 9.75 in all, so it fits the
        // 11-point widget without an overhang.
        paintBreakDot(painter, rect(), done_, 0.75);
    }

private:
    bool done_;
};

QWidget* legendPair(bool done, const QString& text)
{
    QHBoxLayout* pair = hstack(5);
    pair->addWidget(new LegendDot(done), 0, Qt::AlignVCenter);
    pair->addWidget(makeText(text, systemFont(11.5), palette::muted), 0, Qt::AlignVCenter);
    return wrap(pair);
}

}  // namespace

void paintBreakDot(QPainter& painter, const QRectF& frame, bool done, qreal scale)
{
    const qreal side = BreakDots::DOT * scale;
    const QRectF circle(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (done) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::lime);
    } else {
        painter.setPen(QPen(palette::rose, RING * scale));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(circle);
    painter.restore();
}

BreakDots::BreakDots(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recentDots"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    readAsOneElement(this, accessibleLabel(done_));
}

void BreakDots::setPattern(const QList<bool>& done)
{
    if (done == done_)
        return;
    // Only the number of dots affects the layout. Once ten are shown, a further break shifts the
    // pattern but keeps the size, and a repaint is enough.
    const bool resized = done.size() != done_.size();
    done_ = done;
    updateAccessibleName(this, accessibleLabel(done_));
    if (resized)
        updateGeometry();
    update();
}

QString BreakDots::accessibleLabel(const QList<bool>& done)
{
    return tr("%1 of the last %2 breaks done", nullptr, plural(done.size())).arg(done.count(true)).arg(done.size());
}

int BreakDots::perLine(int width)
{
    // The last dot on a line has no gap after it, so one SPACING is added before dividing: ten
    // dots need 175, and (175 - 2 + 7) / 18 = 10, while 174 gives 9. The minimum of 1 also keeps
    // the callers from dividing by zero.
    return qMax(1, (width - 2 * OVERHANG + SPACING) / (DOT + SPACING));
}

QSize BreakDots::sizeHint() const
{
    const int n = int(done_.size());
    // Without the check, no dots would give a width of -7.
    const int width = n > 0 ? n * DOT + (n - 1) * SPACING : 0;
    return {width + 2 * OVERHANG, DOT + 2 * OVERHANG};
}

QSize BreakDots::minimumSizeHint() const
{
    return {DOT + 2 * OVERHANG, DOT + 2 * OVERHANG};
}

int BreakDots::heightForWidth(int width) const
{
    const int n = int(done_.size());
    const int per = perLine(width);
    // Rounds up: 10 dots at 9 per line give 18 / 9 = 2 lines, 31 high. No dots still keep the
    // height of one line.
    const int lines = qMax(1, (n + per - 1) / per);
    return lines * DOT + (lines - 1) * SPACING + 2 * OVERHANG;
}

void BreakDots::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Uses the same perLine as heightForWidth, so the rows painted match the height asked for.
    const int per = perLine(width());
    for (int i = 0; i < done_.size(); ++i) {
        const QRectF frame(OVERHANG + (i % per) * (DOT + SPACING), OVERHANG + (i / per) * (DOT + SPACING), DOT, DOT);
        paintBreakDot(painter, frame, done_.at(i));
    }
}

RecentBreaks::RecentBreaks(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = vstack(0, this);
    empty_ = new LineText(tr("No breaks yet today."), systemFont(12.5), palette::muted);
    dots_ = new BreakDots;
    addLeading(layout, empty_);
    addLeading(layout, dots_);
    // Matches what setBreaks shows for an empty list, so the panel is right before its first call.
    dots_->hide();
}

void RecentBreaks::setBreaks(const QList<BreakEvent>& breaks)
{
    // The newest breaks are at the end: 13 breaks start at index 3, and ten or fewer start at 0.
    const QList<BreakEvent> recent = breaks.mid(qMax<qsizetype>(0, breaks.size() - SHOWN));
    QList<bool> done;
    done.reserve(recent.size());
    for (const BreakEvent& event : recent)
        done.append(event.done());
    dots_->setPattern(done);
    empty_->setVisible(done.isEmpty());
    dots_->setVisible(!done.isEmpty());
}

QWidget* makeBreakLegend(QWidget* parent)
{
    QHBoxLayout* legend = hstack(14);
    // A free function has no tr of its own, so the texts are looked up in the context of
    // RecentBreaks.
    legend->addWidget(legendPair(true, RecentBreaks::tr("done")));
    legend->addWidget(legendPair(false, RecentBreaks::tr("skipped")));
    legend->addStretch();
    QWidget* box = wrap(legend, parent);
    return box;
}

}  // namespace tarvolin
