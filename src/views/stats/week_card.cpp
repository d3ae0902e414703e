// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/week_card.h"

#include "views/theme.h"
#include "views/toolkit/text/line_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvolin {

// The glyph above each day: full strength with a record, faint without.
class GlyphMark : public QWidget {
public:
    static constexpr int SIZE = 28;
    static constexpr qreal FAINT = 0.3;

    GlyphMark() { setFixedSize(SIZE, SIZE); }
    // Repaints only on a real change, so refreshing the week with the same records costs nothing
    // here.
    void setFaint(bool faint)
    {
        if (faint == faint_)
            return;
        faint_ = faint;
        update();
    }
    qreal opacity() const { return faint_ ? FAINT : 1.0; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Lime whatever the day's band: only the opacity tells a day without a record.
        static const QIcon glyph = makeGlyph(SIZE, fromHex(0xC6F432), false);
        QPainter painter(this);
        // Set on the painter before the icon is drawn, so the one shared glyph serves both
        // strengths.
        painter.setOpacity(opacity());
        glyph.paint(&painter, rect());
    }

private:
    bool faint_ = false;
};

DayColumn::DayColumn(const DayCell& cell, QWidget* parent) : QWidget(parent), cell_(cell)
{
    setObjectName(QStringLiteral("dayColumn"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* stack = vstack(6, this);
    // Only today's column is outlined: its texts keep clear of the outline in the tightest strip.
    const int inset = cell.isToday ? TODAY_INSET : 0;
    stack->setContentsMargins(inset, 12, inset, 12);
    glyph_ = new GlyphMark;
    value_ = makeText(QString(), roundedFont(15, weight::BOLD), palette::muted);

    label_ = makeText(cell.label, systemFont(11.5), palette::muted);
    stack->addWidget(glyph_, 0, Qt::AlignHCenter);
    stack->addWidget(value_, 0, Qt::AlignHCenter);
    stack->addWidget(label_, 0, Qt::AlignHCenter);
    // The name stays empty until the first setPercent, which needs the day's figure to build it.
    readAsOneElement(this, QString());
}

// No width of its own to ask for: the strip shares its width equally among the columns, each
// at least as wide as its texts.
QSize DayColumn::sizeHint() const
{
    return {minimumSizeHint().width(), QWidget::sizeHint().height()};
}

QString DayColumn::percentText(std::optional<qint64> percent)
{
    return percent ? tarvolin::percentText(*percent) : QStringLiteral("—");
}

QString DayColumn::accessibleLabel(const DayCell& cell, std::optional<qint64> percent, bool rest)
{
    const QString day = cell.spoken.isEmpty() ? cell.label : cell.spoken;
    if (rest && !percent)
        return day + QStringLiteral(": ") + tr("rest day");
    return day + QStringLiteral(": ") + (percent ? tr("%1 percent of goal").arg(*percent) : tr("no record"));
}

void DayColumn::setPercent(std::optional<qint64> percent, const QColor& colour, bool rest)
{
    //: A day off without a record in the week strip, instead of its percentage.
    value_->setText(rest && !percent ? tr("Rest") : percentText(percent));
    if (value_->palette().color(QPalette::WindowText) != colour)
        setTextColor(value_, colour);
    glyph_->setFaint(!percent);
    updateAccessibleName(this, accessibleLabel(cell_, percent, rest));
}

qreal DayColumn::glyphOpacity() const
{
    return glyph_->opacity();
}

void DayColumn::paintEvent(QPaintEvent*)
{
    if (!cell_.isToday)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::line2, 1));
    painter.setBrush(palette::bg);
    // A stroke 1 wide is centred on its path. Moving the path in by half a pixel puts the whole
    // stroke inside the widget, where it is not clipped.
    painter.drawPath(smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14));
}

WeekCard::WeekCard(QWidget* parent) : Card(true, parent)
{
    setObjectName(QStringLiteral("week"));
    QHBoxLayout* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(cardTitle(tr("This week")), 0, Qt::AlignVCenter);
    addSpacer(header);
    streak_ = new LineText(QString(), systemFont(12), palette::muted);  // beside a hero in a tight row
    streak_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header->addWidget(streak_, 0, Qt::AlignVCenter);
    addLayout(header);

    strip_ = hstack(6);
    addLayout(strip_);
    addStretch();
}

QSize WeekCard::sizeHint() const
{
    // The preferred width equals the minimum, so the card claims no extra room; the height is
    // still the one Card asks for.
    return {minimumSizeHint().width(), Card::sizeHint().height()};
}

void WeekCard::display(const QList<WeekDay>& days, const QString& streak)
{
    streak_->setText(streak);
    rebuildColumns(days);
    for (qsizetype i = 0; i < days.size(); ++i)
        columns_.at(i)->setPercent(days.at(i).percent, days.at(i).colour, days.at(i).rest);
}

void WeekCard::rebuildColumns(const QList<WeekDay>& days)
{
    // Lengths are compared first, and the loop stops once same is false, so columns_.at(i) is
    // never read past its end. Cells alone decide: a new percentage or colour keeps the columns
    // and is applied by display.
    bool same = days.size() == columns_.size();
    for (qsizetype i = 0; same && i < days.size(); ++i)
        same = columns_.at(i)->cell() == days.at(i).cell;
    if (same)
        return;
    for (DayColumn* column : std::as_const(columns_)) {
        strip_->removeWidget(column);
        // deleteLater waits for the event loop, and leaving the layout does not take a column off
        // the card. Unhidden, the old columns would stay visible among the new ones until then.
        column->hide();
        column->deleteLater();
    }
    // Drops the pointers at once, so nothing reaches a column that is waiting to be deleted.
    columns_.clear();
    for (const WeekDay& day : days) {
        auto* column = new DayColumn(day.cell);
        // The equal stretch of 1 gives the columns equal shares of the strip, and adding to the
        // layout hands the parentless column to the card as its owner.
        strip_->addWidget(column, 1, Qt::AlignVCenter);
        columns_.append(column);
    }
}

}  // namespace tarvolin
