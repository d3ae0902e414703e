// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The break's cycle, in one place: which state the break is in, and what each input does in it.
// The user is at the desk, away, back with a break held ("not now"), being asked (the prompt is
// up), or has paused reminders. Its parts do the measuring: the presence monitor turns idle time,
// locks and sleep into an absence and its end, the hold keeps a break while something says not
// now, the timed pause ends a pause by itself, the prompt panel asks. The cycle wires them,
// routes each return, command and answer by the state it finds, and traces every change of state
// under tarvolin.presence (QT_LOGGING_RULES="tarvolin.presence.debug=true" tells the story).

#include "model/settings/working_rhythm.h"
#include "shell/breaks/break_hold.h"
#include "shell/breaks/presence_monitor.h"
#include "shell/breaks/prompt_panel.h"
#include "shell/breaks/timed_pause.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace tarvolin {

class Chime;
class IdleSource;
class NotNowSource;
class Store;
class SystemEvents;
class WatchingSource;
class WindowFocus;

enum class BreakState {
    AtDesk,   // input now and then: nothing to do
    Away,     // an absence under way (idle, a lock, sleep, or a simulated one)
    Held,     // back, and a break earned, waiting while something says not now
    Asking,   // the prompt is up: a break pending, its answer to come
    Resting,  // outside the active hours or the workdays: a return is no break
    Paused,   // reminders paused, until turned off or until a time
};
// "at desk", "away", "held", "asking", "resting", "paused": for the trace.
const char* breakStateName(BreakState state);

// What the cycle takes from the desktop; only the idle time, the chime and "not now" are needed,
// the rest may be missing.
struct BreakInputs {
    IdleSource& idle;
    Chime& chime;
    const NotNowSource& notNow;
    SystemEvents* events = nullptr;      // locks and sleep
    WatchingSource* watching = nullptr;  // idle inhibitors
    WindowFocus* focus = nullptr;        // where the keyboard goes back after the prompt
    std::function<void()> hideMainWindow;
};

struct BreakTiming {
    int tickMs = 2000;
    int settleMs = BreakHold::SETTLE_MS;
};

class BreakCycle : public QObject {
    Q_OBJECT
public:
    BreakCycle(Store& store, BreakInputs inputs, BreakTiming timing = {}, QObject* parent = nullptr);
    ~BreakCycle() override;

    // Samples every tick from now on, the first at once. (A timed pause that ran out while
    // nothing ran has ended when the cycle is made.)
    void start();

    BreakState state() const { return state_; }

    // A prompt the user asked for (a set logged by hand): never held, and it replaces a break
    // that is.
    void askForPrompt(double awayMs);
    // The dashboard's "Test it": an absence of a few minutes, as if the user had just left.
    void simulate();
    // Reminders paused until turned off (true), or resumed (false); either ends a timed pause.
    void setPaused(bool paused);
    // Reminders paused until `end`, which resumes them by itself.
    void pauseUntil(const QDateTime& end);
    // Whether breaks wait during calls and Do Not Disturb.
    void setHolding(bool on);
    // When breaks are asked for; read from the user settings at the start, and set again when
    // the user changes it. It takes effect at once.
    void setRhythm(const WorkingRhythm& rhythm);
    // Whether it rests now, outside the active hours or the workdays; and until when.
    bool isResting() const;
    std::optional<QDateTime> restingUntil() const;

    PresenceMonitor& monitor() { return monitor_; }
    BreakHold& hold() { return hold_; }
    TimedPause& timedPause() { return timedPause_; }
    PromptPanel& prompt() { return prompt_; }
    const QTimer& timer() const { return timer_; }

signals:
    void stateChanged(BreakState state);
    // Why a break is held, whether breaks are held at all, or a timed pause's end changed.
    void holdChanged();
    void pauseChanged();
    // It began or stopped resting, or the rhythm changed.
    void restingChanged();

private:
    // A return earned a break of awayMs; what happens to it depends on the state.
    void returned(double awayMs);
    void followWatching(WatchingSource* watching);
    // Looks at the parts once the event loop turns, and says when the state changed.
    void review();
    BreakState stateNow() const;

    Store& store_;
    PromptPanel prompt_;
    BreakHold hold_;
    PresenceMonitor monitor_;
    TimedPause timedPause_;
    QTimer timer_;
    WorkingRhythm rhythm_;
    BreakState state_ = BreakState::AtDesk;
    bool resting_ = false;
    bool reviewQueued_ = false;
};

}  // namespace tarvolin
