// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The view services the screens are written against, on Qt Widgets: layouts and the width
// reader, a one-line fitting text, a text that wraps only when squeezed, accessibility, drag and drop of plain text, the persisted
// text value, hosting in a window, the refresh from the Store and the translations. Animations
// are in interaction/animation.h, tooltips are QWidget::setToolTip, the default button is
// makeDefaultButton.

#include "views/interaction/accessibility.h"
#include "views/interaction/drag_drop.h"
#include "views/toolkit/keyed_rows.h"
#include "views/toolkit/layout.h"
#include "views/toolkit/persisted_text.h"
#include "views/toolkit/text/fit_label.h"
#include "views/toolkit/text/line_text.h"
#include "views/toolkit/translations.h"
#include "views/toolkit/view_host.h"
