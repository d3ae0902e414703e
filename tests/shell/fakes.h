// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stand-ins for the desktop adapters, so the shell's logic runs in tests without a desktop.

#include "shell/breaks/presence_monitor.h"
#include "shell/platform/chime.h"
#include "shell/platform/not_now/not_now.h"
#include "shell/platform/settings/contrast.h"
#include "shell/platform/startup/login_item.h"
#include "shell/platform/startup/system_log.h"
#include "shell/platform/system_events.h"
#include "shell/platform/top_bar.h"
#include "shell/platform/watching/watching.h"
#include "shell/platform/window_placement.h"

namespace tarvolin {

// Answers whatever the test last set. As a candidate it can be one that has to ask first
// (`asking`: settle() ends the question) and be lost.
class FakeIdleSource : public IdleSource {
public:
    double seconds = 0;
    int samples = 0;
    bool available = true;
    bool asking = false;
    QString label = QStringLiteral("fake");

    double secondsSinceLastInput() override
    {
        ++samples;
        return seconds;
    }
    bool isAvailable() const override { return available && !asking; }
    bool isAsking() const override { return asking; }
    QString name() const override { return label; }
    void settle()
    {
        asking = false;
        emit settled();
    }
    void lose()
    {
        available = false;
        emit lost();
    }
};

// The test locks the screen or sends the machine to sleep by calling these.
class FakeSystemEvents : public SystemEvents {
public:
    using SystemEvents::SystemEvents;
    void lockScreen() { emit screenLocked(); }
    void sleep() { emit aboutToSleep(); }
};

// Says "not now", and why, whenever the test tells it to.
class FakeNotNow : public NotNowSource {
public:
    using NotNowSource::NotNowSource;
    void say(std::optional<HoldReason> reason) { setReason(reason); }
};

// Says a program keeps the screen on whenever the test tells it to.
class FakeWatching : public WatchingSource {
public:
    using WatchingSource::WatchingSource;
    void say(bool watching) { setWatching(watching); }
    QString name() const override { return QStringLiteral("fake"); }
};

// The active window as the test says, and the windows the code asked to activate.
class FakeWindowFocus : public WindowFocus {
public:
    quintptr active = 0;
    QList<quintptr> activated;
    quintptr activeWindow() const override { return active; }
    void activate(quintptr window) override
    {
        activated.append(window);
        active = window;
    }
};

// High contrast whenever the test turns it on.
class FakeContrast : public Contrast {
public:
    bool high = false;
    bool isHigh() const override { return high; }
    void set(bool on)
    {
        high = on;
        emit changed();
    }
};

// A top bar with its own status item whenever the test says.
class FakeTopBar : public TopBar {
public:
    bool shown = false;
    bool gnome = false;
    bool isShown() const override { return shown; }
    bool canShow() const override { return gnome; }
    void set(bool on)
    {
        shown = on;
        emit changed();
    }
};

// Counts plays instead of sounding.
class FakeChime : public Chime {
public:
    int plays = 0;
    void play() override { ++plays; }
};

// Registered or not as the test says; can be told to fail.
class FakeLoginItem : public LoginItem {
public:
    bool registered = false;
    std::optional<QString> failure;  // why registering and removing fail
    int registrations = 0;
    int removals = 0;

    bool isRegistered() const override { return registered; }
    bool registerItem(QString* error) override
    {
        ++registrations;
        if (!failure)
            registered = true;
        return answer(error);
    }
    bool unregisterItem(QString* error) override
    {
        ++removals;
        if (!failure)
            registered = false;
        return answer(error);
    }

private:
    bool answer(QString* error) const
    {
        if (failure && error)
            *error = *failure;
        return !failure;
    }
};

// Keeps the lines instead of writing them.
class FakeSystemLog : public SystemLog {
public:
    QStringList lines;
    void write(const QString& line) override { lines.append(line); }
};

}  // namespace tarvolin
