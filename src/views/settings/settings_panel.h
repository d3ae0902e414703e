// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings card: how long counts as away, the daily goal, the exercise editor, full-round
// mode, launch at login, pausing reminders, the working rhythm (active hours, workdays, rest
// days), sharing the day with the user's other computers, and a button that simulates stepping
// away.

#include "views/controls/binding.h"
#include "views/controls/card.h"
#include "views/dashboard/actions.h"

#include <optional>

namespace tarvolin {

class ExerciseEditor;
class RhythmRows;
class FilledButton;
class StepperRow;
class SyncRows;
class Store;
class SwitchRow;

class SettingsPanel : public Card {
    Q_OBJECT
public:
    SettingsPanel(Store& store, const Actions& actions, Binding<std::optional<QString>> dragging,
                  QWidget* parent = nullptr);
    // True when the editor's rows or chips came, went or moved.
    bool refresh();

    StepperRow* awayAfter() const { return awayAfter_; }
    StepperRow* dailyGoal() const { return dailyGoal_; }
    ExerciseEditor* editor() const { return editor_; }
    SwitchRow* fullRound() const { return fullRound_; }
    SwitchRow* launchAtLogin() const { return launchAtLogin_; }
    SwitchRow* pause() const { return pause_; }
    RhythmRows* rhythmRows() const { return rhythm_; }
    SyncRows* syncRows() const { return sync_; }

signals:
    // The user changed when breaks are asked for.
    void rhythmChanged(const WorkingRhythm& rhythm);

private:
    Store& store_;
    StepperRow* awayAfter_;
    StepperRow* dailyGoal_;
    ExerciseEditor* editor_;
    SwitchRow* fullRound_;
    SwitchRow* launchAtLogin_;
    SwitchRow* pause_;
    RhythmRows* rhythm_ = nullptr;
    SyncRows* sync_ = nullptr;
};

}  // namespace tarvolin
