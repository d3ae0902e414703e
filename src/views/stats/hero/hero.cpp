// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/hero/hero.h"

#include "views/stats/hero/buddy.h"
#include "views/stats/hero/ring.h"
#include "views/stats/recent_breaks.h"
#include "views/theme.h"
#include "views/toolkit/text/line_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvolin {

HeroPanel::HeroPanel(QWidget* parent) : Card(true, parent)
{
    setObjectName(QStringLiteral("hero"));
    contentLayout()->setContentsMargins(24, 24, 24, 24);
    // The row sits in the middle of the height the week card may stretch the hero to.
    QHBoxLayout* row = hstack(24);
    addStretch();
    addLayout(row);
    addStretch();
    ring_ = new ProgressRing;
    buddy_ = new Buddy;
    row->addWidget(ring_, 0, Qt::AlignVCenter);
    texts_ = buildTexts();
    row->addWidget(texts_, 0, Qt::AlignVCenter);
    addSpacer(row);
    row->addWidget(buddy_, 0, Qt::AlignVCenter);
    buddy_->hide();
}

QWidget* HeroPanel::buildTexts()
{
    QVBoxLayout* texts = vstack(10);
    // Texts and dots wrap when squeezed: only the ring, the legend and the buddy cannot give way.
    headline_ = new LineText(QString(), roundedFont(22, weight::HEAVY), palette::ink);
    reps_ = new LineText(QString(), systemFont(13), palette::soft);
    recent_ = new RecentBreaks;
    addLeading(texts, headline_);
    addLeading(texts, reps_);
    // A section caption, but one that keeps to its line while it has the room, like its neighbours.
    auto* caption = new LineText(QString(), sectionFont(), palette::muted);
    setCaptionText(caption, tr("Last 10 breaks"));
    caption->setBalanced(true);
    caption->setContentsMargins(0, 4, 0, 0);
    addLeading(texts, caption);
    addLeading(texts, recent_);
    addLeading(texts, makeBreakLegend());
    return wrap(texts);
}

void HeroPanel::setWide(bool wide)
{
    buddy_->setVisible(wide);
}

QSize HeroPanel::sizeHint() const
{
    const int dots = qMax(0, recent_->dots()->sizeHint().width() - texts_->minimumSizeHint().width());
    return {minimumSizeHint().width() + dots, Card::sizeHint().height()};
}

QString HeroPanel::repsText(qint64 total, qint64 goal)
{
    return tr("%1 of %2 reps today", nullptr, plural(goal)).arg(total).arg(goal);
}

void HeroPanel::display(const HeroFigures& figures, bool animated)
{
    ring_->setPercent(figures.percent);
    headline_->setText(figures.headline);
    reps_->setText(repsText(figures.total, figures.goal));
    recent_->setBreaks(figures.breaks);
    buddy_->setDrooping(figures.drooping, animated);
}

void HeroPanel::paintEvent(QPaintEvent* event)
{
    Card::paintEvent(event);
    QPainter painter(this);
    ring_->paintRing(painter);
    if (buddy_->isVisibleTo(this))
        buddy_->paintBuddy(painter);
}

}  // namespace tarvolin
