// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dashboard over a store in a temporary folder, with its actions recorded, and the ways the
// dashboard tests find and press what a user (or a screen reader) would.

#include "model/fixture.h"
#include "util/widgets.h"
#include "views/dashboard.h"
#include "views/theme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include <memory>

namespace tarvolin::testing {

inline const QStringList FOUR = {"pullups", "pressups", "dips", "squats"};

// A document for today whose rotation is `order`; custom ids get the names given, or "Custom n".
inline AppData rotationDocument(const QDateTime& now, const QStringList& order,
                                const QMap<QString, QString>& names = {})
{
    AppData data = defaultDocument(now);
    data.order = order;
    data.hidden.clear();
    for (const QString& id : order) {
        if (id.startsWith(QLatin1String("custom-")))
            data.custom.append(Exercise{id, names.value(id, QStringLiteral("Custom %1").arg(data.custom.size() + 1))});
    }
    for (const Exercise& builtIn : ALL_EXERCISES) {
        if (!order.contains(builtIn.id))
            data.hidden.append(builtIn.id);
    }
    return data;
}

struct Dashboard {
    Fixture f;
    int simulated = 0;
    int loggedNow = 0;
    int quits = 0;
    QList<bool> logins;
    std::unique_ptr<DashboardView> view;

    // Today's document `data` (the default one when none) in a window `size` big.
    explicit Dashboard(std::optional<AppData> data = std::nullopt, QSize size = QSize(1040, 780))
    {
        if (data)
            f.open(*data);
        else
            f.open();
        Actions actions{[this] { ++simulated; }, [this] { ++loggedNow; },
                        [this](bool on) {
                            logins.append(on);
                            store().setLaunchAtLogin(on);
                        },
                        [this] { ++quits; }};
        view = std::make_unique<DashboardView>(store(), actions);
        view->resize(size);
        view->show();
        settle();
    }
    Store& store() { return *f.store; }

    // Lets the view catch up: it redraws in the event-loop turn after a change.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void resize(QSize size)
    {
        view->resize(size);
        settle();
    }

    QAbstractButton* button(const QString& textOrName) const { return findButton(*view, textOrName); }
    void click(const QString& textOrName)
    {
        QAbstractButton* b = button(textOrName);
        QVERIFY2(b, qPrintable(textOrName));
        QVERIFY2(b->isEnabled(), qPrintable(textOrName));
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    QLabel* label(const QString& text) const
    {
        for (QLabel* l : visibleChildren<QLabel>(*view)) {
            if (l->text() == text)
                return l;
        }
        return nullptr;
    }
    bool shows(const QString& text) const { return label(text) != nullptr; }

    // What page() found drawn shorter than its width needs (a text cut off at the bottom).
    QStringList squeezed;
    static QStringList squeezedIn(const QWidget& root)
    {
        QStringList found;
        for (const QWidget* widget : root.findChildren<QWidget*>()) {
            if (widget->isVisibleTo(&root) && widget->hasHeightForWidth() &&
                widget->height() < widget->heightForWidth(widget->width()))
                found.append(QStringLiteral("%1 %4 wide, %2 high, %3 needed")
                                 .arg(QLatin1String(widget->metaObject()->className()))
                                 .arg(widget->height())
                                 .arg(widget->heightForWidth(widget->width()))
                                 .arg(widget->width()));
        }
        return found;
    }

    // The page as a whole, however long: the window grown to the scrolled content's height.
    QImage page()
    {
        QScrollArea* scroll = view->scrollArea();
        QWidget* content = scroll->widget();
        const QSize before = view->size();
        const Qt::ScrollBarPolicy policy = scroll->verticalScrollBarPolicy();
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Grown until the page needs no more: what the rows need is read again once they are laid
        // out at the new size.
        for (int round = 0; round < 4; ++round) {
            const int width = content->width();
            const int needed =
                content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
            const QSize size(before.width(),
                             qMax(before.height(), needed + view->height() - scroll->viewport()->height()));
            if (size == view->size() && content->height() >= needed)
                break;
            resize(size);
        }
        const QImage image = view->grab().toImage();
        squeezed = squeezedIn(*view);
        scroll->setVerticalScrollBarPolicy(policy);
        resize(before);
        return image;
    }
};

// Another of the user's computers, sharing the day: two sets of its own in today's log.
inline DeskFile laptop(const QDateTime& now)
{
    DeskFile desk;
    desk.desk = QStringLiteral("0123456789abcdef0123456789abcdef");
    desk.name = QStringLiteral("Laptop");
    desk.day = dayString(now);
    desk.log = {{"07:40", 600000, 15, "squats"}, {"12:20", 900000, 5, "pullups"}};
    return desk;
}

}  // namespace tarvolin::testing
