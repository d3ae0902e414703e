// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user settings file (~/.config/Tarvolin/Tarvolin.conf): what the Parts keep beside the
// document (the dashboard's tab, the window's frame) and the state they do not have, which must
// not go into data.json. Every key is here, with its type and its default; each is read afresh
// and written at once, so that it survives a restart and another process (`tarvolin --status`)
// sees it.

#include <QByteArray>
#include <QString>

namespace tarvolin {

// Organisation and application name of the user's settings (QSettings).
inline constexpr const char* SETTINGS_NAME = "Tarvolin";

class UserSettings {
public:
    struct Text {
        const char* key;
        const char* fallback;
    };
    // A switch, kept as "true" or "false"; anything else reads as its default.
    struct Flag {
        const char* key;
        bool fallback;
    };
    struct Bytes {
        const char* key;
    };

    // "today" or "stats".
    static constexpr Text DASHBOARD_TAB{"dashboardTab", "today"};
    // The main window's frame, as Qt saves a window's geometry.
    static constexpr Bytes WINDOW_FRAME{"TarvolinWide"};
    // Breaks wait during calls and Do Not Disturb.
    static constexpr Flag HOLD_BREAKS{"holdBreaks", true};
    // A program keeping the screen on (an idle inhibitor) counts as the user at the desk.
    static constexpr Flag WATCHING_IS_PRESENCE{"watchingIsPresence", true};
    // When a timed pause ends (ISO 8601 with the offset); empty while none runs.
    static constexpr Text PAUSED_UNTIL{"pausedUntil", ""};
    // Set once the dashboard has said how to turn the GNOME top bar's item on.
    static constexpr Text TOP_BAR_ADVICE{"topBarAdvice", ""};
    // When breaks are asked for (model/working_rhythm.h): "08:00-18:00", empty for all day;
    // "mon tue wed thu fri", empty for every day; and whether days off keep the streak.
    static constexpr Text ACTIVE_HOURS{"activeHours", ""};
    static constexpr Text WORKDAYS{"workdays", ""};
    static constexpr Flag REST_DAYS_KEEP_STREAK{"restDaysKeepStreak", false};
    // The folder shared with the user's other computers (model/desks/desk_folder.h); empty: none.
    static constexpr Text SYNC_FOLDER{"syncFolder", ""};
    // This desk: its id, its name (empty: the host name) and the stamp of the computer the id
    // was made on.
    static constexpr Text DESK_ID{"deskId", ""};
    static constexpr Text DESK_NAME{"deskName", ""};
    static constexpr Text DESK_MACHINE{"deskMachine", ""};

    static QString text(const Text& key);
    static void setText(const Text& key, const QString& value);
    // The same for a key named at run time (a text the views keep).
    static QString text(const QString& key, const QString& fallback);
    static void setText(const QString& key, const QString& value);
    static bool flag(const Flag& key);
    static void setFlag(const Flag& key, bool on);
    static QByteArray bytes(const Bytes& key);
    static void setBytes(const Bytes& key, const QByteArray& value);
};

}  // namespace tarvolin
