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

void NoticeCard::setText(const QString& text, const QString& command)
{
    plain_ = text;
    const qsizetype at = command.isEmpty() ? -1 : text.indexOf(command);
    if (at < 0) {
        text_->setTextFormat(Qt::PlainText);
        text_->setText(text);
    } else {
        text_->setTextFormat(Qt::RichText);
        // A line of its own (Qt keeps only whole paragraphs from breaking), a little smaller, so
        // that it holds in the narrowest window.
        text_->setText(text.left(at).trimmed().toHtmlEscaped() +
                       QStringLiteral("<p style=\"white-space:pre; font-size:12px\">") + command.toHtmlEscaped() +
                       QStringLiteral("</p>") + text.mid(at + command.size()).toHtmlEscaped());
    }
    text_->setAccessibleName(text);
    setVisible(!text.isEmpty());
}

}  // namespace tarvolin
