// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one dark theme: palette, fonts and section caption (theme/style.h), the reusable controls, the
// platform symbols and the application's glyph. A screen includes this and nothing else of ours.

#include "views/theme/style.h"

#include "views/controls/binding.h"
#include "views/controls/buttons.h"
#include "views/controls/card.h"
#include "views/controls/field_frame.h"
#include "views/controls/pill_switch.h"
#include "views/controls/settings_rows.h"
#include "views/interaction/animation.h"
#include "views/theme/app_icon.h"
#include "views/theme/glyph.h"
#include "views/theme/symbols.h"
#include "views/toolkit/toolkit.h"
