// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GNOME Shell as the desktop: headless, with one virtual monitor, started by the test with a
// stand-in system bus (the shell dies at start without one) and a stand-in GDM on it that says
// the session can lock, so that the shell owns org.gnome.ScreenSaver as on a real desktop. The
// app draws through the shell's Xwayland; input goes through Mutter's remote desktop API, which
// counts as the user's; pictures come from the shell's own screenshot service. Optionally the
// shell runs Tarvolin's extension, and is read as a screen reader reads its top bar.

#include "e2e/harness/app_session.h"

#include <QDBusObjectPath>

namespace tarvolin::testing {

class GnomeSession : public AppSession {
public:
    // With `extensionPrefix`, the shell loads Tarvolin's extension as installed under it
    // (share/gnome-shell/extensions), switched on, and offers its own accessible tree.
    explicit GnomeSession(const QString& extensionPrefix = {});
    ~GnomeSession() override;
    QString whyNotReady() const override;
    bool screenshot(const QString& name) override;

    // The idle time Mutter says, in milliseconds; -1 when it does not answer.
    qint64 mutterIdleMs() const;
    // Input as from the user: a small pointer motion; a click of the left button at a point; keys
    // (X keysyms) pressed in turn and released the other way round, as for Ctrl+W.
    bool movePointer();
    bool click(QPoint at);
    bool pressKeys(const QList<quint32>& keysyms);
    // Locks the screen through `service`: the shell itself (org.gnome.Shell.ScreenShield) or
    // GNOME's screensaver helper (org.gnome.ScreenSaver), which passes it on to the shell.
    bool lockScreen(const QString& service);
    // Starts the screensaver helper, as the session bus would on the first call to it.
    bool startScreenSaverHelper();
    QRect monitor() const { return QRect(0, 0, 1280, 720); }
    // The shell as a screen reader reads it, the top bar among it: every name shown now.
    QStringList shellNames() const;
    // A click in the middle of the first shown element of the shell by that name, where the shell
    // says it is. (Its top bar and menus offer no action to press over AT-SPI.)
    bool clickInShell(const QString& name);

protected:
    void addDesktop(QProcessEnvironment& env) const override;

private:
    bool startShell();
    bool switchExtensionOn(QProcessEnvironment& env, const QString& prefix) const;
    bool findXwayland();
    bool startRemoteDesktop();
    bool notifyRemoteDesktop(const QString& method, const QVariantList& arguments);
    int readShell(const QStringList& arguments, QString* output) const;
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
