// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every end-to-end test stands on: a private session bus, a temporary home, and the real
// tarvolin binary started in them on a desktop of the test's own. The test drives the app as a
// user would, reads it as a screen reader does (AT-SPI, through atspi.py) and checks what it
// saved. The desktops (Xvfb with a tray host, a headless GNOME Shell) derive from it.

#include "shell/platform/fixtures/desktop_fixtures.h"

#include <QDBusConnection>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tarvolin::testing {

class AppSession {
public:
    AppSession();
    virtual ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Everything came up, or what did not.
    virtual QString whyNotReady() const = 0;
    bool isReady() const { return whyNotReady().isEmpty(); }
    // The whole screen as a PNG in the pictures folder of the build tree.
    virtual bool screenshot(const QString& name) = 0;
    // A screenshot that shows the dashboard drawn in `frame` (its dark page, not what was behind
    // it before the window's first frame): taken again until it does, or the time is up.
    bool screenshotOfTheDashboard(const QString& name, const QRect& frame);

    QProcessEnvironment environment() const;
    // A variable for every program the session starts from now on (the app among them).
    void setVariable(const QString& name, const QString& value) { extra_.insert(name, value); }
    // The session's runtime folder ($XDG_RUNTIME_DIR) and bus.
    QString runtimeDir() const { return home_.path() + QStringLiteral("/run"); }
    QString homeDir() const { return home_.path(); }
    // The user settings file of the app's home.
    QString settingsPath() const { return homeDir() + QStringLiteral("/.config/Tarvolin/Tarvolin.conf"); }
    QString busAddress() const { return bus_.address(); }
    PrivateBus& bus() { return bus_; }
    // Starts a copy of tarvolin (with a command line); the first one stays in app().
    void startApp(const QStringList& arguments = {});
    QProcess& app() { return *app_; }
    // What the app has written on its standard error so far.
    QString appLog() const;
    // Runs another copy to its end; its exit code, -1 if it did not end.
    int runSecondCopy(const QStringList& arguments = {}, QString* output = nullptr);
    // Whether a running copy owns the name later launches hand over to.
    bool appIsOnTheBus() const;

    // A program on the session's display and bus; its exit code, -1 if it did not run or end.
    int run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    int xdotool(const QStringList& arguments, QString* output = nullptr) const;
    // The shown windows of tarvolin (the main window, the prompt, the tray icon, a menu), each as
    // its id and frame.
    struct Window {
        qulonglong id = 0;
        QRect frame;
    };
    QList<Window> appWindows() const;
    // The main window if it is shown, or 0: the only window of the app at least 480 high (its
    // smallest height; the prompt of a single set is lower, the tray icon and menus too).
    qulonglong mainWindow() const;
    QRect frameOf(qulonglong window) const;
    // The least size the window asks the window manager for (WM_NORMAL_HINTS).
    QSize minimumSizeOf(qulonglong window) const;
    // A text property of the window as xprop prints its value ("\"dark\""); empty when not set.
    QString propertyOf(qulonglong window, const QString& name) const;
    // The prompt, shown, by its title; an id of 0 when it is not.
    Window prompt() const;
    // The window with the keyboard focus.
    qulonglong focusedWindow() const;

    // Every name a screen reader can read in the app now.
    QStringList readNames() const;
    // The same in reading order, each with what a screen reader says of it:
    // "role\tchecked|not checked|-\tactions\tname".
    QStringList readRoles() const;
    // Of the element named `name`: "role\tchecked|not checked|-", and the actions it offers.
    QString saidOf(const QString& name) const;
    QStringList actionsOf(const QString& name) const;
    // Whether a name a screen reader reads now starts with `prefix`.
    bool readsNameStartingWith(const QString& prefix) const;
    bool press(const QString& name) const;
    // The name of the element with the keyboard focus: the app's window is in front with it.
    QString focusedName() const;

    // Writes the app's document before it starts.
    bool writeData(const QByteArray& json) const;
    QString dataPath() const;
    QJsonObject data() const;
    // How many entries today's log holds in the document.
    int logSize() const;
    // What `tarvolin --status --json` says; empty when it fails.
    QJsonObject figures();
    // The away time of the first entry in today's log, in milliseconds; 0 without one.
    double firstAwayMs() const;
    // A new connection to the session's bus, closed with the session.
    QDBusConnection connectToBus() { return bus_.connect(); }

    // The idle time from a stand-in for GNOME's idle monitor on the session's bus, which the
    // app asks before the desktop's own sources, so that "a minute away" takes no minute. The
    // real sources are proven by the platform tests, and the GNOME tests use GNOME's own.
    // Before startApp(); it answers 0 until told otherwise.
    void standInForIdleTime();
    // What the stand-in answers from now on.
    void setIdleSeconds(double seconds);

protected:
    // What the desktop adds to the app's environment: its display, its buses.
    virtual void addDesktop(QProcessEnvironment& env) const = 0;
    QString picturePath(const QString& name) const;
    // Ends the app before the desktop it runs on goes.
    void stopApp();
    // The accessibility bus on the session bus, for reading the app as a screen reader does.
    bool startAccessibilityBus();

    PrivateBus bus_;
    QTemporaryDir home_;
    QDBusConnection probe_{QString()};

private:
    std::unique_ptr<FakeService> idle_;
    std::unique_ptr<QProcess> app_;
    mutable QString appLog_;
    QProcess a11y_;
    QProcessEnvironment extra_;
};

}  // namespace tarvolin::testing
