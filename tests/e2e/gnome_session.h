// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GNOME Shell as the desktop: headless, with one virtual monitor, started by the test with a
// stand-in system bus (the shell dies at start without one) and a stand-in GDM on it that says
// the session can lock, so that the shell owns org.gnome.ScreenSaver as on a real desktop. The
// app draws through the shell's Xwayland; input goes through Mutter's remote desktop API, which
// counts as the user's; pictures come from the shell's own screenshot service.

#include "app_session.h"

#include <QDBusObjectPath>

namespace tarvolin::testing {

class GnomeSession : public AppSession {
public:
    GnomeSession();
    ~GnomeSession() override;
    QString whyNotReady() const override;
    bool screenshot(const QString& name) override;

    // The idle time Mutter says, in milliseconds; -1 when it does not answer.
    qint64 mutterIdleMs() const;
    // Input as from the user: a small pointer motion; keys (X keysyms) pressed in turn and
    // released the other way round, as for Ctrl+W.
    bool movePointer();
    bool pressKeys(const QList<quint32>& keysyms);
    // Locks the screen through `service`: the shell itself (org.gnome.Shell.ScreenShield) or
    // GNOME's screensaver helper (org.gnome.ScreenSaver), which passes it on to the shell.
    bool lockScreen(const QString& service);
    // Starts the screensaver helper, as the session bus would on the first call to it.
    bool startScreenSaverHelper();
    QRect monitor() const { return QRect(0, 0, 1280, 720); }

protected:
    void addDesktop(QProcessEnvironment& env) const override;

private:
    bool startShell();
    bool findXwayland();
    bool startRemoteDesktop();
    bool leaveOverview();
    void removeStaleXLocks();

    PrivateBus system_;
    std::unique_ptr<FakeService> gdm_;
    QProcess shell_;
    QProcess helper_;
    QString display_;
    QString xauthority_;
    QDBusConnection input_{QString()};
    QDBusObjectPath remoteSession_;
    QDBusConnection screenshooter_{QString()};
    QString notReady_ = QStringLiteral("not started");
};

}  // namespace tarvolin::testing
