// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/not_now/not_now.h"

#include "shell/platform/not_now/bus_flag_source.h"
#include "shell/platform/not_now/gsettings_flag_source.h"
#include "shell/platform/not_now/pipewire_capture_source.h"
#include "shell/platform/settings/gsettings_key.h"

#include <QDBusConnection>

namespace tarvolin {

// Merges the verdicts of several sources into one. makeNotNow() builds the sources and hands them
// to AnyNotNow, which owns them and works out its own reason again whenever one emits changed().
// Both levels store their verdict through setReason(), which ignores a repeated one, so listeners
// hear only of real changes.
void NotNowSource::setReason(std::optional<HoldReason> reason)
{
    if (reason == reason_)
        return;
    // Stored before the signal goes out, because AnyNotNow::update() reads reason() while handling
    // it.
    reason_ = reason;
    emit changed();
}

AnyNotNow::AnyNotNow(std::vector<std::unique_ptr<NotNowSource>> sources, QObject* parent)
    : NotNowSource(parent), sources_(std::move(sources))
{
    for (const auto& source : sources_)
        connect(source.get(), &NotNowSource::changed, this, &AnyNotNow::update);
    // A source may have set its reason while being constructed, before these connections existed.
    update();
}

AnyNotNow::~AnyNotNow() = default;

void AnyNotNow::update()
{
    // The enum's order is the order of precedence.
    std::optional<HoldReason> most;
    for (const auto& source : sources_) {
        const std::optional<HoldReason> reason = source->reason();
        // With DoNotDisturb and Call both reported, Call compares lower and wins; without any
        // reason, the result stays empty.
        if (reason && (!most || *reason < *most))
            most = reason;
    }
    setReason(most);
}

std::unique_ptr<NotNowSource> makeNotNow(const QDBusConnection& session)
{
    std::vector<std::unique_ptr<NotNowSource>> sources;
    sources.push_back(std::make_unique<BusFlagSource>(session, notificationsInhibited(), HoldReason::DoNotDisturb));
    sources.push_back(std::make_unique<BusFlagSource>(session, dunstPaused(), HoldReason::DoNotDisturb));
    if (inGnomeSession())
        sources.push_back(std::make_unique<GSettingsFlagSource>(gnomeShowBanners(), HoldReason::DoNotDisturb));
    sources.push_back(std::make_unique<PipeWireCaptureSource>());
    // A null pointer must stay out of the list, since AnyNotNow dereferences each entry.
    if (std::unique_ptr<NotNowSource> fullscreen = openFullscreenSource(qgetenv("DISPLAY")))
        sources.push_back(std::move(fullscreen));
    return std::make_unique<AnyNotNow>(std::move(sources));
}

}  // namespace tarvolin
