// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Stats tab over a store with an injected clock, laid out at a width as the dashboard shows it,
// and the small helpers its tests share.

#include "model/fixture.h"
#include "util/widgets.h"
#include "views/stats/exercise_card.h"
#include "views/stats/hero/buddy.h"
#include "views/stats/hero/hero.h"
#include "views/stats/hero/ring.h"
#include "views/stats/recent_breaks.h"
#include "views/stats/tiles.h"
#include "views/stats/week_card.h"
#include "views/stats_view.h"
#include "views/theme.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace tarvolin::testing {

// Tuesday 4 March 2025, mid-afternoon.
inline QDateTime tuesday()
{
    return local(2025, 3, 4, 15, 30);
}

inline constexpr int WIDE = 1040;
inline constexpr int NARROW = 480;

// One break of today's log; distinct n give distinct breaks.
inline LogEntry entry(int n, qint64 reps, const char* ex = "pullups")
{
    return LogEntry{QStringLiteral("09:%1").arg(n, 2, 10, QLatin1Char('0')), 60000.0 * (5 + n), reps,
                    QString::fromLatin1(ex)};
}

inline AppData document(const QDateTime& now, qint64 goal = 100)
{
    AppData data = defaultDocument(now);
    data.goal = goal;
    return data;
}

// A closed day `back` days before `now`, with its reps against a goal of 100.
inline void closedDay(AppData& data, const QDateTime& now, int back, qint64 reps)
{
    data.days.insert(dayString(now.date().addDays(-back)), DaySummary{reps, 100, 1, 0, {}});
}

// The Stats tab over a store, laid out at a width on the window background, as the dashboard
// shows it.
struct Stats {
    Fixture f;
    std::unique_ptr<QWidget> frame;
    StatsView* view = nullptr;

    explicit Stats(const QDateTime& now, std::function<void(AppData&)> edit = {}, bool wide = true, int width = WIDE)
    {
        f.clockNow = now;
        AppData data = document(now);
        if (edit)
            edit(data);
        f.open(std::move(data));
        build(wide, width);
    }

    void build(bool wide, int width)
    {
        frame = std::make_unique<QWidget>();
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, palette::bg);
        frame->setPalette(pal);
        frame->setAutoFillBackground(true);
        QVBoxLayout* layout = vstack(0, frame.get());
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSizeConstraint(QLayout::SetNoConstraint);  // the test sets the window's size
        view = new StatsView(*f.store);
        view->setWide(wide);
        layout->addWidget(view);
        frame->resize(width, 100);
        frame->show();
        settle();
    }
    // Lets the coalesced refresh run and the layout follow.
    void settle()
    {
        QCoreApplication::processEvents();
        frame->resize(frame->width(), frame->heightForWidth(frame->width()));
        QCoreApplication::processEvents();
    }
    Store& store() { return *f.store; }
    HeroPanel& hero() { return *view->hero(); }
    Buddy& buddy() { return *hero().buddy(); }
    QList<DayColumn*> columns() { return view->week()->columns(); }
    QList<ExerciseBarRow*> rows() { return view->byExercise()->rows(); }
    QStringList tileValues()
    {
        QStringList values;
        for (StatTile* tile : view->tiles()->tiles())
            values.append(tile->value()->text());
        return values;
    }
};

inline QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Whether `part` lies inside `panel` with at least the room it needs: its minimum width, and
// the height its text takes at its width. A part that fails is cut off.
inline bool shownWhole(const QWidget* part, const QWidget* panel)
{
    const QRect inPanel(part->mapTo(panel, QPoint(0, 0)), part->size());
    return panel->rect().contains(inPanel) && part->width() >= part->minimumSizeHint().width() &&
           (!part->hasHeightForWidth() || part->height() >= part->heightForWidth(part->width()));
}

// How far `part` keeps from the left and right edges of `box`, the nearer of the two.
inline int sideClearance(const QWidget* part, const QWidget* box)
{
    const int left = part->mapTo(box, QPoint(0, 0)).x();
    return qMin(left, box->width() - (left + part->width()));
}

inline QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

}  // namespace tarvolin::testing
