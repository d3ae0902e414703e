// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text that stays on one line while it has the room and wraps only when squeezed: the Stats
// panels keep their look at ordinary widths and still fit the narrowest window. (A plain
// word-wrapping label asks for a box narrower than its line and wraps even with room to spare.)

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tarvolin {

class LineText : public QLabel {
    Q_OBJECT
public:
    LineText(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

}  // namespace tarvolin
