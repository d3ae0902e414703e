// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's whole content. At the top the application's mark, name and tagline and a
// status pill; under them a tab bar between "Today" (today's progress and log, and the settings
// with the exercise editor) and "Stats". Wide windows show Today in two columns, narrow ones in
// one; the chosen tab is remembered across launches.

#include "views/controls/binding.h"
#include "views/dashboard/actions.h"
#include "views/toolkit/persisted_text.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tarvolin {

class BoundedColumnLayout;
class DashboardHeader;
class LogPanel;
class NoticeCard;
class SettingsPanel;
class StatsView;
class Store;
class TabBar;
class TodayPanel;
class WidthReader;

class DashboardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int WIDE_FROM = 860;
    static constexpr int NARROW_WIDTH = 520;
    static constexpr const char* TAB_KEY = UserSettings::DASHBOARD_TAB.key;

    DashboardView(Store& store, Actions actions, QWidget* parent = nullptr);

    QString statusText() const;
    QColor statusColor() const;
    QString rotationText() const;

    // "today" or "stats"; selecting one remembers it at once.
    QString tab() const { return tab_; }
    void selectTab(const QString& tab);
    bool isWide() const { return wide_; }
    // The id of the exercise being dragged in the editor, if any.
    std::optional<QString> dragging() const { return dragging_; }

    // Redraws everything shown from the store; runs once per event-loop turn after changes.
    void refresh();
    // Whether the window's title bar lies over the top of the page (a transparent one), which
    // the page then clears; a title bar of its own above the window needs no such room.
    void setTitleBarOverPage(bool over);
    // A word to the user under the tab bar, until they put it away; empty: none. `command`, where
    // the text holds one, stays on one line.
    void setNotice(const QString& text, const QString& command = {});
    NoticeCard* notice() const { return notice_; }

    DashboardHeader* header() const { return header_; }
    TabBar* tabBar() const { return tabBar_; }
    TodayPanel* todayPanel() const { return today_; }
    LogPanel* logPanel() const { return log_; }
    SettingsPanel* settingsPanel() const { return settings_; }
    StatsView* statsView() const { return stats_; }
    QScrollArea* scrollArea() const { return scroll_; }

    QSize sizeHint() const override { return {1040, 780}; }
    // 380 wide, or as wide as a longer language needs to show every text of either tab whole in
    // the narrow layout, which any window narrower than the wide one's least shows.
    QSize minimumSizeHint() const override;
    // Where the wide layout begins: 860, or the wide layout's least width where a longer language
    // needs more.
    int wideFrom() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* quitRow();
    void setWide(bool wide);
    void arrange();
    bool refreshToday();
    void followMinimumSize();
    void setDragging(const std::optional<QString>& id);

    Store& store_;
    Actions actions_;
    PersistedText tabSetting_{UserSettings::DASHBOARD_TAB};
    QString tab_;
    bool wide_ = false;
    bool titleBarOverPage_ = true;
    std::optional<QString> dragging_;

    QScrollArea* scroll_;
    BoundedColumnLayout* page_;
    QVBoxLayout* column_;
    DashboardHeader* header_;
    TabBar* tabBar_;
    NoticeCard* notice_;
    TodayPanel* today_;
    LogPanel* log_;
    SettingsPanel* settings_;
    StatsView* stats_;
    QWidget* quit_;
    WidthReader* width_;
    // The Stats tab's least width in either layout, measured at each refresh.
    int statsNarrowLeast_ = 0;
    int statsWideLeast_ = 0;
    QWidget* wideRow_;
    QVBoxLayout* wideLeft_;
    QVBoxLayout* wideRight_;
};

}  // namespace tarvolin
