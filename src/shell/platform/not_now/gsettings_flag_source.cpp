// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/not_now/gsettings_flag_source.h"

#include "logging/logging.h"

namespace tarvolin {

SettingsFlag gnomeShowBanners()
{
    return {QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"), false};
}

// key_ is built from flag_, not from the parameter, which has been moved from by then. This relies
// on flag_ being declared before key_.
GSettingsFlagSource::GSettingsFlagSource(SettingsFlag flag, HoldReason reason, QObject* parent)
    : NotNowSource(parent), flag_(std::move(flag)), when_(reason), key_(flag_.schema, flag_.key)
{
    // Nothing is connected in this case, so the reason stays unset for the life of the source.
    if (!key_.isFollowing()) {
        qCInfo(lcNotNow).noquote() << "Do Not Disturb from" << flag_.schema << flag_.key
                                   << "cannot be followed:" << key_.problem();
        return;
    }
    connect(&key_, &GSettingsKey::changed, this, &GSettingsFlagSource::read);
    // The signal tells of later changes only, so the present value is read once here.
    read();
}

void GSettingsFlagSource::read()
{
    setReason(key_.value() == flag_.holdsWhen ? std::optional(when_) : std::nullopt);
}

}  // namespace tarvolin
