// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Not now": whether the desktop asks not to be interrupted at this moment, and why. Do Not
// Disturb, another program capturing from a microphone or a camera or recording the screen, a
// fullscreen window in front. Each source follows its facility through the facility's own change
// notifications (D-Bus signals, GSettings, PipeWire's registry, X property events); the tick
// never asks any of them.

#include "shell/platform/not_now/hold_reason.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QDBusConnection;

namespace tarvolin {

// What the sources say once: a facility that is missing or answers nonsense.

// One source of "not now". A source that cannot tell (its service is missing or has gone, or it
// answers something it should not) says nothing: a source that dies never keeps a break held.
class NotNowSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::optional<HoldReason> reason() const { return reason_; }

signals:
    void changed();

protected:
    // Emits changed() when the verdict is a new one.
    void setReason(std::optional<HoldReason> reason);

private:
    std::optional<HoldReason> reason_;
};

// Every source of the session at once. When several say "not now", the reason is the most
// specific one: a call before a fullscreen window before Do Not Disturb.
class AnyNotNow : public NotNowSource {
    Q_OBJECT
public:
    explicit AnyNotNow(std::vector<std::unique_ptr<NotNowSource>> sources, QObject* parent = nullptr);
    ~AnyNotNow() override;

private:
    void update();
    std::vector<std::unique_ptr<NotNowSource>> sources_;
};

// The sources this session offers: Do Not Disturb from the notification server (its Inhibited
// property, dunst's paused) and, on GNOME, its show-banners setting; capture streams in PipeWire;
// a fullscreen active window on $DISPLAY.
std::unique_ptr<NotNowSource> makeNotNow(const QDBusConnection& session);

// A fullscreen active window on the X11 `display`; nothing when it cannot be opened or this
// build has no X11.
std::unique_ptr<NotNowSource> openFullscreenSource(const QByteArray& display);

}  // namespace tarvolin
