// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application's style: Fusion, which follows the palette everywhere, without the etched
// look of disabled text (Fusion draws it twice, the second time offset in a light colour, which
// reads as a double line on the dark theme: the tray menu's information rows).

#include <QProxyStyle>

namespace tarvolin {

class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override;
};

}  // namespace tarvolin
