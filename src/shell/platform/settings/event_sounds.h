// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop says of event sounds, such as the chime: whether they play at all, and from
// which sound theme.

#include <QByteArray>

#include <memory>

namespace tarvolin {

struct EventSounds {
    bool on = true;
    // The freedesktop sound theme's name; empty for libcanberra's own choice.
    QByteArray theme;
};

class EventSoundSettings {
public:
    virtual ~EventSoundSettings() = default;
    // Read anew at each call (GSettings reads in place, without a round trip to dconf), on the
    // thread that made the settings.
    virtual EventSounds current() const = 0;
};

// GNOME's org.gnome.desktop.sound (event-sounds, theme-name) in a GNOME session; elsewhere
// nothing is said, and libcanberra's defaults hold.
std::unique_ptr<EventSoundSettings> makeEventSoundSettings();

}  // namespace tarvolin
