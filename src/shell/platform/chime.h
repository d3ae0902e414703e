// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The chime this build has: libcanberra's, or none.
std::unique_ptr<Chime> makeChime();

}  // namespace tarvolin
