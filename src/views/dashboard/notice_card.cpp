// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/dashboard/notice_card.h"

#include "views/controls/buttons.h"
#include "views/theme.h"

#include <QLabel>

namespace tarvolin {

// Shows a piece of text until its button is pressed. The card starts hidden, setText() reveals it
// for a non-empty text and hides it for an empty one, and the button hides the card before
// dismissed() goes out, so a listener finds it already hidden.
NoticeCard::NoticeCard(QWidget* parent)
    : Card(false, parent), text_(makeWrappingText(QString(), systemFont(13), palette::ink))
{
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    addWidget(text_);
    auto* gotIt = new OutlineButton(tr("Got it"), false, true);
    connect(gotIt, &QAbstractButton::clicked, this, [this] {
        hide();
        emit dismissed();
    });
    addWidget(gotIt);
    hide();
}

void NoticeCard::setText(const QString& text)
{
    text_->setText(text);
    setVisible(!text.isEmpty());
}

QString NoticeCard::text() const
{
    return text_->text();
}

}  // namespace tarvolin
