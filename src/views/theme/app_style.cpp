// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/theme/app_style.h"

#include <QStyleFactory>

namespace tarvolin {

// QProxyStyle owns the Fusion instance and becomes its proxy, so the hints Fusion looks up while
// drawing also pass through the override below.
AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returned) const
{
    // Zero answers no to both; other hints keep Fusion's value.
    if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

}  // namespace tarvolin
