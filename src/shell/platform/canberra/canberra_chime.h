// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chime through libcanberra.

#include "shell/platform/chime.h"
#include "shell/platform/settings/event_sounds.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace tarvolin {

// The desktop sound theme's "complete" event through libcanberra, as the desktop's event sound
// settings say when it is asked for: from their theme, or not at all. Plays run on one worker
// thread the chime owns, so a slow or absent sound server never holds up the prompt, and no
// thread is left running into the process's exit.
class CanberraChime : public Chime {
public:
    // Hands one sound from `theme` (empty: the default) to the sound server. The stop token is
    // set when the chime is being destroyed; a play that can give up early should.
    using PlayFunction = std::function<void(std::stop_token, const QByteArray& theme)>;
    // The desktop's event sound settings now; asked on the thread that calls play().
    using SoundsFunction = std::function<EventSounds()>;

    // How long destruction waits for a play in progress before giving up on it.
    static constexpr std::chrono::milliseconds DEFAULT_STOP_WAIT{2000};

    explicit CanberraChime(PlayFunction play, SoundsFunction sounds = {},
                           std::chrono::milliseconds stopWait = DEFAULT_STOP_WAIT);
    // libcanberra's play.
    static PlayFunction canberraPlay();
    // Stops the worker and joins it; see canberra_chime.cpp for the one case where it is left behind.
    ~CanberraChime() override;
    CanberraChime(const CanberraChime&) = delete;
    CanberraChime& operator=(const CanberraChime&) = delete;

    // Asks for a sound, unless event sounds are off. Asking again while one is pending adds
    // nothing: they would only echo.
    void play() override;
    // How many plays have finished handing the sound over, played or not.
    int finishedPlays() const;

private:
    struct State;
    SoundsFunction sounds_;
    std::shared_ptr<State> state_;
    std::chrono::milliseconds stopWait_;
    std::jthread worker_;
};

}  // namespace tarvolin
