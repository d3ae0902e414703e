// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PillSwitch: a 50 x 30 capsule switch. The track is `lime` when on and `line` when off; the
// 24-point knob (`bg` on, `soft` with a soft shadow off) sits at the trailing end when on and
// slides there on a spring. A tap writes the flipped value through the binding; the switch
// shows whatever the binding then reads. Its text is its accessible label and is not drawn.

#include "views/controls/binding.h"

#include <QAbstractButton>

namespace tarvolin {

class PillSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal RESPONSE = 0.28;
    static constexpr qreal DAMPING_FRACTION = 0.78;

    // Unbound, the switch keeps its own value (see setBinding).
    explicit PillSwitch(QWidget* parent = nullptr);
    explicit PillSwitch(Binding<bool> isOn, QWidget* parent = nullptr);

    void setBinding(Binding<bool> isOn);
    // The value shown; it follows the binding after a tap and on sync().
    bool isOn() const { return on_; }
    // Re-reads the binding, e.g. from a screen's refresh(). A change slides the knob while the
    // switch is visible and jumps while it is hidden.
    void sync();

    // 0 with the knob at the leading end, 1 at the trailing end; between while it slides.
    qreal knobPosition() const { return position_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void flip();
    void display(bool on);
    void announce(bool on);

    Binding<bool> binding_;
    bool on_ = false;
    qreal position_ = 0;
};

}  // namespace tarvolin
