// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running copy per session, the way GTK and KDE applications do it: the first copy owns the
// well-known name org.tarvolin.Tarvolin on the session bus and serves org.freedesktop.Application
// at /org/tarvolin/Tarvolin; a later launch finds the name taken, asks the first copy to come
// forward (or to run an action) and ends before making any window. Nothing is ever killed, and a
// copy that crashed leaves nothing behind: the bus frees its name.

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace tarvolin {

class BusObject;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SERVICE = "org.tarvolin.Tarvolin";
    static constexpr const char* PATH = "/org/tarvolin/Tarvolin";
    static constexpr const char* INTERFACE = "org.freedesktop.Application";

    enum class Claim {
        First,       // this copy runs, and serves the others
        HandedOver,  // another copy runs and was asked to come forward: end this one
        NoAnswer,    // another copy holds the name but did not answer: end this one, it failed
        NoBus,       // no session bus: nothing to check, this copy runs
    };

    explicit SingleInstance(QDBusConnection bus, QObject* parent = nullptr);

    // Takes the name, or hands `action` (empty: just come forward) to the copy that has it. A bus
    // that refuses the name for another reason than its owner is no reason not to run: the copy
    // then runs unchecked and says why.
    Claim claim(const QString& action = QString(), const QString& parameter = QString());
    // Hands `action` over to a copy that runs, without ever running this one: for a launch that
    // cannot run itself (no display). False when no copy runs or it did not answer.
    bool handOverOnly(const QString& action, const QString& parameter = QString());
    // Gives the name up, when quitting starts: a launch from then on runs instead of handing over
    // to a copy on its way out.
    void release();
    // The object served at PATH while this copy runs first (before claim(): not yet on the bus).
    BusObject& object() const { return *object_; }

signals:
    // Another launch asked this copy to come forward.
    void activateRequested();
    // Another launch asked for an action by name, with a text parameter or none.
    void actionRequested(const QString& name, const QString& parameter);

private:
    bool handOver(const QString& action, const QString& parameter);

    QDBusConnection bus_;
    BusObject* object_;
    bool owner_ = false;
};

}  // namespace tarvolin
