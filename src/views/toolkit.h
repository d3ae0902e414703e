#pragma once
// The view services the screens are written against, on Qt Widgets: layouts and the width
// reader, a one-line fitting text, accessibility, drag and drop of plain text, the persisted
// text value, hosting in a window and the refresh from the Store. Animations are in
// animation.h, tooltips are QWidget::setToolTip, the default button is makeDefaultButton.

#include "views/accessibility.h"
#include "views/drag_drop.h"
#include "views/fit_label.h"
#include "views/layout.h"
#include "views/persisted_text.h"
#include "views/view_host.h"
