// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A build without libcanberra (TARVOLIN_WITH_CANBERRA off): the prompt comes without a chime.
#include "shell/platform/chime.h"

namespace tarvolin {

namespace {

class SilentChime : public Chime {
public:
    void play() override {}
};

}  // namespace

std::unique_ptr<Chime> makeChime()
{
    return std::make_unique<SilentChime>();
}

}  // namespace tarvolin
