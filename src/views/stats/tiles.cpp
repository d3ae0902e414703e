// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/tiles.h"

#include "model/records.h"
#include "views/theme.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvolin {

// Stacks a shrinking value over its title and reads both as one element. The accessible name stays
// empty until setValue joins the two, as in "Skipped: 3".
StatTile::StatTile(const QString& title, QWidget* parent) : Card(false, parent)
{
    QVBoxLayout* stack = vstack(4);
    value_ = new FitLabel(QString(), roundedFont(30, weight::HEAVY), palette::ink, MIN_SCALE);
    // Takes the tile's width, so it can shrink when the tile is narrow.
    value_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title_ = makeText(title, systemFont(13), palette::muted);
    stack->addWidget(value_);
    addLeading(stack, title_);
    addWidget(wrap(stack));
    readAsOneElement(this, QString());
}

void StatTile::setValue(const QString& value)
{
    value_->setText(value);
    updateAccessibleName(this, title_->text() + QStringLiteral(": ") + value);
}

TileSet::TileSet(QWidget* parent) : QWidget(parent)
{
    // display fills the tiles by index, so this order must match the one there. QT_TR_NOOP only
    // marks the titles for translation; tr looks them up when each tile is made.
    for (const char* title :
         {QT_TR_NOOP("Reps today"), QT_TR_NOOP("Breaks taken"), QT_TR_NOOP("Skipped"), QT_TR_NOOP("Time away")})
        tiles_.append(new StatTile(tr(title), this));
    // Gives the tiles a layout from the start, the narrow one.
    setWide(false);
}

void TileSet::setWide(bool wide)
{
    // A widget holds one layout at a time, so the old one must go before a grid is installed on
    // this widget. On the first call there is none, and deleting null does nothing.
    delete layout();  // the tiles stay; only their arrangement changes
    QGridLayout* grid = wide ? columnGrid(4, 0, 16, 0, this) : columnGrid(2, 10, 12, 12, this);
    for (StatTile* tile : std::as_const(tiles_))
        addToGrid(grid, tile, wide ? Qt::AlignVCenter : Qt::Alignment());
}

QString TileSet::awayText(double seconds)
{
    // Zero and negative times skip formatDuration. The text is looked up in the tarvolin::Duration
    // context instead of this class's own.
    return seconds > 0 ? formatDuration(seconds) : QCoreApplication::translate("tarvolin::Duration", "%1 min").arg(0);
}

void TileSet::display(qint64 total, qint64 breaks, qint64 skips, double awaySeconds)
{
    // Positions follow the titles in the constructor: reps, breaks, skips, time away.
    tiles_.at(0)->setValue(QString::number(total));
    tiles_.at(1)->setValue(QString::number(breaks));
    tiles_.at(2)->setValue(QString::number(skips));
    tiles_.at(3)->setValue(awayText(awaySeconds));
}

}  // namespace tarvolin
