// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When breaks are asked for: the hours and the days as the settings file says them, what a
// moment is (active or resting) and when resting ends, across midnight and a change of clock.

#include "fixture.h"
#include "model/settings/user_settings.h"
#include "model/settings/working_rhythm.h"

#include <QSettings>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

// Makes the optional known to Qt's meta-type system so that it can be a test column. The macro
// specialises a Qt template, so it has to stand outside any namespace, with the type's name in
// full.
Q_DECLARE_METATYPE(std::optional<tarvolin::ActiveHours>)

class WorkingRhythmTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setTimeZone("Europe/Berlin"); }
    // Runs before each test function and each data row, so hours or workdays saved by one test
    // cannot reach the next. The test of the defaults depends on this empty file.
    void init() { QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME)).clear(); }

    void hoursAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<ActiveHours>>("hours");
        // A start later than the end is a window across midnight, not an error, and equal ends at
        // 00:00 are the default whole day, not an empty window. Text that cannot be read gives
        // nullopt; falling back to a default is left to `fromSettings`.
        QTest::newRow("ordinary") << "08:00-18:00" << std::optional(ActiveHours{{8, 0}, {18, 0}});
        QTest::newRow("across midnight") << "22:00-06:00" << std::optional(ActiveHours{{22, 0}, {6, 0}});
        QTest::newRow("one digit, blanks") << " 8:30 - 17:45 " << std::optional(ActiveHours{{8, 30}, {17, 45}});
        QTest::newRow("the whole day") << "00:00-00:00" << std::optional(ActiveHours{});
        QTest::newRow("empty") << "" << std::optional<ActiveHours>();
        QTest::newRow("hours only") << "8-18" << std::optional<ActiveHours>();
        QTest::newRow("no such time") << "08:00-25:00" << std::optional<ActiveHours>();
        QTest::newRow("one end") << "08:00" << std::optional<ActiveHours>();
    }
    void hoursAsWritten()
    {
        QFETCH(QString, text);
        QTEST(parseActiveHours(text), "hours");
    }

    void workdaysAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("days");  // -1: not read
        // Bit n stands for day n of Qt's week, Monday being 1: Monday to Friday set bits 1 to 5,
        // and "Mon WED" sets bits 1 and 3. One unknown word refuses the whole text, and an empty
        // text is refused too instead of meaning a week without workdays.
        QTest::newRow("the working week") << "mon tue wed thu fri" << 0b00111110;
        QTest::newRow("each day, any order") << "sun sat fri thu wed tue mon" << int(EVERY_DAY);
        QTest::newRow("in capitals") << "Mon WED" << 0b00001010;
        QTest::newRow("none set") << "" << -1;
        QTest::newRow("a word it does not know") << "mon funday" << -1;
    }
    void workdaysAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(int, days);
        const std::optional<Weekdays> read = parseWorkdays(text);
        QCOMPARE(read ? int(*read) : -1, days);
        // The set is compared and not the text, because order and capitals need not survive the
        // round trip.
        if (read)
            QCOMPARE(parseWorkdays(workdaysText(*read)), read);
    }

    // Monday to Friday, with a window; Tuesday 4 March 2025 is a Tuesday.
    void activeOrResting_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QDateTime>("again");  // invalid: active now
        const QString office = QStringLiteral("08:00-18:00");
        const QString night = QStringLiteral("22:00-06:00");
        // The window includes its start and excludes its end: 08:00 is active, 18:00 already rests
        // until the next workday's 08:00.
        QTest::newRow("in the window") << office << local(2025, 3, 4, 12, 0) << true << QDateTime();
        QTest::newRow("its first minute") << office << local(2025, 3, 4, 8, 0) << true << QDateTime();
        QTest::newRow("just before it") << office << local(2025, 3, 4, 7, 59) << false << local(2025, 3, 4, 8, 0);
        QTest::newRow("at its end") << office << local(2025, 3, 4, 18, 0) << false << local(2025, 3, 5, 8, 0);
        QTest::newRow("Friday evening: Monday")
            << office << local(2025, 3, 7, 19, 0) << false << local(2025, 3, 10, 8, 0);
        QTest::newRow("Saturday noon") << office << local(2025, 3, 8, 12, 0) << false << local(2025, 3, 10, 8, 0);
        // Without hours the window is the whole day, so the rest lasts until midnight, when Monday
        // begins.
        QTest::newRow("all day on a Sunday") << "" << local(2025, 3, 9, 12, 0) << false << local(2025, 3, 10, 0, 0);
        QTest::newRow("all day on a Monday") << "" << local(2025, 3, 10, 0, 0) << true << QDateTime();
        QTest::newRow("night, its evening") << night << local(2025, 3, 4, 23, 0) << true << QDateTime();
        QTest::newRow("night, its morning") << night << local(2025, 3, 5, 5, 59) << true << QDateTime();
        // A window across midnight belongs to the day it starts on. Saturday 02:00 is still
        // Friday's night and active; Monday 02:00 belongs to Sunday's, which is no workday, so it
        // rests until Monday 22:00.
        QTest::newRow("night, Saturday morning is Friday's") << night << local(2025, 3, 8, 2, 0) << true << QDateTime();
        QTest::newRow("night, Monday morning is Sunday's")
            << night << local(2025, 3, 10, 2, 0) << false << local(2025, 3, 10, 22, 0);
        QTest::newRow("night, the afternoon") << night << local(2025, 3, 4, 15, 0) << false << local(2025, 3, 4, 22, 0);
        // Berlin's clocks go forward at 02:00 on Sunday 30 March: Monday starts as usual.
        QTest::newRow("over the change of clock")
            << office << local(2025, 3, 29, 12, 0) << false << local(2025, 3, 31, 8, 0);
    }
    void activeOrResting()
    {
        QFETCH(QString, hours);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, again);
        WorkingRhythm rhythm;
        // Empty hours keep the default whole day. They must not go through `parseActiveHours`,
        // which gives nullopt for them, and dereferencing that is undefined.
        if (!hours.isEmpty())
            rhythm.hours = *parseActiveHours(hours);
        rhythm.workdays = *parseWorkdays(QStringLiteral("mon tue wed thu fri"));
        QTEST(rhythm.isActive(now), "active");
        // The end of the rest has to be a local date and time, not a number of hours added on:
        // from Saturday 29 March 12:00 to Monday 08:00 only 43 hours pass, though the clock shows
        // 44. An active moment gives nullopt, which becomes the invalid QDateTime of the table.
        const std::optional<QDateTime> next = rhythm.activeAgain(now);
        QCOMPARE(next.value_or(QDateTime()), again);
    }

    void everyDayAllDayByDefault()
    {
        const WorkingRhythm rhythm = WorkingRhythm::fromSettings();
        QVERIFY(rhythm.isAlways());
        QVERIFY(!rhythm.restDaysKeepStreak);
        // 3 March 2025 is a Monday, so this goes through to Sunday the 9th, at 03:00, which
        // ordinary office hours would leave out.
        for (int day = 1; day <= 7; ++day)
            QVERIFY(rhythm.isActive(QDateTime(QDate(2025, 3, 2 + day), QTime(3, 0))));
        // A Saturday is no rest day while each day is a workday and the switch is off.
        QVERIFY(!rhythm.isRestDay(QDate(2025, 3, 8)));
    }

    // What the file says, read back; a value it cannot read counts as its default and is said
    // once, however often it is read.
    void theSettingsFile()
    {
        WorkingRhythm saved;
        saved.hours = ActiveHours{{8, 0}, {18, 0}};
        saved.workdays = *parseWorkdays(QStringLiteral("mon tue wed thu fri"));
        saved.restDaysKeepStreak = true;
        saved.save();
        QCOMPARE(UserSettings::text(UserSettings::WORKDAYS), QStringLiteral("mon tue wed thu fri"));
        QCOMPARE(WorkingRhythm::fromSettings(), saved);

        // Only the hours are spoilt, to show that each key falls back on its own: they become the
        // whole day while the saved workdays stay.
        UserSettings::setText(UserSettings::ACTIVE_HOURS, QStringLiteral("eight to six"));
        // Has to come before the read that warns. The test fails if no message matches, so this
        // also checks that the warning names the key and the bad value.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("activeHours=eight to six cannot be read")));
        WorkingRhythm read = WorkingRhythm::fromSettings();
        QVERIFY(read.hours.isAllDay());
        QCOMPARE(read.workdays, saved.workdays);
        read = WorkingRhythm::fromSettings();  // said once
        QVERIFY(read.hours.isAllDay());
    }
};

// A QCoreApplication is enough, as no window is opened. The .moc file has to be included after the
// class, because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(WorkingRhythmTest)
#include "test_working_rhythm.moc"
