// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/watching/watching.h"

#include "logging/logging.h"
#include "shell/platform/watching/bus_inhibitor_source.h"

#include <QStringList>

#include <algorithm>

namespace tarvolin {

// The value is stored before the signal goes out, so a slot that reads isWatching() sees the new
// state; setting the same value again emits nothing.
void WatchingSource::setWatching(bool watching)
{
    if (watching == watching_)
        return;
    watching_ = watching;
    emit changed();
}

void WatchingSource::settle(bool answered)
{
    // Sticky, and updated even after settling: a source that first failed and later answers turns
    // answers() true, without a second settled signal.
    answers_ = answers_ || answered;
    if (settled_)
        return;
    settled_ = true;
    emit settled();
}

AnyWatching::AnyWatching(std::vector<std::unique_ptr<WatchingSource>> sources, QObject* parent)
    : WatchingSource(parent), sources_(std::move(sources))
{
    for (const auto& source : sources_) {
        connect(source.get(), &WatchingSource::changed, this, &AnyWatching::update);
        connect(source.get(), &WatchingSource::settled, this, &AnyWatching::onSettled);
    }
    // Catches up with sources that changed or settled before they were connected above. With no
    // sources at all, this settles at once as unanswered. Since settled may thus be emitted during
    // construction, a caller has to check hasSettled() too.
    update();
    onSettled();
}

AnyWatching::~AnyWatching() = default;

QString AnyWatching::name() const
{
    QStringList names;
    for (const auto& source : sources_)
        names << source->name();
    return names.join(QStringLiteral(", "));
}

void AnyWatching::update()
{
    // Recomputed from all sources, so one that stops does not hide another: GNOME false and logind
    // true still gives true.
    setWatching(std::ranges::any_of(sources_, [](const auto& source) { return source->isWatching(); }));
}

void AnyWatching::onSettled()
{
    // Waits for the slowest source, then runs its remainder only once.
    if (hasSettled() || !std::ranges::all_of(sources_, [](const auto& source) { return source->hasSettled(); }))
        return;
    QStringList used;
    QStringList absent;
    for (const auto& source : sources_)
        (source->answers() ? used : absent) << source->name();
    settle(!used.isEmpty());
    const auto names = [](const QStringList& list, const QString& none) {
        return list.isEmpty() ? none : list.join(QStringLiteral(", "));
    };
    // The two-argument arg() fills both places in one pass, so a percent sign in a name is not
    // taken for a placeholder.
    qCInfo(lcPresence).noquote() << QStringLiteral("idle inhibitors from %1 (not there: %2)")
                                        .arg(names(used, QStringLiteral("nowhere")),
                                             names(absent, QStringLiteral("none")));
}

std::unique_ptr<WatchingSource> makeWatching(const QDBusConnection& session, const QDBusConnection& system)
{
    // The order only decides how the names are listed in name() and the log.
    std::vector<std::unique_ptr<WatchingSource>> sources;
    sources.push_back(std::make_unique<BusInhibitorSource>(session, gnomeSessionInhibitors()));
    sources.push_back(std::make_unique<BusInhibitorSource>(session, kdePowerManagementInhibitors()));
    sources.push_back(std::make_unique<BusInhibitorSource>(system, logindIdleInhibitors()));
    return std::make_unique<AnyWatching>(std::move(sources));
}

}  // namespace tarvolin
