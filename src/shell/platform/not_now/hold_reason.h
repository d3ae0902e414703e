// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a break waits: what a source of "not now" says, and what the tray, the dashboard and the
// command line tell of it.

#include <QString>

namespace tarvolin {

enum class HoldReason {
    Call,        // a microphone or camera in use, or the screen being recorded
    Presenting,  // a fullscreen window is the active one
    DoNotDisturb,
};

// Stable words for scripts (`tarvolin --status --json`), the same in every language.
inline QString holdReasonKey(HoldReason reason)
{
    switch (reason) {
    case HoldReason::Call: return QStringLiteral("call");
    case HoldReason::Presenting: return QStringLiteral("presenting");
    case HoldReason::DoNotDisturb: break;
    }
    return QStringLiteral("do-not-disturb");
}

}  // namespace tarvolin
