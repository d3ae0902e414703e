// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/bus/bus_question.h"

#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

namespace tarvolin {

namespace {

// NameHasNoOwner is compared by name because QDBusError's type enum has no value for it. Other
// errors, a timeout among them, count as a failure of a service that is there.
bool isAbsence(const QDBusError& error)
{
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace

BusQuestion::BusQuestion(QDBusConnection bus, QDBusMessage call, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), call_(std::move(call))
{
    // Asking is no reason to start a service that is not running.
    call_.setAutoStartService(false);
    if (!bus_.isConnected())
        return;
    watcher_ = std::make_unique<QDBusServiceWatcher>(call_.service(), bus_, QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // A new owner knows nothing of the old one's state.
                forget();
                // Listeners hear of the change before the new question goes out, so they can clear
                // old state first.
                emit ownerChanged(!owner.isEmpty());
                if (!owner.isEmpty())
                    ask();
            });
}

BusQuestion::~BusQuestion() = default;

void BusQuestion::ask()
{
    if (!bus_.isConnected()) {
        // Emitted before ask() returns, unlike the later answers, which come through the event
        // loop.
        emit unanswered(true, QStringLiteral("no bus"));
        return;
    }
    ++inFlight_;
    // Two quick asks carry 1 and 2; when reply 1 comes, generation_ is 2 and it is dropped.
    // forget() makes it 3, which drops both.
    const int generation = ++generation_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call_, TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        // Counted down before the generation check, since a dropped reply must also end its
        // question or isAsking() would stay true.
        --inFlight_;
        if (generation != generation_)
            return;
        const QDBusMessage reply = done->reply();
        if (reply.type() == QDBusMessage::ReplyMessage)
            return emit answered(reply);
        const QDBusError error(reply);
        emit unanswered(isAbsence(error), error.message().isEmpty() ? error.name() : error.message());
    });
}

}  // namespace tarvolin
