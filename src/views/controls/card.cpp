// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/controls/card.h"

#include "views/interaction/accessibility.h"
#include "views/theme/style.h"
#include "views/toolkit/layout.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarvolin {

QLabel* cardTitle(const QString& text, bool wraps)
{
    const QFont font = roundedFont(16, weight::BOLD);
    QLabel* title = wraps ? makeWrappingText(text, font, palette::ink) : makeText(text, font, palette::ink);
    setAccessibleRole(title, QAccessible::Heading);
    return title;
}

Card::Card(bool fill, QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)), fill_(!fill)
{
    layout_->setContentsMargins(20, 20, 20, 20);
    layout_->setSpacing(14);
    // Holds the content at the top when the card is taller than it; it yields to any stretch
    // the caller adds.
    layout_->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setFill(fill);
}

void Card::setFill(bool fill)
{
    if (fill_ == fill)
        return;
    fill_ = fill;
    setSizePolicy(QSizePolicy::Expanding, fill ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    updateGeometry();
}

// Without fill the card's preferred height is also its largest: it must be the height its
// content takes at the width the card has, or a card whose text wraps more in a narrow window
// than at its preferred width would be held shorter than its content.
QSize Card::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    if (!fill_ && hasHeightForWidth() && width() > 0)
        hint.setHeight(heightForWidth(width()));
    return hint;
}

void Card::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!fill_ && hasHeightForWidth() && event->size().width() != event->oldSize().width())
        updateGeometry();
}

int Card::insertionIndex() const
{
    return layout_->count() - 1;
}

void Card::addWidget(QWidget* widget, int stretch)
{
    addWidget(widget, stretch, leadingAlignment(widget));
}

void Card::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    layout_->insertWidget(insertionIndex(), widget, stretch, alignment);
}

void Card::addLayout(QLayout* layout, int stretch)
{
    layout_->insertLayout(insertionIndex(), layout, stretch);
}

void Card::addStretch(int stretch)
{
    layout_->insertStretch(insertionIndex(), stretch);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(controlOutline(palette::line), 1));
    painter.setBrush(palette::card);
    painter.drawPath(smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20));
}

}  // namespace tarvolin
