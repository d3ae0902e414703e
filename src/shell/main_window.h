// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the dashboard on the dark background, made once and then hidden and shown.
// Closing it only hides it. Its frame is kept in the user's settings and restored at the next
// launch, on a screen that is still there. The application's commands (about, hide, quit,
// minimise, close) sit on it with the desktop's usual keys. Its command menu (the right button,
// the Menu key or Shift+F10) offers the tray's commands first: the keyboard's way to them.

#include "views/dashboard/actions.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QMenu;
class QScreen;

namespace tarvolin {

class DashboardView;
class Store;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize CONTENT_SIZE{1040, 780};
    static constexpr QSize MINIMUM_SIZE{380, 480};

    MainWindow(Store& store, Actions actions, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What a window manager's title bar and borders take, at most, on the desktops we know.
    static constexpr QSize DECORATION{16, 48};
    // The first size: the dashboard's, or as much of it as the screen's free area holds with
    // the window manager's frame round it (never below the smallest the dashboard can be).
    static QSize firstSize(const QSize& available);

    DashboardView* dashboard() const { return dashboard_; }
    // Puts the saved frame back; false when none was saved (the window is then centred).
    bool restoreFrame();
    // Shows the window in front of the others with the keyboard focus; one that was hidden
    // comes up on the monitor with the pointer.
    void bringForward();
    // Shows the window without taking the keyboard from the window that has it.
    void showBehind();
    // Whether the window is showing, in front, with the keyboard focus.
    bool isFrontmost() const;

    // The tray menu's items, made afresh each time the command menu opens.
    void setTrayCommands(std::function<QList<QAction*>()> commands);
    // Opens the command menu at `globalPos`; it stays open until chosen from or dismissed.
    void showCommandMenu(const QPoint& globalPos);
    QMenu* commandMenu() const { return commandMenu_; }

signals:
    void quitRequested();

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addCommands();
    // Centred on `screen`'s free area, at most as large as it holds.
    void centreOn(const QScreen& screen);
    // Onto the monitor with the pointer, unless it is there already.
    void comeToThePointer();
    void saveFrame();

    DashboardView* dashboard_;
    QTimer frameSave_;
    QMenu* commandMenu_;
    std::function<QList<QAction*>()> trayCommands_;
};

}  // namespace tarvolin
