// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/top_bar.h"

#include "shell/platform/settings/gsettings_key.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

namespace tarvolin {

// Learns the state from two places: the watcher reports later changes of owner, and one
// NameHasOwner call covers an owner that was there before. The watcher is built from `bus_`, so
// that member has to stay declared before it.
BusTopBar::BusTopBar(QDBusConnection bus, QObject* parent)
    : TopBar(parent),
      bus_(std::move(bus)),
      watcher_(std::make_unique<QDBusServiceWatcher>(QString::fromLatin1(NAME), bus_,
                                                     QDBusServiceWatcher::WatchForOwnerChange))
{
    // The new owner is an empty string when the name is released.
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { set(!owner.isEmpty()); });
    if (!bus_.isConnected())
        return;
    // Whether it is there already: asked once, answered through the event loop.
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    call << QString::fromLatin1(NAME);
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusMessage reply = finished->reply();
        // Only a yes matters: `shown_` starts out false, so an error or a no leaves it as it is.
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool())
            set(true);
    });
}

BusTopBar::~BusTopBar() = default;

bool BusTopBar::canShow() const
{
    return inGnomeSession();
}

// The watcher and the first reply can both report the same state; the comparison keeps changed()
// to real transitions. The field is updated before the signal, so slots that call isShown() get
// the new value.
void BusTopBar::set(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    emit changed();
}

}  // namespace tarvolin
