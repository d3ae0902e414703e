// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Do Not Disturb as GNOME keeps it: a boolean GSettings key, followed through its change
// notification (dconf tells every process that reads the key).

#include "shell/platform/not_now/not_now.h"
#include "shell/platform/settings/gsettings_key.h"

namespace tarvolin {

struct SettingsFlag {
    QString schema;
    QString key;
    bool holdsWhen = false;  // the value that means "not now"
};

// GNOME: org.gnome.desktop.notifications show-banners, false while Do Not Disturb is on.
SettingsFlag gnomeShowBanners();

// Says `reason` while the key holds `holdsWhen`. A schema that is not installed, or a key that
// is missing or not a boolean, says nothing and is logged once.
class GSettingsFlagSource : public NotNowSource {
    Q_OBJECT
public:
    GSettingsFlagSource(SettingsFlag flag, HoldReason reason, QObject* parent = nullptr);

    // Whether the key could be followed at all.
    bool isFollowing() const { return key_.isFollowing(); }

private:
    void read();

    SettingsFlag flag_;
    HoldReason when_;
    GSettingsKey key_;
};

}  // namespace tarvolin
