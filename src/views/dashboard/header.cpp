// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/dashboard/header.h"

#include "model/store.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace tarvolin {

namespace {

// The application's icon, 40 x 40.
class GlyphTile : public QWidget {
public:
    GlyphTile()
    {
        setFixedSize(40, 40);
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (icon_.isNull() || icon_.devicePixelRatio() != devicePixelRatioF()) {
            icon_ = renderAppIcon(int(std::ceil(width() * devicePixelRatioF())));
            icon_.setDevicePixelRatio(devicePixelRatioF());
        }
        QPainter(this).drawImage(QPointF(0, 0), icon_);
    }

private:
    QImage icon_;
};

}  // namespace

class StatusDot : public QWidget {
public:
    StatusDot()
    {
        setFixedSize(8, 8);
        hideFromAccessibility(this);
    }
    void setColor(const QColor& color)
    {
        if (color_ != color) {
            color_ = color;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor color_;
};

QString statusText(const Store& store, const PillExtras& extras)
{
    if (store.data().paused && extras.pausedUntil)
        return DashboardHeader::tr("Paused until %1").arg(timeString(*extras.pausedUntil));
    if (store.data().paused)
        return DashboardHeader::tr("Paused");
    // Held while the user is back: the break waits, and the pill says why.
    if (!extras.held.isEmpty() && !store.away())
        return extras.held;
    if (!extras.resting.isEmpty() && !store.away())
        return extras.resting;
    if (store.away()) {
        const double seconds = double(store.awayStart().msecsTo(store.now())) / 1000;
        return DashboardHeader::tr("Away · %1").arg(formatDuration(seconds));
    }
    return DashboardHeader::tr("At desk · idle %1").arg(formatDuration(store.idle()));
}

QColor statusColor(const Store& store, const PillExtras& extras)
{
    if (store.data().paused)
        return palette::muted;
    if (!extras.held.isEmpty() && !store.away())
        return palette::sky;
    if (!extras.resting.isEmpty() && !store.away())
        return palette::muted;
    return store.away() ? palette::amber : palette::lime;
}

StatusPill::StatusPill(QWidget* parent) : QWidget(parent), dot_(new StatusDot), label_(new QLabel)
{
    label_->setTextFormat(Qt::PlainText);
    label_->setFont(systemFont(12.5, weight::SEMIBOLD));
    setTextColor(label_, palette::lime);
    QHBoxLayout* row = hstack(8, this);
    row->setContentsMargins(12, 7, 12, 7);
    row->addWidget(dot_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    // As wide as its text, always: where the header has no room for it beside the name, it goes
    // under it (DashboardHeader).
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusPill::setStatus(const QString& text, const QColor& color)
{
    if (label_->text() != text)
        label_->setText(text);
    if (color_ == color)
        return;
    color_ = color;
    dot_->setColor(color);
    setTextColor(label_, color);
    update();
}

QString StatusPill::text() const
{
    return label_->text();
}

void StatusPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color_;
    fill.setAlphaF(0.14f);
    painter.fillPath(capsule(QRectF(rect())), fill);
}

DashboardHeader::DashboardHeader(const Store& store, QWidget* parent)
    : QWidget(parent), store_(store), pill_(new StatusPill)
{
    auto* name = makeText(QStringLiteral("Tarvolin"), roundedFont(19, weight::BOLD), palette::ink);
    // The tagline yields to the pill in a narrow window, and only then wraps: the titles take
    // all the room the pill leaves, which also pushes the pill to the trailing edge.
    auto* tagline = makeWrappingText(tr("Step away, come back stronger."), systemFont(12), palette::muted);
    // Centred by stretches rather than aligned: an aligned item is held to its preferred
    // height, which cuts off a tagline that wraps onto a third line.
    QVBoxLayout* titles = vstack(1);
    titles->addStretch();
    titles->addWidget(name);
    titles->addWidget(tagline);
    titles->addStretch();

    auto* identity = new QWidget;
    QHBoxLayout* mark = hstack(10, identity);
    mark->addWidget(new GlyphTile, 0, Qt::AlignVCenter);
    mark->addLayout(titles, 1);
    // The status is the point of the pill: in a narrow window, or a longer language, it goes
    // under the name whole rather than be cut short beside it.
    auto* row = new SpillRowLayout(10, 10, Qt::AlignLeft, SpillRowLayout::Spill::BelowLeast, this);
    row->addWidget(identity);
    row->addWidget(pill_);
    refresh();
}

void DashboardHeader::refresh()
{
    pill_->setStatus(statusText(store_, extras_), statusColor(store_, extras_));
}

void DashboardHeader::setExtras(const PillExtras& extras)
{
    if (extras_ == extras)
        return;
    extras_ = extras;
    refresh();
}

}  // namespace tarvolin
