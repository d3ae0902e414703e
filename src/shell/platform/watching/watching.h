// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Watching: a program keeps the screen on while the user looks at it (a video, a webinar, a
// talk) and says so to the desktop with an idle inhibitor. The user touches nothing and is at
// the desk all the same. Each source follows one place where desktops keep those inhibitors,
// through its own change notifications; the tick never asks any of them.
//
// Two places need no source: Wayland compositors hold back their idle notifications while an
// inhibitor is active, and on X11 a program that resets the screen saver resets the idle time
// the X server reports. The idle time itself then says the user is there.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QDBusConnection;

namespace tarvolin {

// One source. One that cannot tell (its service is missing or has gone, or it answers something
// it should not) says nobody is watching: a source that dies never keeps the user at the desk.
class WatchingSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool isWatching() const { return watching_; }
    // Whether its first answer came (or it found nothing to ask), and whether that was an answer.
    bool hasSettled() const { return settled_; }
    bool answers() const { return answers_; }
    // What it follows, for the log.
    virtual QString name() const = 0;

signals:
    // isWatching() changed.
    void changed();
    // The first answer came, or the lack of one.
    void settled();

protected:
    void setWatching(bool watching);
    void settle(bool answered);

private:
    bool watching_ = false;
    bool settled_ = false;
    bool answers_ = false;
};

// Every source at once: watching while any of them says so. Says in the log, once all have
// settled, which sources answered.
class AnyWatching : public WatchingSource {
    Q_OBJECT
public:
    explicit AnyWatching(std::vector<std::unique_ptr<WatchingSource>> sources, QObject* parent = nullptr);
    ~AnyWatching() override;
    QString name() const override;

private:
    void update();
    void onSettled();

    std::vector<std::unique_ptr<WatchingSource>> sources_;
};

// The session's sources: GNOME's session manager and KDE's power management on the session bus,
// logind's idle inhibitors on the system bus.
std::unique_ptr<WatchingSource> makeWatching(const QDBusConnection& session, const QDBusConnection& system);

}  // namespace tarvolin
