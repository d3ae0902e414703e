#pragma once
// The one dark theme: palette, fonts and section caption (style.h), the reusable controls, the
// platform symbols and the application's glyph. A screen includes this and nothing else of ours.

#include "views/style.h"

#include "views/animation.h"
#include "views/binding.h"
#include "views/buttons.h"
#include "views/card.h"
#include "views/glyph.h"
#include "views/pill_switch.h"
#include "views/settings_rows.h"
#include "views/symbols.h"
#include "views/toolkit.h"
