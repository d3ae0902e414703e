// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings card's rows for the working rhythm: the active hours (from and until, a quarter
// of an hour a step, or typed), the workdays (a chip a day, in the week's order where the user lives), and
// whether rest days keep the goal streak. Each change goes to the shell at once, which keeps it
// in the user settings and follows it.

#include "model/settings/working_rhythm.h"
#include "views/controls/buttons.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tarvolin {

class StepperRow;
class SwitchRow;

// One day of the week, on or off: a check box to a screen reader, named by the whole day.
class DayChip : public PaintedButton {
    Q_OBJECT
public:
    explicit DayChip(int dayOfWeek, QWidget* parent = nullptr);
    int dayOfWeek() const { return day_; }
    void setOn(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int day_;
    bool on_ = false;
};

class RhythmRows : public QWidget {
    Q_OBJECT
public:
    static constexpr int STEP_MINUTES = 15;

    RhythmRows(const WorkingRhythm& rhythm, std::function<void(const WorkingRhythm&)> changed,
               QWidget* parent = nullptr);

    const WorkingRhythm& rhythm() const { return rhythm_; }
    StepperRow* from() const { return from_; }
    StepperRow* until() const { return until_; }
    // In the order shown: the week as the user's locale begins it.
    QList<DayChip*> chips() const { return chips_; }

private:
    StepperRow* hoursRow(const QString& title, const QString& spoken, QTime ActiveHours::*end);
    void change(const WorkingRhythm& rhythm);
    void display();

    WorkingRhythm rhythm_;
    std::function<void(const WorkingRhythm&)> changed_;
    StepperRow* from_;
    StepperRow* until_;
    QList<DayChip*> chips_;
    SwitchRow* restDays_;
};

}  // namespace tarvolin
