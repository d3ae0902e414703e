#include "shell/platform/chime.h"

#include <canberra.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace tarvolin {

// Shared with the play threads, which may outlive the chime.
struct CanberraChime::State {
    std::mutex mutex;
    ca_context* context = nullptr;
    std::atomic<int> finished{0};

    ~State()
    {
        if (context)
            ca_context_destroy(context);
    }

    void play()
    {
        // A chime already starting is enough; a second one on top would only echo.
        std::unique_lock lock(mutex, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        if (!context) {
            if (ca_context_create(&context) != CA_SUCCESS) {
                context = nullptr;
                return;
            }
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Tarvolin",
                                    CA_PROP_APPLICATION_ID, "tarvolin", nullptr);
        }
        // Errors (no device, no sound server, no theme) mean silence; libcanberra opens the
        // device again on the next play, so a sound server that comes up later is found.
        ca_context_play(context, 0, CA_PROP_EVENT_ID, "complete", CA_PROP_EVENT_DESCRIPTION,
                        "Welcome back", nullptr);
    }
};

CanberraChime::CanberraChime() : state_(std::make_shared<State>()) {}

CanberraChime::~CanberraChime() = default;

void CanberraChime::play()
{
    std::thread([state = state_] {
        state->play();
        ++state->finished;
    }).detach();
}

int CanberraChime::finishedPlays() const
{
    return state_->finished;
}

std::unique_ptr<Chime> makeChime()
{
    return std::make_unique<CanberraChime>();
}

} // namespace tarvolin
