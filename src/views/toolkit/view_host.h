// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Hosting: a view as the whole content of a window or panel, on a background that reaches every
// edge, with the size the view asks for. And the shared store: a screen's refresh() runs after
// every change of the Store while the screen is visible, and once more when it is shown again
// after changes it missed.

#include <QColor>
#include <QSize>
#include <QWidget>

#include <functional>

namespace tarvolin {

class Store;

// The size `view` fits in: its size hint, with the height for that width when its height
// depends on its width, kept within its minimum and maximum sizes.
QSize fittingSize(const QWidget* view);

class ViewHost : public QWidget {
    Q_OBJECT
public:
    ViewHost(QWidget* view, const QColor& background, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    QWidget* view() const { return view_; }
    QSize fittingSize() const;
    // Resizes the window to fittingSize().
    void fitToView();

private:
    QWidget* view_;
};

// `refresh` runs in the event-loop turn after the Store changes, once for all the changes of a
// turn, and only while `view` is visible; a hidden view catches up when it is shown.
void refreshOnChange(QWidget* view, Store& store, std::function<void()> refresh);

}  // namespace tarvolin
