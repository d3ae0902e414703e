// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared test fixture: a store in a temporary folder, driven by a clock the test sets.

#include "model/store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace tarvolin::testing {

// Local wall-clock time in whatever zone TZ names.
inline QDateTime local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

inline void setTimeZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}

// The second day of use: every kind of record present.
inline AppData exampleDocument(const QDateTime& now)
{
    AppData data = defaultDocument(now);
    data.custom = {{QStringLiteral("custom-3f9a0c1e"), QStringLiteral("Burpees")}};
    data.days.insert(QStringLiteral("Mon Mar 03 2025"),
                     DaySummary{25, 150, 4, 1, {{QStringLiteral("dips"), 10}, {QStringLiteral("pullups"), 15}}});
    data.hidden = {QStringLiteral("squats")};
    data.history.insert(QStringLiteral("Mon Mar 03 2025"), 25);
    data.log = {{QStringLiteral("09:12"), 420000, 5, QStringLiteral("pullups")},
                {QStringLiteral("10:40"), 600000, 0, QStringLiteral("pressups")}};
    data.next = 1;
    data.order = {QStringLiteral("pullups"), QStringLiteral("pressups"), QStringLiteral("dips"),
                  QStringLiteral("custom-3f9a0c1e")};
    data.repsBy.insert(QStringLiteral("custom-3f9a0c1e"), 10);
    return data;
}

// The seed of a test that makes its cases at random: the same seed, the same cases.
// TARVOLIN_TEST_SEED picks another.
inline quint32 testSeed()
{
    bool ok = false;
    const quint32 chosen = qEnvironmentVariable("TARVOLIN_TEST_SEED").toUInt(&ok);
    return ok ? chosen : 20250304;
}

// The document of someone who has used the program for `days` days, as it would have saved it
// today: closed days with their summaries (the oldest from before summaries were kept, in the
// history alone), today's log with single breaks, a skip and a full round, a custom exercise in
// the rotation and a built-in taken out of it. A start leaves it exactly as it is.
inline AppData livedIn(const QDateTime& now, int days = 21)
{
    const QString burpees = QStringLiteral("custom-3f9a0c1e");
    AppData data = defaultDocument(now);
    data.idleMin = 7;
    data.goal = 120;
    data.next = 2;
    data.launchAtLogin = false;
    data.custom = {{burpees, QStringLiteral("Burpees \u00fc \"x\"")}};
    data.hidden = {QStringLiteral("squats")};
    data.order = {QStringLiteral("dips"), QStringLiteral("pullups"), burpees, QStringLiteral("pressups")};
    data.repsBy = {{QStringLiteral("pullups"), 6},
                   {QStringLiteral("pressups"), 12},
                   {QStringLiteral("dips"), 10},
                   {QStringLiteral("squats"), 20},
                   {burpees, 8}};
    for (int d = days; d >= 1; --d) {
        const QString key = dayString(now.date().addDays(-d));
        const qint64 dips = 10 * (d % 7);
        const qint64 pullups = 6 * (d % 5);
        data.history.insert(key, dips + pullups);
        if (d > days - 3)
            continue;  // before summaries were kept
        data.days.insert(key, DaySummary{dips + pullups,
                                         d % 2 ? 120 : 100,
                                         d % 7 + d % 5,
                                         d % 3,
                                         {{QStringLiteral("dips"), dips}, {QStringLiteral("pullups"), pullups}}});
    }
    data.log = {{QStringLiteral("08:05"), 421500.5, 10, QStringLiteral("dips")},
                {QStringLiteral("09:40"), 900000, 0, QStringLiteral("pullups")},
                {QStringLiteral("11:02"), 630000, 6, QStringLiteral("pullups")},
                {QStringLiteral("13:30"), 3600000, 10, QStringLiteral("dips")},
                {QStringLiteral("13:30"), 3600000, 0, QStringLiteral("pullups")},
                {QStringLiteral("13:30"), 3600000, 8, burpees},
                {QStringLiteral("13:30"), 3600000, 12, QStringLiteral("pressups")}};
    return data;
}

struct Fixture {
    QTemporaryDir dir;
    QDateTime clockNow = local(2025, 3, 4, 9, 30);
    std::unique_ptr<Store> store;

    Clock clock()
    {
        return [this] { return clockNow; };
    }
    QString path() const { return dir.filePath(QStringLiteral("data.json")); }

    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeData(const AppData& data) const { writeFile(writeDocument(data)); }
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a restarted program would read back.
    AppData saved() const { return readDocument(fileBytes(), clockNow).value_or(AppData{}); }

    int saves = 0;  // writes of data.json by the current store

    Store& open()
    {
        saves = 0;
        store = std::make_unique<Store>(dir.path(), clock(),
                                        [this](const QString& path, const QByteArray& bytes, QString* error) {
                                            ++saves;
                                            return writeFileAtomically(path, bytes, error);
                                        });
        return *store;
    }
    // A store whose document is `data`, as if it had been saved on an earlier run today.
    Store& open(AppData data)
    {
        if (data.day.isEmpty())
            data.day = dayString(clockNow);
        writeData(data);
        return open();
    }
};

}  // namespace tarvolin::testing
