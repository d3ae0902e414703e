// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/settings/event_sounds.h"

#include "shell/platform/settings/gsettings_key.h"

namespace tarvolin {

namespace {

const QString SCHEMA = QStringLiteral("org.gnome.desktop.sound");

class GnomeEventSounds : public EventSoundSettings {
public:
    GnomeEventSounds()
        : on_(SCHEMA, QStringLiteral("event-sounds")),
          theme_(SCHEMA, QStringLiteral("theme-name"), GSettingsKey::Type::Text)
    {
    }
    EventSounds current() const override
    {
        // Without the schema GNOME has no say: sounds stay on, as elsewhere.
        return {!on_.isFollowing() || on_.value(), theme_.text()};
    }

private:
    GSettingsKey on_;
    GSettingsKey theme_;
};

class LibcanberraDefaults : public EventSoundSettings {
public:
    EventSounds current() const override { return {}; }
};

}  // namespace

std::unique_ptr<EventSoundSettings> makeEventSoundSettings()
{
    if (inGnomeSession())
        return std::make_unique<GnomeEventSounds>();
    return std::make_unique<LibcanberraDefaults>();
}

}  // namespace tarvolin
