// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/settings/settings_panel.h"

#include "model/store.h"
#include "views/exercise_editor.h"
#include "views/settings/rhythm_rows.h"
#include "views/settings/sync_rows.h"
#include "views/theme.h"

#include <QCoreApplication>
#include <QLabel>

namespace tarvolin {

namespace {

// Builds the settings card and ties its rows to the store and to the shell's actions. The steppers
// and most switches read and write the store directly, while login, rhythm and sharing changes go
// out through callbacks taken from the actions. Nothing here listens to the store: after a change,
// refresh() has to be called for the rows to show it.
QString fullRoundTitle(const Store& store)
{
    // The count goes in twice: as an int it picks the plural form, and through arg() it fills %1.
    // Three exercises give "All 3 every break".
    return SettingsPanel::tr("All %1 every break", nullptr, int(store.exercises().size()))
        .arg(store.exercises().size());
}

}  // namespace

// The row callbacks hold the store by reference, so it must outlive the panel. The steppers start
// with an empty value that the refresh() at the end fills in.
SettingsPanel::SettingsPanel(Store& store, const Actions& actions, Binding<std::optional<QString>> dragging,
                             QWidget* parent)
    : Card(false, parent),
      store_(store),
      awayAfter_(new StepperRow(
          tr("Away after"), tr("Minutes with no keyboard or mouse"), QString(),
          [&store] { store.step(IDLE_MIN_STEPS, -1); }, [&store] { store.step(IDLE_MIN_STEPS, +1); })),
      dailyGoal_(new StepperRow(
          tr("Daily goal"), tr("Total reps, all exercises"), QString(), [&store] { store.step(GOAL_STEPS, -1); },
          [&store] { store.step(GOAL_STEPS, +1); })),
      editor_(new ExerciseEditor(store, std::move(dragging))),
      fullRound_(new SwitchRow(
          fullRoundTitle(store), tr("Do a full round of every exercise each time you come back"),
          {[&store] { return store.data().allInOne; }, [&store](const bool& on) { store.setAllInOne(on); }})),
      launchAtLogin_(new SwitchRow(tr("Launch at login"), std::nullopt,
                                   {[&store] { return store.data().launchAtLogin; },
                                    // The shell sets, saves and applies the login item together.
                                    [setLogin = actions.setLogin](const bool& on) {
                                        // The callback is a copy, since the lambda outlives this
                                        // constructor and the reference to the actions may not. An
                                        // unset one is skipped.
                                        if (setLogin)
                                            setLogin(on);
                                    }})),
      pause_(
          new SwitchRow(tr("Pause reminders"), std::nullopt,
                        {[&store] { return store.data().paused; }, [&store](const bool& on) { store.setPaused(on); }}))
{
    addWidget(cardTitle(tr("Settings")));
    addWidget(awayAfter_);
    addWidget(dailyGoal_);
    addWidget(editor_);
    addWidget(fullRound_);
    addWidget(launchAtLogin_);
    addWidget(pause_);
    rhythm_ = new RhythmRows(WorkingRhythm::fromSettings(),
                             [this, setRhythm = actions.setRhythm](const WorkingRhythm& rhythm) {
                                 if (setRhythm)
                                     setRhythm(rhythm);
                                 // Comes after setRhythm, so a directly connected slot runs once
                                 // that call has returned. It is emitted even when no setRhythm
                                 // was given.
                                 emit rhythmChanged(rhythm);
                             });
    addWidget(rhythm_);
    sync_ = new SyncRows({actions.chooseFolder, actions.shareThrough, actions.setDeskName});
    addWidget(sync_);
    addStretch();
    auto* simulate = new FilledButton(tr("Test it: simulate stepping away"), 44, 14);
    connect(simulate, &QAbstractButton::clicked, this, [simulate = actions.simulate] {
        if (simulate)
            simulate();
    });
    addWidget(simulate);
    refresh();
}

// Leaves the rhythm and sync rows alone; the latter have a refresh() of their own.
bool SettingsPanel::refresh()
{
    const AppData& data = store_.data();
    // Looked up in the Duration context, so a tr() of this class would not find that translation.
    awayAfter_->setValue(QCoreApplication::translate("tarvolin::Duration", "%1 min").arg(data.idleMin));
    dailyGoal_->setValue(QString::number(data.goal));
    // Kept until the end, so that the switches below are brought up to date before the result is
    // returned.
    const bool changed = editor_->refresh();
    fullRound_->setTitle(fullRoundTitle(store_));
    fullRound_->sync();
    launchAtLogin_->sync();
    pause_->sync();
    return changed;
}

}  // namespace tarvolin
