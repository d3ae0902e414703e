// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats_view.h"

#include "model/store.h"
#include "views/stats/exercise_card.h"
#include "views/stats/hero/hero.h"
#include "views/stats/tiles.h"
#include "views/stats/week_card.h"
#include "views/theme.h"

#include <QBoxLayout>

namespace tarvolin {

StatsView::StatsView(Store& store, QWidget* parent) : QWidget(parent), store_(store)
{
    QVBoxLayout* body = vstack(16, this);
    // Side by side, hero and week share the width equally (neither asks for more than it must
    // have) and stand at the taller one's height, which is the row's height for its width (their
    // texts may wrap), also in a taller view.
    auto* top = new QWidget;
    top_ = new QBoxLayout(QBoxLayout::TopToBottom, top);
    top_->setContentsMargins(0, 0, 0, 0);
    hero_ = new HeroPanel;
    week_ = new WeekCard;
    top_->addWidget(hero_);
    top_->addWidget(week_);
    tiles_ = new TileSet;
    byExercise_ = new ExerciseCard;
    body->addWidget(top, 0, Qt::AlignTop);
    body->addWidget(tiles_);
    body->addWidget(byExercise_);
    body->addStretch();
    arrange();

    refreshOnChange(this, store_, [this] { refresh(); });
    refresh();
}

void StatsView::setRhythm(const WorkingRhythm& rhythm)
{
    if (rhythm == rhythm_)
        return;
    rhythm_ = rhythm;
    refresh();
}

void StatsView::setWide(bool wide)
{
    if (wide == wide_)
        return;
    wide_ = wide;
    arrange();
}

int StatsView::leastWidth(bool wide)
{
    // Fonts and margins as they will be drawn, also before the tab was first shown; and layouts
    // measured afresh: a hidden view's layouts keep what they measured before a part was shown
    // or hidden.
    ensurePolished();
    const bool shown = wide_;
    setWide(wide);
    for (QLayout* nested : findChildren<QLayout*>())
        nested->invalidate();
    const int least = minimumSizeHint().width();
    setWide(shown);
    // The layout holding this view kept the sizes measured on the way: it asks again.
    updateGeometry();
    return least;
}

void StatsView::showEvent(QShowEvent* event)
{
    // The catch-up refresh has run by now: it runs before the view's own handler sees the event.
    catchingUp_ = false;
    QWidget::showEvent(event);
}

void StatsView::hideEvent(QHideEvent* event)
{
    catchingUp_ = true;
    QWidget::hideEvent(event);
}

void StatsView::arrange()
{
    top_->setDirection(wide_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    top_->setSpacing(wide_ ? 20 : 16);
    hero_->setWide(wide_);
    tiles_->setWide(wide_);
    byExercise_->setWide(wide_);
}

qint64 StatsView::percent() const
{
    return store_.percent(store_.data().day).value_or(0);
}

QString StatsView::headline() const
{
    return headlineFor(percent());
}

QString StatsView::headlineFor(qint64 p)
{
    if (p >= 100)
        return tr("Goal smashed.");
    if (p >= 70)
        return tr("Great rhythm.");
    if (p >= 40)
        return tr("Keep it rolling.");
    if (p >= 1)
        return tr("Warming up.");
    return tr("Fresh start.");
}

bool StatsView::drooping() const
{
    return droopingAfter(store_.breakList());
}

bool StatsView::droopingAfter(const QList<BreakEvent>& breaks)
{
    return !breaks.isEmpty() && !breaks.last().done();
}

QList<DayCell> StatsView::lastSevenDays() const
{
    // Whole calendar days back from today's date, so a day of 23 or 25 hours still counts once.
    const QDate today = store_.now().toLocalTime().date();
    QList<DayCell> days;
    for (qint64 offset = -6; offset <= 0; ++offset) {
        const QDate date = today.addDays(offset);
        if (!date.isValid())
            continue;
        if (offset == 0) {
            days.append(DayCell{dayString(date), tr("Today"), true, QString(), date});
            continue;
        }
        const QString label = weekdayText(date.dayOfWeek());
        const QString spoken = weekdayText(date.dayOfWeek(), true);
        days.append(DayCell{dayString(date), label, false, spoken == label ? QString() : spoken, date});
    }
    return days;
}

QString StatsView::streakText() const
{
    const qint64 streak = store_.goalStreak([this](QDate date) { return rhythm_.isRestDay(date); });
    if (streak == 0)
        return tr("Hit your goal to start a streak");
    if (streak == 1)
        return tr("1 day on goal");
    return tr("%1 days in a row on goal", nullptr, plural(streak)).arg(streak);
}

QColor StatsView::dayColour(std::optional<qint64> percent)
{
    if (!percent)
        return palette::muted;
    if (*percent >= 70)
        return palette::lime;
    if (*percent >= 40)
        return palette::amber;
    return palette::rose;
}

void StatsView::refresh()
{
    const qint64 p = percent();
    const QList<BreakEvent> breaks = store_.breakList();
    const qint64 total = store_.total();
    hero_->display(HeroFigures{p, headlineFor(p), total, store_.data().goal, breaks, droopingAfter(breaks)},
                   !catchingUp_);
    tiles_->display(total, store_.breaks(), store_.skips(), store_.awaySeconds());
    refreshWeek();
    refreshExercises();
}

void StatsView::refreshWeek()
{
    QList<WeekDay> days;
    for (const DayCell& cell : lastSevenDays()) {
        const std::optional<qint64> p = store_.percent(cell.key);
        // A day off the streak passes over is not shown as a miss: below its goal it is dimmed.
        const bool rest = !cell.isToday && rhythm_.isRestDay(cell.date);
        const bool met = p && *p >= 100;
        days.append(WeekDay{cell, p, rest && !met ? palette::muted : dayColour(p), rest});
    }
    week_->display(days, streakText());
}

void StatsView::refreshExercises()
{
    QList<ExerciseFigures> exercises;
    for (const Exercise& exercise : store_.exercises())
        exercises.append(
            ExerciseFigures{exercise, store_.count(exercise), store_.sets(exercise), store_.skipCount(exercise)});
    byExercise_->display(exercises);
}

}  // namespace tarvolin
