// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/status_item.h"

#include "model/store.h"
#include "views/theme.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace tarvolin {

namespace {

// What trays ask for, small to large.
constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64};

QPixmap trayPixmap(int size, qreal fraction)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ring = qMax(1.5, size / 11.0);
    const QRectF disc(0, 0, size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::bg);
    painter.drawEllipse(disc);

    const QRectF track = disc.adjusted(ring / 2 + 0.5, ring / 2 + 0.5, -ring / 2 - 0.5, -ring / 2 - 0.5);
    QColor dim = palette::ink;
    dim.setAlphaF(0.22f);
    painter.setPen(QPen(dim, ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(track);
    if (fraction > 0) {
        painter.setPen(QPen(palette::lime, ring, Qt::SolidLine, Qt::RoundCap));
        // Clockwise from the top, as far as the day has come.
        painter.drawArc(track, 90 * 16, -int(std::lround(qMin(fraction, 1.0) * 360 * 16)));
    }
    const qreal inner = size - 4 * ring;
    const QImage glyph = renderGlyphPixels(inner, palette::ink, int(std::lround(inner)));
    painter.drawImage(QPointF((size - glyph.width()) / 2.0, (size - glyph.height()) / 2.0), glyph);
    return pixmap;
}

}  // namespace

QString statusTitle(const Store& store)
{
    return QStringLiteral(" %1/%2").arg(store.total()).arg(store.data().goal);
}

QString statusToolTip(const Store& store, const std::optional<QDateTime>& pausedUntil)
{
    if (store.data().paused && pausedUntil)
        return StatusItem::tr("Tarvolin — paused until %1").arg(timeString(*pausedUntil));
    if (store.data().paused)
        return StatusItem::tr("Tarvolin — paused");
    return StatusItem::tr("Tarvolin — next up: %1").arg(store.nextExercise().name);
}

QString pausedUntilText(const QDateTime& end)
{
    return StatusItem::tr("Paused until %1").arg(timeString(end));
}

QString heldText(HoldReason reason)
{
    switch (reason) {
    case HoldReason::Call:
        return StatusItem::tr("Break held: in a call");
    case HoldReason::Presenting:
        return StatusItem::tr("Break held: presenting");
    case HoldReason::DoNotDisturb:
        break;
    }
    return StatusItem::tr("Break held: Do Not Disturb");
}

QIcon progressIcon(qint64 total, qint64 goal)
{
    const qreal fraction = double(total) / double(std::max<qint64>(goal, 1));
    QIcon icon;
    for (int size : ICON_SIZES)
        icon.addPixmap(trayPixmap(size, fraction));
    return icon;
}

StatusItem::StatusItem(const Store& store, Commands commands, QObject* parent)
    : QObject(parent), store_(store), commands_(std::move(commands)), menu_(std::make_unique<QMenu>()),
      tray_(new QSystemTrayIcon(this))
{
    styleMenu(menu_.get());
    tray_->setContextMenu(menu_.get());
    // Trays that show the menu themselves (over D-Bus) may ask for it before the first opening.
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusItem::buildMenu);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A double click is a request to see the window, whatever the first click did.
        if (reason == QSystemTrayIcon::Trigger && commands_.clicked)
            commands_.clicked();
        else if (reason == QSystemTrayIcon::DoubleClick && commands_.open)
            commands_.open();
    });
    update();
    buildMenu();
    tray_->show();
}

StatusItem::~StatusItem()
{
    // The icon goes before the menu it shows.
    delete tray_;
}

QString StatusItem::toolTip() const
{
    return tray_->toolTip();
}

StatusItem::Shown StatusItem::Shown::of(const Store& store, std::optional<HoldReason> held,
                                        const std::optional<QDateTime>& pausedUntil)
{
    const bool paused = store.data().paused;
    return {store.total(), store.data().goal, paused, paused ? QString() : store.nextExercise().name, held,
            paused ? pausedUntil : std::nullopt};
}

void StatusItem::setHold(std::optional<HoldReason> held, bool enabled)
{
    held_ = held;
    holding_ = enabled;
}

void StatusItem::setPausedUntil(const std::optional<QDateTime>& end)
{
    pausedUntil_ = end;
}

void StatusItem::update()
{
    title_ = statusTitle(store_);
    QString tip = title_.trimmed() + QLatin1Char('\n');
    if (held_)
        tip += heldText(*held_) + QLatin1Char('\n');
    tip += statusToolTip(store_, pausedUntil_);
    if (tray_->toolTip() != tip)
        tray_->setToolTip(tip);
    const Shown now = Shown::of(store_, held_, pausedUntil_);
    if (now.total != shown_.total || now.goal != shown_.goal)
        tray_->setIcon(progressIcon(now.total, now.goal));
    shown_ = now;
}

QAction* StatusItem::item(const QString& title, const std::function<void()>& action, const QKeySequence& key)
{
    QAction* added = menu_->addAction(title);
    added->setShortcut(key);
    connect(added, &QAction::triggered, this, [action] {
        if (action)
            action();
    });
    return added;
}

void StatusItem::buildMenu()
{
    const AppData& data = store_.data();
    menu_->clear();
    if (held_)
        menu_->addAction(heldText(*held_))->setEnabled(false);
    if (data.paused && pausedUntil_)
        menu_->addAction(pausedUntilText(*pausedUntil_))->setEnabled(false);
    menu_->addAction(tr("Today: %1 / %2 reps", nullptr, plural(data.goal)).arg(store_.total()).arg(data.goal))->setEnabled(false);
    // The name is the user's: an "&" in it is no keyboard accelerator, a "%1" no placeholder.
    QString name = store_.nextExercise().name;
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    menu_->addAction(tr("Next up: %1 (%2)").arg(name, QString::number(store_.reps(data.next))))
        ->setEnabled(false);
    menu_->addSeparator();
    item(tr("Open Tarvolin"), commands_.open);
    item(tr("Log a set now…"), commands_.log);
    item(data.paused ? tr("Resume reminders") : tr("Pause reminders"), commands_.pause);
    // Pauses that end by themselves, beside the one that lasts until it is turned off.
    if (!data.paused) {
        item(tr("Pause for 1 hour"), commands_.pauseForAnHour);
        item(tr("Pause until tomorrow"), commands_.pauseUntilTomorrow);
    }
    QAction* hold = item(tr("Hold breaks during calls and Do Not Disturb"), commands_.hold);
    hold->setCheckable(true);
    hold->setChecked(holding_);
    QAction* login = item(tr("Launch at login"), commands_.login);
    login->setCheckable(true);
    login->setChecked(data.launchAtLogin);
    menu_->addSeparator();
    item(tr("Quit"), commands_.quit, QKeySequence::Quit);
}

}  // namespace tarvolin
