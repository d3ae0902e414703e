// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dashboard's only way into the application shell: the callbacks that start-up binds.

#include "model/settings/working_rhythm.h"

#include <QString>

#include <functional>

namespace tarvolin {

struct Actions {
    std::function<void()> simulate;         // "Test it: simulate stepping away"
    std::function<void()> logNow;           // "Log a set now"
    std::function<void(bool on)> setLogin;  // "Launch at login": sets, saves and applies
    std::function<void()> quit;             // "Quit Tarvolin"
    // The working rhythm's rows: keeps it and follows it at once.
    std::function<void(const WorkingRhythm&)> setRhythm;
    // Sharing the day with the user's other computers: the desktop's folder chooser (empty when
    // the user changed their mind), the folder to share through (empty: no longer; false for one
    // that is not there), and this computer's name.
    std::function<QString()> chooseFolder;
    std::function<bool(const QString&)> shareThrough;
    std::function<void(const QString&)> setDeskName;
};

}  // namespace tarvolin
