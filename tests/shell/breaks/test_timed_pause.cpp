// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When a timed pause ends: durations and times of day, good and bad, across midnight and the
// clock changes of a time zone with summer time.

#include "model/fixture.h"
#include "shell/breaks/timed_pause.h"

#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// A local moment in Berlin, with the offset it has there, as ISO 8601 writes it.
QString at(const QDateTime& moment)
{
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

}  // namespace

class TimedPauseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void durations_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("end");  // empty: not accepted
        const QDateTime noon = local(2025, 6, 10, 12, 0);
        QTest::newRow("minutes") << noon << "30m"
                                 << "2025-06-10T12:30:00+02:00";
        QTest::newRow("an hour") << noon << "1h"
                                 << "2025-06-10T13:00:00+02:00";
        QTest::newRow("both") << noon << "1h30m"
                              << "2025-06-10T13:30:00+02:00";
        QTest::newRow("upper case, spaces round") << noon << " 2H "
                                                  << "2025-06-10T14:00:00+02:00";
        QTest::newRow("minutes past an hour") << noon << "90m"
                                              << "2025-06-10T13:30:00+02:00";
        QTest::newRow("the shortest") << noon << "1m"
                                      << "2025-06-10T12:01:00+02:00";
        QTest::newRow("the longest") << noon << "24h"
                                     << "2025-06-11T12:00:00+02:00";
        QTest::newRow("past midnight") << local(2025, 6, 10, 23, 30) << "1h"
                                       << "2025-06-11T00:30:00+02:00";
        // A duration is time that passes, whatever the clocks do meanwhile.
        QTest::newRow("over the spring change") << local(2025, 3, 30, 1, 30) << "1h"
                                                << "2025-03-30T03:30:00+02:00";
        QTest::newRow("over the autumn change") << local(2025, 10, 26, 1, 30) << "2h"
                                                << "2025-10-26T02:30:00+01:00";
        for (const char* bad : {"", "0m", "0h0m", "24h1m", "25h", "1441m", "h", "m", "30", "1.5h", "30s", "-1h",
                                "1m30h", "1h 30m", "99999h", "one hour"})
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(bad)))) << noon << bad << "";
    }
    void durations()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, duration);
        QFETCH(QString, end);
        const std::optional<QDateTime> ends = pauseForEnd(duration, now);
        QCOMPARE(ends ? at(*ends) : QString(), end);
    }

    void timesOfDay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("end");
        const QDateTime noon = local(2025, 6, 10, 12, 0);
        QTest::newRow("later today") << noon << "14:30"
                                     << "2025-06-10T14:30:00+02:00";
        QTest::newRow("one digit hour") << noon << "9:05"
                                        << "2025-06-11T09:05:00+02:00";
        QTest::newRow("now is not later") << noon << "12:00"
                                          << "2025-06-11T12:00:00+02:00";
        QTest::newRow("a minute on") << noon << "12:01"
                                     << "2025-06-10T12:01:00+02:00";
        QTest::newRow("midnight") << noon << "00:00"
                                  << "2025-06-11T00:00:00+02:00";
        QTest::newRow("tomorrow") << noon << "tomorrow"
                                  << "2025-06-11T00:00:00+02:00";
        QTest::newRow("tomorrow, just before midnight") << local(2025, 6, 10, 23, 59) << "Tomorrow"
                                                        << "2025-06-11T00:00:00+02:00";
        QTest::newRow("tomorrow at midnight") << local(2025, 6, 11, 0, 0) << "tomorrow"
                                              << "2025-06-12T00:00:00+02:00";
        // 02:30 does not come on the night the clocks go forward: the pause ends when they jump.
        QTest::newRow("skipped by the spring change") << local(2025, 3, 30, 1, 0) << "02:30"
                                                      << "2025-03-30T03:00:00+02:00";
        // It comes twice on the night they go back: the first time.
        QTest::newRow("twice in autumn, the first") << local(2025, 10, 26, 1, 0) << "02:30"
                                                    << "2025-10-26T02:30:00+02:00";
        // 02:45 summer time (00:45 UTC): the first 02:30 has gone, the second is still to come.
        QTest::newRow("twice in autumn, after the first")
            << QDateTime(QDate(2025, 10, 26), QTime(0, 45), Qt::UTC).toLocalTime() << "02:30"
            << "2025-10-26T02:30:00+01:00";
        for (const char* bad : {"", "24:00", "12:60", "12", "12:5", "1230", "12:30:00", "-1:00", "noon", "today"})
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(bad)))) << noon << bad << "";
    }
    void timesOfDay()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, time);
        QFETCH(QString, end);
        const std::optional<QDateTime> ends = pauseUntilEnd(time, now);
        QCOMPARE(ends ? at(*ends) : QString(), end);
    }
};

QTEST_GUILESS_MAIN(TimedPauseTest)
#include "test_timed_pause.moc"
