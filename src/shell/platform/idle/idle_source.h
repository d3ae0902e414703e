// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One place the keyboard-and-mouse idle time can come from. A source says whether it can give
// the time and when it no longer can, so that whoever holds one can replace it without knowing
// what it is.

#include <QObject>
#include <QString>

namespace tarvolin {

class IdleSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Seconds since the user's last keyboard or mouse input; 0 when the source cannot tell.
    virtual double secondsSinceLastInput() = 0;
    // Whether the source gives the idle time. One that has to ask first (a D-Bus service) is not
    // available until its first answer, and says by `settled` when that came.
    virtual bool isAvailable() const = 0;
    // Whether a question is on its way, the first or a later one.
    virtual bool isAsking() const { return false; }
    // What it is, for the log: "org.gnome.Mutter.IdleMonitor", "X Sync IDLETIME", "none"...
    virtual QString name() const = 0;

signals:
    // The first question came back: isAvailable() now says whether the source answers.
    void settled();
    // The source gave the idle time and no longer can: its service or compositor has gone.
    void lost();
};

// No idle time at all: only locks and sleep mark the user away.
class NullIdleSource : public IdleSource {
public:
    using IdleSource::IdleSource;
    double secondsSinceLastInput() override { return 0; }
    bool isAvailable() const override { return false; }
    QString name() const override { return QStringLiteral("none"); }
};

}  // namespace tarvolin
