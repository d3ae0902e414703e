// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/breaks/break_hold.h"

#include "model/settings/user_settings.h"
#include "model/store.h"

namespace tarvolin {

BreakHold::BreakHold(Store& store, const NotNowSource& notNow, std::function<void(double)> raise, int settleMs,
                     QObject* parent)
    : QObject(parent),
      store_(store),
      notNow_(notNow),
      raise_(std::move(raise)),
      enabled_(UserSettings::flag(UserSettings::HOLD_BREAKS))
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &BreakHold::tryRelease);
    connect(&notNow_, &NotNowSource::changed, this, &BreakHold::onNotNowChanged);
    connect(&store_, &Store::changed, this, &BreakHold::onStoreChanged);
}

void BreakHold::offer(double awayMs)
{
    const std::optional<HoldReason> reason = enabled_ && !store_.data().paused ? notNow_.reason() : std::nullopt;
    if (!reason) {
        clear();
        if (raise_)
            raise_(awayMs);
        return;
    }
    // The latest return replaces a break already held: one prompt per return, never a queue.
    settle_.stop();
    awayMs_ = awayMs;
    if (reason_ != reason) {
        reason_ = reason;
        emit changed();
    }
}

void BreakHold::drop()
{
    settle_.stop();
    clear();
}

void BreakHold::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    UserSettings::setFlag(UserSettings::HOLD_BREAKS, on);
    emit changed();
    if (!on && awayMs_)
        tryRelease();
}

void BreakHold::onNotNowChanged()
{
    if (!awayMs_)
        return;
    if (const std::optional<HoldReason> reason = notNow_.reason()) {
        settle_.stop();
        if (reason != reason_) {
            reason_ = reason;
            emit changed();
        }
    } else if (!settle_.isActive()) {
        settle_.start();
    }
}

void BreakHold::onStoreChanged()
{
    // After this turn: a return that earns a new break replaces this one first, and the presence
    // monitor's changes of one tick are looked at once.
    if (!awayMs_ || checkQueued_)
        return;
    checkQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        checkQueued_ = false;
        if (!awayMs_)
            return;
        if (store_.data().paused)
            drop();
        else if (!settle_.isActive() && !(enabled_ && notNow_.reason()))
            tryRelease();
    });
}

void BreakHold::tryRelease()
{
    if (!awayMs_ || (enabled_ && notNow_.reason()))
        return;
    // Away again: the break waits for the return, which brings a new one or finds this one.
    if (store_.away() || store_.pending())
        return;
    const double awayMs = *awayMs_;
    clear();
    if (raise_)
        raise_(awayMs);
}

void BreakHold::clear()
{
    awayMs_.reset();
    if (reason_) {
        reason_.reset();
        emit changed();
    }
}

}  // namespace tarvolin
