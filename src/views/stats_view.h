// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Stats tab: how today is going against the goal (ring, verdict, last breaks, tiles), the
// last seven days with the goal streak, and today's reps for each exercise. It only reads the
// store and derives everything afresh on each refresh.

#include "model/records.h"
#include "model/settings/working_rhythm.h"
#include "views/stats/day_cell.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QBoxLayout;

namespace tarvolin {

class ExerciseCard;
class HeroPanel;
class Store;
class TileSet;
class WeekCard;

class StatsView : public QWidget {
    Q_OBJECT
public:
    explicit StatsView(Store& store, QWidget* parent = nullptr);

    // Chosen by the dashboard: hero and week side by side, the tiles in one row, the buddy and
    // the exercises' details when true; one column below that.
    void setWide(bool wide);
    // Which days are off, and whether they keep the streak: the strip and the streak follow it.
    void setRhythm(const WorkingRhythm& rhythm);
    // The least width of the narrow or the wide layout, whichever it shows now: the window may be
    // made as narrow as the narrow one needs, and shows the wide one only where that fits.
    int leastWidth(bool wide);
    bool isWide() const { return wide_; }

    // Today's percentage of the goal, 0 without one.
    qint64 percent() const;
    // The verdict on today's percentage.
    QString headline() const;
    static QString headlineFor(qint64 percent);
    // Whether today's last break was skipped.
    bool drooping() const;
    static bool droopingAfter(const QList<BreakEvent>& breaks);
    // The week strip's days, oldest first, ending with today in the local calendar.
    QList<DayCell> lastSevenDays() const;
    QString streakText() const;
    // The band colour of a day's percentage; muted without a record.
    static QColor dayColour(std::optional<qint64> percent);

    void refresh();

    HeroPanel* hero() const { return hero_; }
    WeekCard* week() const { return week_; }
    TileSet* tiles() const { return tiles_; }
    ExerciseCard* byExercise() const { return byExercise_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    WorkingRhythm rhythm_;
    void arrange();
    void refreshWeek();
    void refreshExercises();

    Store& store_;
    bool wide_ = false;
    // Until the tab is shown, and again once it is hidden: the refresh that runs as it is shown
    // catches up with changes nobody saw happen, so nothing is animated.
    bool catchingUp_ = true;
    QBoxLayout* top_;
    HeroPanel* hero_;
    WeekCard* week_;
    TileSet* tiles_;
    ExerciseCard* byExercise_;
};

}  // namespace tarvolin
