// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text that stays on one line while it has the room and wraps only when squeezed, never cut
// short: panels keep their look at ordinary widths and still fit the narrowest window. (A plain
// word-wrapping label asks for a box narrower than its line and wraps even with room to spare.)
// It is never narrower than its longest word.

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tarvolin {

class LineText : public QLabel {
    Q_OBJECT
public:
    LineText(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    // Wrapped, its lines as even as the same number of lines allows, so that none is left with a
    // lone word (a caption's "… BREAK", a hint's "Drag to / reorder").
    void setBalanced(bool balanced);
    // The width its lines take at `width`: all of it, or less where balanced.
    int linesWidth(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineCount(int width) const;

    bool balanced_ = false;
};

}  // namespace tarvolin
