// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two kinds of animation the screens ask for: ease-in-out over a duration, and a damped
// spring given by its response (the period of the undamped spring, in seconds) and damping
// fraction. Either drives one number from a start to an end value.

#include <QEasingCurve>
#include <QVariantAnimation>

#include <functional>

class QWidget;

namespace tarvolin {

struct AnimationSpec {
    enum class Kind { EaseInOut, Spring };
    Kind kind = Kind::EaseInOut;
    qreal duration = 0.35;  // seconds; ease-in-out only
    qreal response = 0.55;  // seconds; spring only
    qreal dampingFraction = 0.825;

    static AnimationSpec easeInOut(qreal seconds) { return {Kind::EaseInOut, seconds, 0, 0}; }
    static AnimationSpec spring(qreal response, qreal dampingFraction)
    {
        return {Kind::Spring, 0, response, dampingFraction};
    }
};

// The position of a spring released from 0 towards 1, `t` seconds after release (mass 1,
// stiffness (2 pi / response)^2). It may overshoot 1 when the damping fraction is below 1.
qreal springValue(qreal t, qreal response, qreal dampingFraction);
// How long until the spring stays within 0.1 % of its target, in seconds.
qreal springSettlingTime(qreal response, qreal dampingFraction);

// The standard ease-in-out timing curve (cubic Bezier 0.42, 0, 0.58, 1).
QEasingCurve easeInOutCurve();

// Animates a qreal from `from` to `to` with `spec`; the value is reported by valueChanged.
class ValueAnimation : public QVariantAnimation {
    Q_OBJECT
public:
    explicit ValueAnimation(const AnimationSpec& spec, QObject* parent = nullptr);
    const AnimationSpec& spec() const { return spec_; }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    AnimationSpec spec_;
};

// Starts an animation of a number from `from` to `to`, calling `step` on each frame (and with
// `to` at the end). The animation belongs to `owner`; a new call for the same `owner` and `key`
// takes over from an unfinished one, starting where it had got to.
ValueAnimation* animateValue(QObject* owner, const char* key, qreal from, qreal to, const AnimationSpec& spec,
                             std::function<void(qreal)> step);
// Slides `widget` from the height `fromY` in its parent to `restingY()`, e.g. a row its layout has
// just moved. The resting place is asked again on every frame, so the slide ends where the layouts
// put the widget even when they settle while it runs.
void slideInto(QWidget* widget, int fromY, std::function<int()> restingY, const AnimationSpec& spec);
// Stops the unfinished animation of `owner` and `key`, if any, where it is: its step is not
// called again. For jumping a value that may still be sliding.
void stopAnimation(QObject* owner, const char* key);

}  // namespace tarvolin
