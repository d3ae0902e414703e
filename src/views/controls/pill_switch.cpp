// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/controls/pill_switch.h"

#include "views/controls/buttons.h"
#include "views/interaction/accessibility.h"
#include "views/interaction/animation.h"
#include "views/theme/style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadialGradient>

namespace tarvolin {

namespace {

constexpr qreal WIDTH = 50;
constexpr qreal HEIGHT = 30;
constexpr qreal KNOB = 24;
// Equals (HEIGHT - KNOB) / 2, so the gap is the same at the ends as above and below. The knob's
// centre travels 50 - 24 - 6 = 20, from x = 15 to x = 35.
constexpr qreal KNOB_INSET = 3;
constexpr qreal SHADOW_OPACITY = 0.25;
constexpr qreal SHADOW_BLUR = 1.5;
constexpr qreal SHADOW_DROP = 1;
// Identifies the slide; stopAnimation() and animateValue() must be given the same name.
constexpr const char* KNOB_SLIDE = "knob";

// t is clamped because the spring can overshoot, and components outside 0 to 1 are not valid for
// fromRgbF().
QColor mix(const QColor& from, const QColor& to, qreal t)
{
    t = qBound(0.0, t, 1.0);
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

}  // namespace

PillSwitch::PillSwitch(QWidget* parent) : PillSwitch(Binding<bool>::held(false), parent) {}

PillSwitch::PillSwitch(Binding<bool> isOn, QWidget* parent) : QAbstractButton(parent)
{
    installAccessibility();
    setFixedSize(int(WIDTH), int(HEIGHT));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    // Mouse, keyboard and click() all arrive through clicked(). The button is not checkable; its
    // state lives in the binding and on_.
    connect(this, &QAbstractButton::clicked, this, &PillSwitch::flip);
    setBinding(std::move(isOn));
}

void PillSwitch::setBinding(Binding<bool> isOn)
{
    // A binding that lacks either function is replaced, so the other methods can call get and set
    // unchecked.
    binding_ = isOn ? std::move(isOn) : Binding<bool>::held(false);
    on_ = binding_.get();
    // A slide still running would overwrite the position set next.
    stopAnimation(this, KNOB_SLIDE);
    position_ = on_ ? 1 : 0;
    announce(on_);
    update();
}

// Does nothing when the value is already shown, so repeated refreshes do not restart a slide.
void PillSwitch::sync()
{
    const bool value = binding_.get();
    if (value != on_)
        display(value);
}

void PillSwitch::flip()
{
    // Flips the owner's value, not on_, which may be stale. If the owner does not take the write,
    // sync() reads the old value and the knob stays put.
    binding_.set(!binding_.get());
    // The write may already have come back through the owner's refresh; then this is a no-op.
    sync();
}

void PillSwitch::display(bool on)
{
    on_ = on;
    announce(on);
    const qreal target = on ? 1 : 0;
    if (!isVisible()) {
        // A slide still running would carry the knob away from where it jumps to.
        stopAnimation(this, KNOB_SLIDE);
        position_ = target;
        update();
        return;
    }
    // Starts from the current position, so a switch reversed at 0.6 slides back from there; on_
    // has already changed.
    animateValue(this, KNOB_SLIDE, position_, target, AnimationSpec::spring(RESPONSE, DAMPING_FRACTION),
                 [this](qreal p) {
                     position_ = p;
                     update();
                 });
}

// A screen reader tells on from off by the checked state; "On" and "Off" are its value.
void PillSwitch::announce(bool on)
{
    setAccessibleValue(this, on ? tr("On") : tr("Off"));
    setAccessibleChecked(this, on);
}

QSize PillSwitch::sizeHint() const
{
    return {int(WIDTH), int(HEIGHT)};
}

bool PillSwitch::hitButton(const QPoint& pos) const
{
    // Adding 0.5 tests the pixel's centre. The corner pixel (0, 0) lies outside the capsule and
    // takes no click, while (0, 15) does.
    return capsule(QRectF(0, 0, WIDTH, HEIGHT)).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void PillSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(palette::line, palette::lime, position_));
    if (highContrast()) {
        painter.setPen(QPen(controlOutline(palette::line), 1));
        painter.drawPath(capsule(QRectF(0.5, 0.5, WIDTH - 1, HEIGHT - 1)));
        painter.setPen(Qt::NoPen);
    } else {
        painter.drawPath(capsule(QRectF(0, 0, WIDTH, HEIGHT)));
    }

    // The spring may carry the knob a little past its end; the colours stop at the ends.
    const QPointF centre(KNOB_INSET + KNOB / 2 + position_ * (WIDTH - KNOB - 2 * KNOB_INSET), HEIGHT / 2);
    const qreal radius = KNOB / 2;
    // Fades as the knob moves: 0.25 when off, 0.125 halfway, 0 when on. The clamp keeps an
    // overshoot from going outside that range.
    const qreal shadow = SHADOW_OPACITY * (1 - qBound(0.0, position_, 1.0));
    if (shadow > 0) {
        const QPointF shadowCentre = centre + QPointF(0, SHADOW_DROP);
        const qreal outer = radius + SHADOW_BLUR;
        QRadialGradient gradient(shadowCentre, outer);
        QColor dark(0, 0, 0);
        dark.setAlphaF(float(shadow));
        QColor clear(0, 0, 0, 0);
        gradient.setColorAt(0, dark);
        // Dark up to 10.5 of 13.5, then fading out across the knob's edge. The knob is painted
        // afterwards and covers the middle, leaving a soft rim.
        gradient.setColorAt((radius - SHADOW_BLUR) / outer, dark);
        gradient.setColorAt(1, clear);
        painter.setBrush(gradient);
        painter.drawEllipse(shadowCentre, outer, outer);
    }
    painter.setBrush(mix(palette::soft, palette::bg, position_));
    painter.drawEllipse(centre, radius, radius);
    if (showsFocus(this))
        paintFocusRing(painter, QRectF(0, 0, WIDTH, HEIGHT), HEIGHT / 2);
}

void PillSwitch::keyPressEvent(QKeyEvent* event)
{
    if (isPressKey(event)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace tarvolin
