// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An X11 desktop of the test's own: an Xvfb screen, the accessibility bus and an XEmbed tray host
// (trayer); optionally a Wayland compositor's socket for the idle time, as in a Wayland session
// whose windows go through XWayland.

#include "e2e/harness/app_session.h"

namespace tarvolin::testing {

class Session : public AppSession {
public:
    explicit Session(QSize screen = QSize(1280, 900));
    ~Session() override;
    QString whyNotReady() const override;
    bool screenshot(const QString& name) override;

    // The tray host's panel.
    QRect trayPanel() const;
    // Splits the screen into monitors (before the app starts).
    bool setMonitors(const QList<QRect>& monitors) { return x_.setMonitors(monitors); }
    // Runs the app in a Wayland session too: the compositor's socket, for the idle time.
    void setWaylandDisplay(const QByteArray& socket) { wayland_ = socket; }

protected:
    void addDesktop(QProcessEnvironment& env) const override;

private:
    XServer x_;
    QProcess trayer_;
    QByteArray wayland_;
    bool a11yReady_ = false;
};

}  // namespace tarvolin::testing
