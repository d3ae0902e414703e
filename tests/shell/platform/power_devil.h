// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// KDE Plasma's power management, PowerDevil, as Debian packages it: the daemon that keeps a
// program's inhibitions (a video keeping the screen on), on a session bus of the test's own.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tarvolin::testing {

class PowerDevil {
public:
    // On `display` (it wants a screen to manage), with `session` and `system` buses' addresses.
    PowerDevil(const QByteArray& display, const QString& session, const QString& system);
    ~PowerDevil();
    PowerDevil(const PowerDevil&) = delete;
    PowerDevil& operator=(const PowerDevil&) = delete;
    bool isRunning() const { return ready_; }
    // Ends it, as a crash would; start() brings it back.
    void stop();
    bool start();

private:
    QTemporaryDir home_;
    QByteArray display_;
    QString session_;
    QString system_;
    QProcess daemon_;
    bool ready_ = false;
};

}  // namespace tarvolin::testing
