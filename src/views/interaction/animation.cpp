// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/interaction/animation.h"

#include <QPointF>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace tarvolin {

// Animates a number between two values, along an ease curve or a damped spring, and hands each
// step to a callback. animateValue() keeps the animation as a child of its owner, named by a key,
// so a new one replaces a running one with the same key. ValueAnimation gets a spring's duration
// from springSettlingTime() and its positions from springValue(). slideInto() uses all this to
// move a widget vertically to its resting place.
qreal springValue(qreal t, qreal response, qreal dampingFraction)
{
    if (t <= 0)
        return 0;
    if (response <= 0)
        return 1;
    const qreal w0 = 2 * std::numbers::pi / response;
    const qreal zeta = qMax(0.0, dampingFraction);
    // Below 1 the spring swings past its target. The case of exactly 1 needs its own formula,
    // since wd would be 0 and is divided by here.
    if (zeta < 1) {
        const qreal wd = w0 * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * w0 * t) * (std::cos(wd * t) + zeta * w0 / wd * std::sin(wd * t));
    }
    if (zeta == 1)
        return 1 - std::exp(-w0 * t) * (1 + w0 * t);
    // Above 1 both rates are negative and differ, so the value creeps up to 1 without overshoot
    // and the division is defined.
    const qreal root = std::sqrt(zeta * zeta - 1);
    const qreal r1 = -w0 * (zeta - root);
    const qreal r2 = -w0 * (zeta + root);
    return 1 - (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r2 - r1);
}

qreal springSettlingTime(qreal response, qreal dampingFraction)
{
    if (response <= 0)
        return 0;
    const qreal w0 = 2 * std::numbers::pi / response;
    const qreal zeta = qMax(0.0, dampingFraction);
    if (zeta <= 0)
        return 10 * response;  // undamped: it never settles, so stop it after a few swings
    if (zeta < 1) {
        // The oscillation stays inside an envelope of amplitude 1 / sqrt(1 - zeta^2).
        const qreal amplitude = 1 / std::sqrt(1 - zeta * zeta);
        // The time at which the envelope has shrunk to a thousandth. With response 0.5 and damping
        // 0.8, the amplitude is 1.67 and the result about 0.74 seconds.
        return std::log(1000 * amplitude) / (zeta * w0);
    }
    // The slower of the two decay rates decides. At damping 1 it equals w0, and the remainder is
    // (1 + 9.3) * exp(-9.3), just under a thousandth.
    const qreal slowest = w0 * (zeta - std::sqrt(zeta * zeta - 1));
    return 9.3 / slowest;
}

QEasingCurve easeInOutCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

ValueAnimation::ValueAnimation(const AnimationSpec& spec, QObject* parent) : QVariantAnimation(parent), spec_(spec)
{
    if (spec_.kind == AnimationSpec::Kind::Spring) {
        // The spring shapes the motion itself; time runs linearly through it.
        setEasingCurve(QEasingCurve::Linear);
        setDuration(qMax(1, int(std::lround(springSettlingTime(spec_.response, spec_.dampingFraction) * 1000))));
    } else {
        setEasingCurve(easeInOutCurve());
        // Seconds become whole milliseconds, at least 1: 0.15 gives 150, and 0 gives 1.
        setDuration(qMax(1, int(std::lround(spec_.duration * 1000))));
    }
}

QVariant ValueAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    const qreal a = from.toReal();
    const qreal b = to.toReal();
    if (spec_.kind != AnimationSpec::Kind::Spring)
        return a + (b - a) * progress;
    // The spring is still up to about a thousandth short when its time is up, so the end value is
    // returned exactly.
    if (progress >= 1)
        return b;
    const qreal t = progress * duration() / 1000.0;
    return a + (b - a) * springValue(t, spec_.response, spec_.dampingFraction);
}

void stopAnimation(QObject* owner, const char* key)
{
    const QString name = QString::fromLatin1(key);
    // Direct children only, so a child widget's animation under the same key keeps running.
    if (auto* running = owner->findChild<ValueAnimation*>(name, Qt::FindDirectChildrenOnly)) {
        // Deletion is deferred, so the name is cleared at once; otherwise a later search for the
        // key could find this finished animation.
        running->setObjectName(QString());
        // Cut it off from the step first: a stopped animation still reports if it is moved.
        running->disconnect(owner);
        running->stop();  // deletes itself later
    }
}

// The animation deletes itself when it stops, so the returned pointer must not be kept beyond
// that.
ValueAnimation* animateValue(QObject* owner, const char* key, qreal from, qreal to, const AnimationSpec& spec,
                             std::function<void(qreal)> step)
{
    stopAnimation(owner, key);
    const QString name = QString::fromLatin1(key);
    auto* animation = new ValueAnimation(spec, owner);
    animation->setObjectName(name);
    animation->setStartValue(from);
    animation->setEndValue(to);
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [step](const QVariant& value) { step(value.toReal()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

// The offset shrinks from full to zero. From 120 to a resting 70 it is 50, so the widget passes 95
// when half is left. restingY is asked again at every step, so the slide still ends correctly if
// the layout shifts meanwhile; it must stay callable as long as the animation runs.
void slideInto(QWidget* widget, int fromY, std::function<int()> restingY, const AnimationSpec& spec)
{
    const int offset = fromY - restingY();
    if (offset == 0)
        return;
    animateValue(widget, "slide", 1, 0, spec, [widget, offset, restingY = std::move(restingY)](qreal left) {
        widget->move(widget->x(), restingY() + int(std::lround(offset * left)));
    });
}

}  // namespace tarvolin
