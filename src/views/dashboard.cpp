// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/dashboard.h"

#include "model/store.h"
#include "views/dashboard/header.h"
#include "views/dashboard/log_panel.h"
#include "views/dashboard/notice_card.h"
#include "views/dashboard/tab_bar.h"
#include "views/dashboard/today_panel.h"
#include "views/exercise_editor.h"
#include "views/settings/rhythm_rows.h"
#include "views/settings/settings_panel.h"
#include "views/stats_view.h"
#include "views/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvolin {

namespace {

// A transparent title bar lies over the content, hence the deeper top.
constexpr int PAGE_TOP = 44;
constexpr int PAGE_BOTTOM = 28;
constexpr int WIDE_SIDES = 28;
constexpr int NARROW_SIDES = 20;
constexpr QSize LEAST_SIZE{380, 480};

// "stats" selects the Stats tab; anything else, a missing value included, Today.
QString knownTab(const QString& value)
{
    return QString::fromLatin1(value == QLatin1String(TabBar::STATS) ? TabBar::STATS : TabBar::TODAY);
}

}  // namespace

DashboardView::DashboardView(Store& store, Actions actions, QWidget* parent)
    : QWidget(parent),
      store_(store),
      actions_(std::move(actions)),
      header_(new DashboardHeader(store)),
      tabBar_(new TabBar),
      notice_(new NoticeCard),
      today_(new TodayPanel(store,
                            [this] {
                                if (actions_.logNow)
                                    actions_.logNow();
                            })),
      log_(new LogPanel(store)),
      settings_(new SettingsPanel(
          store, actions_,
          {[this] { return dragging_; }, [this](const std::optional<QString>& id) { setDragging(id); }})),
      stats_(new StatsView(store)),
      quit_(quitRow()),
      wideRow_(new QWidget),
      wideLeft_(vstack(16)),
      wideRight_(vstack(0))
{
    // Parked under the view until arrange() places them, so they go with it whichever are shown.
    for (QWidget* widget : std::initializer_list<QWidget*>{stats_, today_, log_, settings_, wideRow_, quit_})
        widget->setParent(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::bg);
    setPalette(pal);
    setAutoFillBackground(true);

    // Two columns of equal width whatever their content asks for.
    QHBoxLayout* columns = hstack(20, wideRow_);
    auto* left = wrap(wideLeft_);
    left->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    columns->addWidget(left, 1);
    auto* right = wrap(wideRight_);
    right->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    columns->addWidget(right, 1);
    // As tall as the taller column, so both end on the same line and the filled panels stretch.
    wideRow_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* column = new QWidget;
    column_ = vstack(16, column);
    auto* page = new QWidget;
    page_ = new BoundedColumnLayout(page);
    page_->addWidget(column);
    scroll_ = verticalScrollArea(page);
    vstack(0, this)->addWidget(scroll_);

    tab_ = knownTab(tabSetting_.value());
    connect(tabBar_, &TabBar::clicked, this, &DashboardView::selectTab);
    width_ = new WidthReader(this, WIDE_FROM);
    connect(width_, &WidthReader::wideChanged, this, &DashboardView::setWide);
    wide_ = width_->isWide();
    stats_->setRhythm(settings_->rhythmRows()->rhythm());
    connect(settings_, &SettingsPanel::rhythmChanged, stats_, &StatsView::setRhythm);
    arrange();
    refreshOnChange(this, store_, [this] { refresh(); });
    refresh();
}

QWidget* DashboardView::quitRow()
{
    auto* quit = new OutlineButton(tr("Quit Tarvolin"), false, false);
    connect(quit, &QAbstractButton::clicked, this, [this] {
        if (actions_.quit)
            actions_.quit();
    });
    auto* row = new QWidget;
    QHBoxLayout* box = hstack(0, row);
    addSpacer(box);
    box->addWidget(quit);
    return row;
}

QString DashboardView::statusText() const
{
    return tarvolin::statusText(store_, header_->extras());
}

QColor DashboardView::statusColor() const
{
    return tarvolin::statusColor(store_, header_->extras());
}

QString DashboardView::rotationText() const
{
    return tarvolin::rotationText(store_);
}

void DashboardView::selectTab(const QString& tab)
{
    const QString chosen = knownTab(tab);
    tabSetting_.setValue(chosen);
    if (chosen == tab_)
        return;
    tab_ = chosen;
    arrange();
    refresh();
}

void DashboardView::setWide(bool wide)
{
    if (wide == wide_)
        return;
    wide_ = wide;
    arrange();
}

// Places the pieces for the tab and the width. The panels are the same widgets in either
// layout, moved rather than rebuilt, so nothing the user is doing (a drag, typing) is lost.
void DashboardView::arrange()
{
    // Moving a panel takes the keyboard focus from whatever it holds; give it back afterwards.
    const QPointer<QWidget> focused = isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    while (QLayoutItem* item = column_->takeAt(0))
        delete item;
    wideLeft_->removeWidget(today_);
    wideLeft_->removeWidget(log_);
    wideRight_->removeWidget(settings_);

    QList<QWidget*> placed{header_, tabBar_, notice_};
    QList<QWidget*> visible;
    if (tab_ == QLatin1String(TabBar::STATS)) {
        placed << stats_;
        visible << stats_;
    } else if (wide_) {
        wideLeft_->addWidget(today_);
        wideLeft_->addWidget(log_, 1);
        wideRight_->addWidget(settings_);
        placed << wideRow_ << quit_;
        visible << wideRow_ << today_ << log_ << settings_ << quit_;
    } else {
        placed << today_ << settings_ << log_ << quit_;
        visible << today_ << settings_ << log_ << quit_;
    }
    for (QWidget* widget : placed)
        column_->addWidget(widget, 0, widget == tabBar_ ? Qt::AlignLeft : Qt::Alignment());
    column_->addStretch();

    log_->setFill(wide_);
    settings_->setFill(wide_);
    stats_->setWide(wide_);
    const int sides = wide_ ? WIDE_SIDES : NARROW_SIDES;
    page_->setContentsMargins(sides, titleBarOverPage_ ? PAGE_TOP : sides, sides, PAGE_BOTTOM);
    page_->setMaximumColumnWidth(wide_ ? QWIDGETSIZE_MAX : NARROW_WIDTH);

    for (QWidget* widget : std::initializer_list<QWidget*>{stats_, today_, log_, settings_, wideRow_, quit_})
        widget->setVisible(visible.contains(widget));
    tabBar_->select(tab_);
    readInOrder(placed);
    chainTabOrder(this);
    if (focused && focused->isVisibleTo(this))
        focused->setFocus();
}

bool DashboardView::refreshToday()
{
    const bool chips = today_->refresh();
    log_->refresh();
    const bool editor = settings_->refresh();
    return chips || editor;
}

void DashboardView::refresh()
{
    header_->refresh();
    if (tab_ == QLatin1String(TabBar::TODAY) && refreshToday())
        chainTabOrder(this);
    followMinimumSize();
}

void DashboardView::setTitleBarOverPage(bool over)
{
    if (titleBarOverPage_ == over)
        return;
    titleBarOverPage_ = over;
    arrange();
}

void DashboardView::setNotice(const QString& text, const QString& command)
{
    notice_->setText(text, command);
}

QSize DashboardView::minimumSizeHint() const
{
    // The narrow layout's page: its widest part and its sides (the scroll bar lies over one). Both
    // tabs count, so that switching tabs never resizes the window.
    int widest = statsNarrowLeast_;
    for (const QWidget* part : std::initializer_list<const QWidget*>{header_, tabBar_, today_, log_, settings_, quit_})
        widest = qMax(widest, part->minimumSizeHint().width());
    const int page = widest + 2 * NARROW_SIDES;
    return LEAST_SIZE.expandedTo({page, 0});
}

int DashboardView::wideFrom() const
{
    // Today's two columns share the width equally.
    const int column = qMax(qMax(today_->minimumSizeHint().width(), log_->minimumSizeHint().width()),
                            settings_->minimumSizeHint().width());
    const int widest = qMax(statsWideLeast_, 2 * column + 20);
    return qMax(WIDE_FROM, widest + 2 * WIDE_SIDES);
}

// Set rather than hinted, so that the window holding the view can follow it.
void DashboardView::followMinimumSize()
{
    statsNarrowLeast_ = stats_->leastWidth(false);
    statsWideLeast_ = stats_->leastWidth(true);
    const QSize least = minimumSizeHint();
    if (least != minimumSize())
        setMinimumSize(least);
    width_->setWideFrom(wideFrom());
}

void DashboardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keyboard starts at the top of the page, on the tab shown.
    if (!focusWidget())
        tabBar_->button(tab_)->setFocus(Qt::OtherFocusReason);
}

void DashboardView::setDragging(const std::optional<QString>& id)
{
    if (dragging_ == id)
        return;
    dragging_ = id;
    settings_->refresh();
}

}  // namespace tarvolin
