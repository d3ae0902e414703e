// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One question to a desktop service on the bus, asked without blocking whenever its answer may
// have changed: when the service appears, and on the signals that say so. Only the newest answer
// counts: one still on its way when a newer question went out is dropped.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <memory>

class QDBusServiceWatcher;

namespace tarvolin {

class BusQuestion : public QObject {
    Q_OBJECT
public:
    // A service that is there answers at once; a slow one is late, not wrong.
    static constexpr int TIMEOUT_MS = 5000;

    // `call`: the method call to the service's well-known name. Nothing is asked until ask().
    BusQuestion(QDBusConnection bus, QDBusMessage call, QObject* parent = nullptr);
    ~BusQuestion() override;

    // Asks now; an answer to an earlier question that is still on its way is dropped.
    void ask();
    // Drops the answer on its way: what the caller heard since is newer.
    void forget() { ++generation_; }
    // A question is on its way.
    bool isAsking() const { return inFlight_ > 0; }

signals:
    void answered(const QDBusMessage& reply);
    // No answer: the service is not there (`absent`, it is asked again when it comes), or it
    // failed, for the reason given.
    void unanswered(bool absent, const QString& why);
    // A new owner took the service's name (`present`), or the owner left it. A new owner is
    // asked at once.
    void ownerChanged(bool present);

private:
    QDBusConnection bus_;
    QDBusMessage call_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    int inFlight_ = 0;
    int generation_ = 0;
};

}  // namespace tarvolin
