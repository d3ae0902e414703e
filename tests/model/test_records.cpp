// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"
#include "model/records.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace tarvolin;
using namespace tarvolin::testing;

// Checks the free helpers for keys, times, durations and sums directly, without a store or a
// document. What they read from outside is the process-wide time zone and locale, which the tests
// change.
class RecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so a zone or default locale
    // set by one case does not leak into the next.
    void cleanup()
    {
        setTimeZone("UTC");
        QLocale::setDefault(QLocale::c());
    }

    // The instants are given in UTC and the zone separately, so each row checks the conversion to
    // local time as well as the format.
    void dayKeys_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("time");
        const auto utc = [](int d, int h, int mi) {
            return QDateTime(QDate(2025, 3, d), QTime(h, mi), QTimeZone::utc());
        };
        QTest::newRow("zero-padded day") << QByteArray("UTC") << utc(2, 21, 5) << "Sun Mar 02 2025"
                                         << "21:05";
        QTest::newRow("example day") << QByteArray("UTC") << utc(3, 9, 12) << "Mon Mar 03 2025"
                                     << "09:12";
        // Berlin is one hour ahead of UTC in early March, so 22:59:59 UTC is 23:59:59 there. The
        // next row is one second later and must already carry the new date.
        QTest::newRow("last second of a day")
            << QByteArray("Europe/Berlin") << utc(3, 22, 59).addSecs(59) << "Mon Mar 03 2025"
            << "23:59";
        QTest::newRow("midnight") << QByteArray("Europe/Berlin") << utc(3, 23, 0) << "Tue Mar 04 2025"
                                  << "00:00";
        // 02:00 UTC is 21:00 the evening before in New York and 11:00 in Tokyo, so one instant
        // belongs to two different day keys.
        QTest::newRow("same instant in New York") << QByteArray("America/New_York") << utc(3, 2, 0) << "Sun Mar 02 2025"
                                                  << "21:00";
        QTest::newRow("same instant in Tokyo") << QByteArray("Asia/Tokyo") << utc(3, 2, 0) << "Mon Mar 03 2025"
                                               << "11:00";
        QTest::newRow("afternoon is 24-hour") << QByteArray("UTC") << utc(5, 13, 7) << "Wed Mar 05 2025"
                                              << "13:07";
    }
    void dayKeys()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QDateTime, when);
        QFETCH(QString, key);
        QFETCH(QString, time);
        // The zone must be set before the helpers run, because they convert the UTC instant to
        // local time when called.
        setTimeZone(tz.constData());
        QCOMPARE(dayString(when), key);
        QCOMPARE(timeString(when), time);
    }

    // Day strings are keys in the saved document, so they must stay English. A localized name
    // would make existing records unfindable after a change of language.
    void dayKeysIgnoreTheUsersLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        qputenv("LANG", "de_DE.UTF-8");
        const QDateTime when(QDate(2025, 10, 5), QTime(18, 30));
        QCOMPARE(dayString(when), QStringLiteral("Sun Oct 05 2025"));
        QCOMPARE(dayString(when.date()), QStringLiteral("Sun Oct 05 2025"));
        QCOMPARE(timeString(when), QStringLiteral("18:30"));
        QCOMPARE(weekdayString(when.date()), QStringLiteral("Sun"));
        QCOMPARE(weekdayString(when.date().addDays(1)), QStringLiteral("Mon"));
    }

    void durations_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        // Fractions are cut, not rounded, so 59.9 is still 59s. Seconds disappear from one minute
        // on, and hours never roll over into days: 90000 seconds is 25h 0m. Infinity and 1e300 are
        // capped at the largest qint64, whose 9223372036854775807 seconds make 2562047788015215
        // hours and 30 minutes; converting such a double to an integer unchecked would be
        // undefined.
        const struct {
            double s;
            const char* t;
        } rows[] = {
            {0, "0s"},
            {0.9, "0s"},
            {-5, "0s"},
            {59, "59s"},
            {59.9, "59s"},
            {60, "1 min"},
            {119, "1 min"},
            {3599, "59 min"},
            {3600, "1h 0m"},
            {5400, "1h 30m"},
            {3660, "1h 1m"},
            {90000, "25h 0m"},
            // Not produced by the program, but must never be undefined behaviour.
            {std::nan(""), "0s"},
            {-inf, "0s"},
            {-1e300, "0s"},
            {inf, "2562047788015215h 30m"},
            {1e300, "2562047788015215h 30m"},
        };
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QString::number(row.s))) << row.s << QString::fromLatin1(row.t);
    }
    void durations()
    {
        QFETCH(double, seconds);
        QTEST(formatDuration(seconds), "text");
    }

    // The rep count alone tells a skipped break from a done one; the time away is the same in
    // both.
    void breakEventDoneOnlyWithReps()
    {
        const BreakEvent skipped{QStringLiteral("09:00"), 1000, 0};
        const BreakEvent done{QStringLiteral("09:00"), 1000, 1};
        QVERIFY(!skipped.done());
        QVERIFY(done.done());
    }

    // Plain signed addition past either limit is undefined behaviour in C++, so the sum has to
    // stop at the limit.
    void sumsSaturate()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QCOMPARE(saturatingAdd(2, 3), 5);
        QCOMPARE(saturatingAdd(max, 1), max);
        QCOMPARE(saturatingAdd(min, -1), min);
    }
};

// This main creates a QCoreApplication, so the tests need no display. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(RecordsTest)
#include "test_records.moc"
