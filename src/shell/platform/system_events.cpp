// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/system_events.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tarvolin {

namespace {

const QString LOGIND = QStringLiteral("org.freedesktop.login1");
const QString LOGIND_PATH = QStringLiteral("/org/freedesktop/login1");
const QString LOGIND_MANAGER = QStringLiteral("org.freedesktop.login1.Manager");
const QString LOGIND_SESSION = QStringLiteral("org.freedesktop.login1.Session");
// Only for the start-up look-up, which never waits on the main thread.
constexpr int LOGIND_LOOKUP_TIMEOUT_MS = 5000;

struct ScreenSaverSignal {
    const char* service;
    const char* path;
    const char* interface;
};

// KDE puts org.freedesktop.ScreenSaver on both paths. GNOME Shell says its lock under a name of
// its own, org.gnome.Shell.ScreenShield; org.gnome.ScreenSaver is a helper started on demand that
// only repeats it, and is often not running. A lock heard twice counts once: marking away twice
// changes nothing.
constexpr ScreenSaverSignal SCREENSAVERS[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
    {"org.gnome.Shell.ScreenShield", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

}  // namespace

DBusSystemEvents::DBusSystemEvents(QDBusConnection session, QDBusConnection system, QObject* parent)
    : SystemEvents(parent), session_(std::move(session)), system_(std::move(system))
{
    // Naming the service makes Qt follow its owner, so a signal from any other sender is dropped,
    // and a screensaver that starts after us is heard as well.
    if (session_.isConnected()) {
        for (const auto& saver : SCREENSAVERS) {
            session_.connect(QLatin1String(saver.service), QLatin1String(saver.path), QLatin1String(saver.interface),
                             QStringLiteral("ActiveChanged"), this, SLOT(onScreenSaverActiveChanged(bool)));
        }
    }
    if (system_.isConnected()) {
        system_.connect(LOGIND, LOGIND_PATH, LOGIND_MANAGER, QStringLiteral("PrepareForSleep"), this,
                        SLOT(onPrepareForSleep(bool)));
        // "auto" (systemd 243 and later) is this process's session or else the user's graphical
        // one, which also covers a tray started as a user service outside any session; older
        // logind and elogind know only the PID look-up.
        askLogindForSession(QStringLiteral("GetSession"), QStringLiteral("auto"),
                            &DBusSystemEvents::askForSessionByPid);
    }
}

void DBusSystemEvents::askForSessionByPid()
{
    askLogindForSession(QStringLiteral("GetSessionByPID"),
                        QVariant::fromValue(quint32(QCoreApplication::applicationPid())), nullptr);
}

void DBusSystemEvents::askLogindForSession(const QString& method, const QVariant& argument,
                                           void (DBusSystemEvents::*orElse)())
{
    QDBusMessage call = QDBusMessage::createMethodCall(LOGIND, LOGIND_PATH, LOGIND_MANAGER, method);
    call << argument;
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(system_.asyncCall(call, LOGIND_LOOKUP_TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, orElse](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        if (reply.isValid() && !reply.value().path().isEmpty())
            listenToSession(reply.value().path());
        else if (orElse)
            (this->*orElse)();
    });
}

void DBusSystemEvents::listenToSession(const QString& path)
{
    if (system_.connect(LOGIND, path, LOGIND_SESSION, QStringLiteral("Lock"), this, SLOT(onSessionLock())))
        logindSession_ = path;
}

void DBusSystemEvents::onScreenSaverActiveChanged(bool active)
{
    if (active)
        emit screenLocked();
}

void DBusSystemEvents::onSessionLock()
{
    emit screenLocked();
}

void DBusSystemEvents::onPrepareForSleep(bool starting)
{
    if (starting)
        emit aboutToSleep();
}

}  // namespace tarvolin
