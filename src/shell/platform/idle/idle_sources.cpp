// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/idle/idle_sources.h"

#include "shell/platform/idle/wayland_idle_source.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>
#include <QMetaType>
#include <QVariant>

namespace tarvolin {

namespace {
// Finds a working source of idle time for the session and replaces it when it stops working. A
// probe walks a fixed chain of candidates: Wayland and X11 ones are opened on the spot, while a
// D-Bus one is asked and the chain goes on in the slot that receives its answer. The first that
// works becomes the current source, and a null source ends the chain. Samples drive the upkeep:
// each checks the state of the current source and may start a new probe, so without samples a lost
// source is not replaced.
Q_LOGGING_CATEGORY(lcIdle, "tarvolin.idle")
}

IdleMethod mutterIdleMonitor()
{
    return {QStringLiteral("org.gnome.Mutter.IdleMonitor"),
            QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
            QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")};
}

IdleMethod freedesktopScreenSaver()
{
    return {QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime")};
}

DBusIdleSource::DBusIdleSource(QDBusConnection bus, IdleMethod method, int timeoutMs, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), method_(std::move(method)), timeoutMs_(timeoutMs)
{
}

double DBusIdleSource::secondsSinceLastInput()
{
    // Asking first does not change the value returned here: the reply is handled later, in the
    // event loop, and serves a later sample.
    ask();
    return last_;
}

void DBusIdleSource::ask()
{
    // One question at a time: samples that come in while a slow service is still thinking share
    // its answer instead of piling up calls.
    if (asking_)
        return;
    asking_ = true;
    if (!bus_.isConnected()) {
        // No bus, no answer: it fails as a question that came back empty, in the event loop.
        QMetaObject::invokeMethod(this, [this] {
            // The flag falls before take() emits its signal, so a slot that asks again is not
            // turned away.
            asking_ = false;
            take(QDBusMessage());
        }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(method_.service, method_.path,
                                                       method_.interface, method_.method);
    // Asking for the idle time is no reason to launch a screensaver.
    call.setAutoStartService(false);
    // Owned by this source, the watcher goes when the source does, and no reply reaches a
    // destroyed object.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, timeoutMs_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        asking_ = false;
        take(finished->reply());
    });
}

void DBusIdleSource::take(const QDBusMessage& reply)
{
    const std::optional<double> seconds = idleSecondsFromReply(reply);
    if (seconds) {
        last_ = *seconds;
        answered_ = true;
        failures_ = 0;
    } else {
        ++failures_;
    }
    // Comes last, when value and counters are up to date: the slot of a probe may pass this source
    // on or schedule its deletion.
    emit answered(seconds.has_value());
}

std::optional<double> idleSecondsFromReply(const QDBusMessage& reply)
{
    // A service that is absent, refuses the call or times out gives an error reply, which ends
    // here like the empty message of a missing bus.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    const QVariant value = reply.arguments().constFirst();
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return double(value.toULongLong()) / 1000.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Negative numbers are no idle time and count as a failure; 2500 gives 2.5 seconds.
        if (value.toLongLong() < 0)
            return std::nullopt;
        return double(value.toLongLong()) / 1000.0;
    default:
        return std::nullopt;
    }
}

namespace {

bool waylandSession()
{
    // Either variable is enough. With XDG_SESSION_TYPE set to wayland and no WAYLAND_DISPLAY, the
    // X11 candidates are still skipped.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

SessionIdleSource::SessionIdleSource(QDBusConnection session, IdleProbeTiming timing, QObject* parent)
    : QObject(parent), session_(std::move(session)), timing_(timing), current_(std::make_unique<NullIdleSource>()),
      currentName_(QStringLiteral("none"))
{
    // Once the event loop runs: start-up never waits on a busy desktop.
    probing_ = true;
    QMetaObject::invokeMethod(this, [this] { probe(timing_.probeTimeoutMs); }, Qt::QueuedConnection);
}

bool SessionIdleSource::isWaiting() const
{
    // Between two candidates, and before the first probe has begun, current_ is a null source, so
    // the flag has to answer for the whole probe.
    if (probing_)
        return true;
    auto* dbus = dynamic_cast<DBusIdleSource*>(current_.get());
    return dbus && dbus->isAsking();
}

void SessionIdleSource::probe(int timeoutMs)
{
    // Stays set until choose(), across all returns to the event loop, so that samples in between
    // cannot start a second probe.
    probing_ = true;
    probeTimeoutMs_ = timeoutMs;
    samplesSinceProbe_ = 0;
    tried_.clear();
    // The last value goes with its source: frozen above the threshold, it would keep the user
    // away for good.
    current_ = std::make_unique<NullIdleSource>();
    currentName_ = QStringLiteral("none");
    tryCandidate(Candidate::Mutter);
}

void SessionIdleSource::tryCandidate(Candidate candidate)
{
    // Each case either chooses a source or leads to the next candidate. The bus cases return at
    // once and name the candidate to try if their service gives no usable answer.
    switch (candidate) {
    case Candidate::Mutter:
        return askBus(mutterIdleMonitor(), Candidate::Wayland);
    case Candidate::Wayland: {
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        if (!wayland.isEmpty()) {
            tried_ << QStringLiteral("Wayland idle protocols");
            if (auto compositor = WaylandIdleSource::open(wayland)) {
                // Copied before the move, since the arguments of a call have no fixed order and
                // the pointer could already be empty when the name is read.
                const QString name = compositor->protocol();
                return choose(std::move(compositor), name);
            }
        }
        return tryCandidate(Candidate::ScreenSaver);
    }
    case Candidate::ScreenSaver:
        return askBus(freedesktopScreenSaver(), Candidate::X11);
    case Candidate::X11: {
        const QByteArray display = qgetenv("DISPLAY");
        if (!display.isEmpty() && !waylandSession()) {
            tried_ << QStringLiteral("X Sync IDLETIME");
            if (auto source = XSyncIdleSource::open(display))
                return choose(std::move(source), QStringLiteral("X Sync IDLETIME"));
            tried_ << QStringLiteral("XScreenSaver");
            if (auto source = XScreenSaverIdleSource::open(display))
                return choose(std::move(source), QStringLiteral("XScreenSaver"));
        }
        return tryCandidate(Candidate::None);
    }
    // The end of the chain also goes through choose(), which clears probing_ and lets samples
    // count towards the next probe.
    case Candidate::None:
        return choose(std::make_unique<NullIdleSource>(), QStringLiteral("none"));
    }
}

void SessionIdleSource::askBus(const IdleMethod& method, Candidate orElse)
{
    tried_ << method.service;
    asking_ = std::make_unique<DBusIdleSource>(session_, method, probeTimeoutMs_);
    connect(asking_.get(), &DBusIdleSource::answered, this, [this, orElse](bool good) {
        // Taken out of asking_ first, because the next candidate may fill that member again and
        // would destroy this one while its signal is still being delivered.
        std::unique_ptr<DBusIdleSource> candidate = std::move(asking_);
        // The signal comes with each later answer too. Left connected, a chosen source would run
        // this probe step again at its next sample.
        candidate->disconnect(this);
        if (!good) {
            // Gone once the slot returns: it may be the very sender of this signal.
            candidate.release()->deleteLater();
            return tryCandidate(orElse);
        }
        // Samples keep the tick's bound, whatever the probe waited.
        candidate->setTimeoutMs(timing_.queryTimeoutMs);
        const QString name = candidate->method().service;
        choose(std::move(candidate), name);
    });
    // Asked only once the slot is connected; the answer moves the probe on, and nothing else does.
    asking_->ask();
}

void SessionIdleSource::choose(std::unique_ptr<IdleSource> source, const QString& name)
{
    current_ = std::move(source);
    currentName_ = name;
    probing_ = false;
    // Only the first choice is logged, so a session without a source does not repeat the line at
    // each new probe.
    if (!announced_) {
        announced_ = true;
        qCInfo(lcIdle).noquote() << "idle time from" << currentName_ << "(tried" << tried_.join(QStringLiteral(", "))
                                 + QLatin1Char(')');
    }
    emit chosen();
}

double SessionIdleSource::secondsSinceLastInput()
{
    // Reads as activity, so a probe under way cannot mark the user away.
    if (probing_)
        return 0;
    if (dynamic_cast<NullIdleSource*>(current_.get())) {
        // With the default of 15, fourteen samples just return 0 and the fifteenth starts a probe,
        // this time with the shorter query timeout.
        if (++samplesSinceProbe_ >= timing_.reprobeAfterSamples)
            probe(timing_.queryTimeoutMs);
        return 0;
    }
    if (auto* compositor = dynamic_cast<WaylandIdleSource*>(current_.get()); compositor && !compositor->isConnected()) {
        // probe() destroys the source that compositor points to, so the pointer must not be used
        // after it.
        probe(timing_.queryTimeoutMs);
        return 0;
    }
    auto* dbus = dynamic_cast<DBusIdleSource*>(current_.get());
    // X11 and connected Wayland sources are sampled directly; the failure count below exists only
    // for D-Bus ones.
    if (!dbus)
        return current_->secondsSinceLastInput();
    // A hiccup keeps the last value; a service that has gone must not freeze it.
    if (dbus->failuresInARow() >= timing_.reprobeAfterSamples) {
        probe(timing_.queryTimeoutMs);
        return 0;
    }
    // The answer that won the probe is already stored, so the first sample after the choice has a
    // real value to return.
    return dbus->secondsSinceLastInput();
}

std::unique_ptr<IdleSource> makeIdleSource(QDBusConnection session)
{
    return std::make_unique<SessionIdleSource>(std::move(session));
}

} // namespace tarvolin
