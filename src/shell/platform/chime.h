#pragma once
// The short sound that greets the user back at the desk.

#include <memory>

namespace tarvolin {

class Chime {
public:
    virtual ~Chime() = default;
    // Starts the sound and returns at once; no sound device means no sound, never an error.
    virtual void play() = 0;
};

// The desktop sound theme's "complete" event through libcanberra. The context is made on first
// use and every play runs on a short-lived thread of its own, so a slow or absent sound server
// never holds up the prompt.
class CanberraChime : public Chime {
public:
    CanberraChime();
    ~CanberraChime() override;
    void play() override;
    // How many plays have finished handing the sound to libcanberra, played or not.
    int finishedPlays() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

std::unique_ptr<Chime> makeChime();

} // namespace tarvolin
