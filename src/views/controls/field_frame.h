// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FieldFrame: a text field as the settings card shows one, plain text (plainField) on a bg
// rounded rectangle outlined with `line`, 38 high, padded 12. The outline is painted, so it
// follows the high-contrast switch; a click on the padding goes to the field.

#include <QWidget>

class QFont;
class QLineEdit;

namespace tarvolin {

class FieldFrame : public QWidget {
public:
    explicit FieldFrame(QLineEdit* field, QWidget* parent = nullptr);

    // As wide as its example, with the frame's padding and the field's own margin round it: a
    // row puts what follows under it rather than cut the example short.
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* field_;
};

// A field without a frame of its own, for a FieldFrame: ink text, muted example, no drops (a row
// dragged past would drop its id into it).
QLineEdit* plainField(const QFont& font);

}  // namespace tarvolin
