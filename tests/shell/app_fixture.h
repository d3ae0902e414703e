// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole application over fakes of the desktop, as the delegate's tests drive it.

#include "model/fixture.h"
#include "shell/app_delegate.h"
#include "shell/fakes.h"
#include "shell/status_item.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <optional>

namespace tarvolin::testing {

// Builds an AppDelegate over a Store in the fixture's directory and a Desktop made of fakes, then
// keeps plain pointers to those fakes so a test can feed them input and look at the result. The
// constructor leaves `start()` to the test. Lambdas given to the delegate capture `this`, so an
// App must stay where it was built; `delegate` is declared last and is therefore destroyed before
// the values they read.
struct App {
    Fixture f;
    FakeIdleSource* idle = nullptr;
    FakeSystemEvents* events = nullptr;
    FakeLoginItem* login = nullptr;
    FakeSystemLog* log = nullptr;
    FakeNotNow* notNow = nullptr;
    FakeContrast* contrast = nullptr;
    FakeTopBar* topBar = nullptr;
    FakeWatching* watching = nullptr;
    double uptime = 3600;
    bool tray = true;
    int quits = 0;
    std::unique_ptr<AppDelegate> delegate;

    // Today's document `data`, or a first run without one.
    explicit App(std::optional<AppData> data = std::nullopt, bool registered = false)
    {
        if (data) {
            if (data->day.isEmpty())
                data->day = dayString(f.clockNow);
            // Written before the Store over the same directory is made, so the document is there
            // whenever the store reads it.
            f.writeData(*data);
        }
        Desktop desktop;
        desktop.idle = std::make_unique<FakeIdleSource>();
        // Taken before the Desktop is moved from; moving a unique_ptr leaves its object in place,
        // so the pointer still reaches the same fake.
        idle = static_cast<FakeIdleSource*>(desktop.idle.get());
        desktop.events = std::make_unique<FakeSystemEvents>();
        events = static_cast<FakeSystemEvents*>(desktop.events.get());
        desktop.chime = std::make_unique<FakeChime>();
        desktop.loginItem = std::make_unique<FakeLoginItem>();
        login = static_cast<FakeLoginItem*>(desktop.loginItem.get());
        login->registered = registered;
        desktop.log = std::make_unique<FakeSystemLog>();
        log = static_cast<FakeSystemLog*>(desktop.log.get());
        // Asked afresh at each call, so a test may change `uptime`, or `tray` below, after
        // construction.
        desktop.uptimeSeconds = [this] { return uptime; };
        desktop.hasTray = [this] { return tray; };
        desktop.notNow = std::make_unique<FakeNotNow>();
        notNow = static_cast<FakeNotNow*>(desktop.notNow.get());
        desktop.contrast = std::make_unique<FakeContrast>();
        contrast = static_cast<FakeContrast*>(desktop.contrast.get());
        desktop.topBar = std::make_unique<FakeTopBar>();
        topBar = static_cast<FakeTopBar*>(desktop.topBar.get());
        desktop.watching = std::make_unique<FakeWatching>();
        watching = static_cast<FakeWatching*>(desktop.watching.get());
        delegate = std::make_unique<AppDelegate>(std::make_unique<Store>(f.dir.path(), f.clock()), std::move(desktop));
        QObject::connect(delegate.get(), &AppDelegate::quitRequested, delegate.get(), [this] { ++quits; });
    }
    Store& store() { return delegate->store(); }
    MainWindow* window() { return delegate->mainWindow(); }
    StatusItem* item() { return delegate->statusItem(); }
    static void settle() { QCoreApplication::processEvents(); }

    QList<QAction*> menu()
    {
        // Rebuilt first, so the actions match the state at this moment.
        item()->buildMenu();
        return item()->menu()->actions();
    }
    void choose(const QString& text)
    {
        for (QAction* action : menu()) {
            if (action->text() == text) {
                action->trigger();
                settle();
                return;
            }
        }
        // This returns from the helper only; the calling test runs on unless Qt Test is set to
        // throw.
        QFAIL(qPrintable(QStringLiteral("no menu item ") + text));
    }
};

}  // namespace tarvolin::testing
