// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/canberra/canberra_chime.h"

#include <canberra.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace tarvolin {

namespace {

// One libcanberra context, made on first use and destroyed with the worker's play function.
class CanberraPlayer {
public:
    CanberraPlayer() = default;
    CanberraPlayer(const CanberraPlayer&) = delete;
    CanberraPlayer& operator=(const CanberraPlayer&) = delete;
    ~CanberraPlayer()
    {
        if (context_)
            ca_context_destroy(context_);
    }

    void play(const QByteArray& theme)
    {
        if (!context_) {
            if (ca_context_create(&context_) != CA_SUCCESS) {
                context_ = nullptr;
                return;
            }
            ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tarvolin", CA_PROP_APPLICATION_ID, "tarvolin",
                                    nullptr);
        }
        // Errors (no device, no sound server, no theme) mean silence; libcanberra opens the
        // device again on the next play, so a sound server that comes up later is found.
        if (theme.isEmpty())
            ca_context_play(context_, 0, CA_PROP_EVENT_ID, "complete", CA_PROP_EVENT_DESCRIPTION, "Welcome back",
                            nullptr);
        else
            ca_context_play(context_, 0, CA_PROP_EVENT_ID, "complete", CA_PROP_EVENT_DESCRIPTION, "Welcome back",
                            CA_PROP_CANBERRA_XDG_THEME_NAME, theme.constData(), nullptr);
    }

private:
    ca_context* context_ = nullptr;
};

}  // namespace

// Shared with the worker, so that a worker left behind at destruction still has it.
struct CanberraChime::State {
    explicit State(PlayFunction play) : play(std::move(play)) {}

    PlayFunction play;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable stopped;
    bool requested = false;  // one slot: plays asked for while one is pending coalesce
    QByteArray theme;        // the one asked for last
    bool done = false;
    std::atomic<int> finished{0};

    void run(std::stop_token stop)
    {
        QByteArray asked;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                // A play still asked for when the chime goes is dropped: the program is quitting.
                if (!wake.wait(lock, stop, [this] { return requested; }) || stop.stop_requested())
                    break;
                requested = false;
                asked = theme;
            }
            play(stop, asked);
            ++finished;
            if (stop.stop_requested())
                break;
        }
        // The context goes here, on the worker, while the chime's owner is still waiting for it.
        play = nullptr;
        std::lock_guard lock(mutex);
        done = true;
        stopped.notify_all();
    }
};

CanberraChime::PlayFunction CanberraChime::canberraPlay()
{
    return [player = std::make_shared<CanberraPlayer>()](std::stop_token, const QByteArray& theme) {
        player->play(theme);
    };
}

CanberraChime::CanberraChime(PlayFunction play, SoundsFunction sounds, std::chrono::milliseconds stopWait)
    : sounds_(std::move(sounds)), state_(std::make_shared<State>(std::move(play))), stopWait_(stopWait)
{
}

CanberraChime::~CanberraChime()
{
    if (!worker_.joinable())
        return;
    worker_.request_stop();
    bool done = false;
    {
        std::unique_lock lock(state_->mutex);
        done = state_->stopped.wait_for(lock, stopWait_, [this] { return state_->done; });
    }
    // A sound server that hangs inside libcanberra cannot be interrupted, and quitting must not
    // hang with it. Only then is the worker let go: it keeps the shared state alive and the
    // process's exit ends it.
    if (done)
        worker_.join();
    else
        worker_.detach();
}

void CanberraChime::play()
{
    const EventSounds sounds = sounds_ ? sounds_() : EventSounds{};
    if (!sounds.on)
        return;
    {
        std::lock_guard lock(state_->mutex);
        state_->requested = true;
        state_->theme = sounds.theme;
    }
    // The worker comes with the first chime: a session that never hears one keeps no thread
    // (and no sound server connection) for it.
    if (!worker_.joinable())
        worker_ = std::jthread([state = state_](std::stop_token stop) { state->run(stop); });
    state_->wake.notify_one();
}

int CanberraChime::finishedPlays() const
{
    return state_->finished;
}

std::unique_ptr<Chime> makeChime()
{
    std::shared_ptr<EventSoundSettings> settings = makeEventSoundSettings();
    return std::make_unique<CanberraChime>(CanberraChime::canberraPlay(), [settings] { return settings->current(); });
}

}  // namespace tarvolin
