#pragma once
// A desktop session of the test's own for the real tarvolin binary: an Xvfb screen, a private
// session bus with the accessibility bus on it, an XEmbed tray host (trayer) and a temporary
// home. The test drives the app as a user would (xdotool), reads it as a screen reader does
// (AT-SPI, through atspi.py) and checks what it saved.

#include "shell/platform/desktop_fixtures.h"

#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tarvolin::testing {

class Session {
public:
    Session();
    ~Session();
    // Everything came up: screen, bus, accessibility bus and tray host.
    bool isReady() const;

    QProcessEnvironment environment() const;
    // Runs the app in a Wayland session too: the compositor's socket, for the idle time (the
    // windows still go to the X server, as through XWayland).
    void setWaylandDisplay(const QByteArray& socket) { wayland_ = socket; }
    // Writes the app's document before it starts.
    bool writeData(const QByteArray& json) const;
    // Starts a copy of tarvolin; the first one stays in app().
    void startApp();
    QProcess& app() { return *app_; }
    // Runs another copy to its end; its exit code, -1 if it did not end.
    int runSecondCopy();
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
    // The tray host's panel.
    QRect trayPanel() const;
    // The window with the keyboard focus.
    qulonglong focusedWindow() const;
    QRect frameOf(qulonglong window) const;
    // Every name a screen reader can read in the app now.
    QStringList readNames() const;
    bool press(const QString& name) const;
    // The screen as a PNG in the pictures folder of the build tree.
    bool screenshot(const QString& name) const;

    QString dataPath() const;
    QJsonObject data() const;
    // A new connection to the session's bus, closed with the session.
    QDBusConnection connectToBus() { return bus_.connect(); }

private:
    XServer x_;
    PrivateBus bus_;
    QTemporaryDir home_;
    QProcess a11y_;
    QProcess trayer_;
    std::unique_ptr<QProcess> app_;
    QDBusConnection probe_{QString()};
    QByteArray wayland_;
    bool a11yReady_ = false;
};

}  // namespace tarvolin::testing
