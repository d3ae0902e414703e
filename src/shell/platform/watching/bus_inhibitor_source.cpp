// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/watching/bus_inhibitor_source.h"

#include "logging/logging.h"
#include "shell/platform/bus/bus_question.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace tarvolin {

namespace {

// GNOME's GsmInhibitorFlag for "idle": the session is not marked idle.
constexpr uint GNOME_INHIBIT_IDLE = 8;
// PowerDevil's PolicyAgent::ChangeScreenSettings: the screen is neither dimmed nor turned off,
// which is what Plasma makes of a program's org.freedesktop.ScreenSaver.Inhibit.
constexpr uint KDE_CHANGE_SCREEN_SETTINGS = 4;

// The type is checked before the value because QVariant would quietly convert other types to a
// bool. A reply without arguments yields an invalid QVariant, fails the same check and ends in
// giveUp.
std::optional<bool> readBoolean(const QDBusMessage& reply)
{
    const QVariant value = reply.arguments().value(0);
    if (value.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

}  // namespace

InhibitorQuery gnomeSessionInhibitors()
{
    // Fields are filled by position, in the order InhibitorQuery declares them. The empty braces
    // leave matters unset, so each of the two signals asks again.
    return {QStringLiteral("GNOME's session manager"),
            QStringLiteral("org.gnome.SessionManager"),
            QStringLiteral("/org/gnome/SessionManager"),
            QStringLiteral("org.gnome.SessionManager"),
            QStringLiteral("IsInhibited"),
            {QVariant::fromValue(GNOME_INHIBIT_IDLE)},
            QStringLiteral("org.gnome.SessionManager"),
            {QStringLiteral("InhibitorAdded"), QStringLiteral("InhibitorRemoved")},
            {},
            readBoolean};
}

InhibitorQuery kdePowerManagementInhibitors()
{
    // QVariant::fromValue keeps the constant a uint, which Qt sends as D-Bus type u; an int would
    // go out as i, a different signature.
    return {QStringLiteral("KDE's power management"),
            QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
            QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
            QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
            QStringLiteral("HasInhibition"),
            {QVariant::fromValue(KDE_CHANGE_SCREEN_SETTINGS)},
            QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
            {QStringLiteral("InhibitionsChanged")},
            {},
            readBoolean};
}

InhibitorQuery logindIdleInhibitors()
{
    // BlockInhibited is a property, so it is read through the standard Properties interface, whose
    // Get takes the owning interface and the property name.
    return {QStringLiteral("logind"),
            QStringLiteral("org.freedesktop.login1"),
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"),
            {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("BlockInhibited")},
            QStringLiteral("org.freedesktop.DBus.Properties"),
            {QStringLiteral("PropertiesChanged")},
            // The Manager's other properties change too (IdleHint, the sessions).
            [](const QDBusMessage& signal) {
                const QVariantList arguments = signal.arguments();
                if (arguments.value(0).toString() != QLatin1String("org.freedesktop.login1.Manager"))
                    return false;
                const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.value(1));
                // A property can be announced with its new value in the second argument or by name
                // alone in the third. Either one leads to a fresh Get; the announced value is not
                // used.
                return changed.contains(QStringLiteral("BlockInhibited")) ||
                       arguments.value(2).toStringList().contains(QStringLiteral("BlockInhibited"));
            },
            [](const QDBusMessage& reply) -> std::optional<bool> {
                // What is blocked, as "sleep:idle:handle-lid-switch".
                const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
                if (value.metaType().id() != QMetaType::QString)
                    return std::nullopt;
                // Whole names are compared: "sleep:idle" gives true, "sleep:shutdown" gives false,
                // and so does an empty string, which still counts as an answer.
                return value.toString().split(QLatin1Char(':')).contains(QLatin1String("idle"));
            }};
}

BusInhibitorSource::BusInhibitorSource(const QDBusConnection& bus, InhibitorQuery query, QObject* parent)
    : WatchingSource(parent), query_(std::move(query))
{
    QDBusMessage call = QDBusMessage::createMethodCall(query_.service, query_.path, query_.interface, query_.method);
    call.setArguments(query_.arguments);
    question_ = new BusQuestion(bus, call, this);
    // Naming the service makes Qt follow its owner: nobody else can say the inhibitors changed.
    for (const QString& signal : std::as_const(query_.signalNames))
        QDBusConnection(bus).connect(query_.service, query_.path, query_.signalInterface, signal, this,
                                     SLOT(onSignal(QDBusMessage)));
    // What the former owner reported no longer holds, so the source reads as not watching until
    // take gets another answer.
    connect(question_, &BusQuestion::ownerChanged, this, [this] { setWatching(false); });
    connect(question_, &BusQuestion::answered, this, &BusInhibitorSource::take);
    // An absent service is an ordinary case and settles without a log line; any other failure goes
    // through giveUp, which logs the reason.
    connect(question_, &BusQuestion::unanswered, this, [this](bool absent, const QString& why) {
        if (absent) {
            setWatching(false);
            settle(false);
        } else {
            giveUp(why);
        }
    });
    // Asked last, once the handlers are connected, so that neither the outcome nor a change
    // signalled meanwhile is missed.
    question_->ask();
}

BusInhibitorSource::~BusInhibitorSource() = default;

void BusInhibitorSource::onSignal(const QDBusMessage& signal)
{
    if (!query_.matters || query_.matters(signal))
        question_->ask();
}

bool BusInhibitorSource::isAsking() const
{
    return question_->isAsking();
}

// A reply of false still settles as answered: the service works and merely holds no inhibitor.
// Only an unreadable reply counts as no answer.
void BusInhibitorSource::take(const QDBusMessage& reply)
{
    const std::optional<bool> held = query_.read(reply);
    if (!held)
        return giveUp(QStringLiteral("answered %1").arg(reply.signature()));
    setWatching(*held);
    settle(true);
}

// Can run again after each failed question. The state is reset every time, but logged_ keeps the
// log to one line per source, and settle(false) does not undo an earlier answer.
void BusInhibitorSource::giveUp(const QString& why)
{
    setWatching(false);
    settle(false);
    if (!logged_)
        qCInfo(lcPresence).noquote() << query_.label << "cannot be followed:" << why;
    logged_ = true;
}

}  // namespace tarvolin
