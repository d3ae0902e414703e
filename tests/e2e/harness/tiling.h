// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tiling window managers as the tests meet them: i3 on an X server of the test's own, and what
// sway or i3 say of their windows through their IPC (the tree of swaymsg and i3-msg).

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace tarvolin::testing {

// One window as the window manager places it.
struct TiledWindow {
    qint64 id = 0;  // the window manager's own
    QString name;
    QRect rect;   // on the screen, without the window manager's border or title
    QRect frame;  // with them
    bool floating = false;
    bool focused = false;
    qulonglong x11Window = 0;  // 0 for a native Wayland window
};

// Reads a running sway or i3 through its IPC socket.
class TilingTree {
public:
    // `messenger`: swaymsg or i3-msg.
    TilingTree(QString messenger, QString socket) : messenger_(std::move(messenger)), socket_(std::move(socket)) {}
    QList<TiledWindow> windows() const;
    std::optional<TiledWindow> window(const QString& name) const;
    // The output that has the focus, as the window manager has it.
    QRect focusedOutput() const;
    // Gives `window` the focus, as the user does with the keyboard.
    bool focus(const TiledWindow& window) const;

private:
    QJsonValue ask(const QString& type) const;

    QString messenger_;
    QString socket_;
};

// i3 with nothing of the user's but its defaults, on an X display.
class I3WindowManager {
public:
    explicit I3WindowManager(const QByteArray& display);
    ~I3WindowManager();
    bool isRunning() const { return ready_; }
    TilingTree tree() const;

private:
    QTemporaryDir dir_;
    QProcess wm_;
    bool ready_ = false;
};

}  // namespace tarvolin::testing
