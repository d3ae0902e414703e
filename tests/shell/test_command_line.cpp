// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as a shell user meets it: what each option asks for, the usage errors, help
// and version, and today's figures read from a prepared data.json, which they leave as it was.

#include "model/fixture.h"
#include "model/settings/user_settings.h"
#include "shell/command_line/command_line.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

using Mode = CommandLine::Mode;

// Every entry gets the same time and the same second value, so two of them differ only in reps and
// exercise. The export test relies on it: entries built here count there as a single break.
LogEntry set(qint64 reps, const char* ex)
{
    return LogEntry{QStringLiteral("09:00"), 60000, reps, QString::fromLatin1(ex)};
}

// Today's document: 35 of 100 reps, squats next.
AppData today(const QDateTime& now)
{
    // Only the goal, the next index and the log are replaced; the rest stays as defaultDocument
    // made it for the given day. The log adds up to 15 + 20 = 35, the figure behind each "35/100"
    // expected below, so a change here moves many expectations.
    AppData data = defaultDocument(now);
    data.goal = 100;
    data.next = 3;
    data.log = {set(15, "pressups"), set(20, "squats")};
    return data;
}

}  // namespace

// The test tables keep their cells as Qt meta types, which is why the enum is declared as one. The
// macro specialises a Qt template, so it has to stand outside the anonymous namespace above.
Q_DECLARE_METATYPE(tarvolin::CommandLine::Mode)

class CommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots. The local times and the "+01:00" offset
    // expected below hold only in this zone, whatever the machine is set to.
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    // Each row gives its cells in the order of the columns, with the type the column declares; a
    // plain string literal is stored as a QString. The column names must match those used in
    // QFETCH and QTEST, as Qt looks them up by name when the test runs.
    void whatEachCommandLineAsksFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("json");
        QTest::newRow("nothing") << QStringList{} << Mode::Run << "" << false;
        QTest::newRow("log-now") << QStringList{"--log-now"} << Mode::Run << "log-now" << false;
        QTest::newRow("pause") << QStringList{"--pause"} << Mode::Run << "pause" << false;
        QTest::newRow("resume") << QStringList{"--resume"} << Mode::Run << "resume" << false;
        QTest::newRow("show") << QStringList{"--show"} << Mode::Run << "show" << false;
        QTest::newRow("status") << QStringList{"--status"} << Mode::Status << "" << false;
        // JSON is a modifier of the status mode and not a mode itself, so the two options give the
        // same result in either order.
        QTest::newRow("status as JSON") << QStringList{"--status", "--json"} << Mode::Status << "" << true;
        QTest::newRow("JSON first") << QStringList{"--json", "--status"} << Mode::Status << "" << true;
        QTest::newRow("help") << QStringList{"--help"} << Mode::Help << "" << false;
        QTest::newRow("h") << QStringList{"-h"} << Mode::Help << "" << false;
        QTest::newRow("version") << QStringList{"--version"} << Mode::Version << "" << false;
        QTest::newRow("v") << QStringList{"-v"} << Mode::Version << "" << false;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Mode::Error << "" << false;
        QTest::newRow("unknown short option") << QStringList{"-x"} << Mode::Error << "" << false;
        // The word without its dashes is a positional argument, and none is accepted. The next row
        // is the opposite case: a known option that takes no value is given one.
        QTest::newRow("an argument") << QStringList{"pause"} << Mode::Error << "" << false;
        QTest::newRow("a value") << QStringList{"--pause=now"} << Mode::Error << "" << false;
        QTest::newRow("two actions") << QStringList{"--pause", "--resume"} << Mode::Error << "" << false;
        QTest::newRow("action and status") << QStringList{"--log-now", "--status"} << Mode::Error << "" << false;
        QTest::newRow("JSON alone") << QStringList{"--json"} << Mode::Error << "" << false;
        QTest::newRow("JSON with an action") << QStringList{"--show", "--json"} << Mode::Error << "" << false;
        // An option's value may follow as the next argument or after an equals sign; these two
        // rows cover one form each.
        QTest::newRow("pause for") << QStringList{"--pause-for", "1h30m"} << Mode::Run << "pause-for" << false;
        QTest::newRow("pause until") << QStringList{"--pause-until=tomorrow"} << Mode::Run << "pause-until" << false;
        QTest::newRow("a duration it cannot read") << QStringList{"--pause-for", "2d"} << Mode::Error << "" << false;
        QTest::newRow("a time it cannot read") << QStringList{"--pause-until", "25:00"} << Mode::Error << "" << false;
        // A timed pause counts as an action like the plain one, so two of them exclude each other
        // just as pausing and resuming do.
        QTest::newRow("two pauses") << QStringList{"--pause", "--pause-for", "1h"} << Mode::Error << "" << false;
        // Qt's own options are not read: the command line is read before the application exists.
        QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen"} << Mode::Error << "" << false;
    }
    // For the timed pauses the expected parameter is worked out from the row itself. Joining with
    // "=" brings both forms to one: "--pause-for", "1h30m" becomes "--pause-for=1h30m", and the
    // part after the first "=" is "1h30m". The plain "pause" lacks the trailing dash and skips
    // that check, as do the error rows, whose action is empty.
    void whatEachCommandLineAsksFor()
    {
        QFETCH(QStringList, arguments);
        // The first element stands for the program's own path and is not read as an argument, so
        // it has to be put in front of the row's options.
        const CommandLine command = parseCommandLine(QStringList{"/usr/bin/tarvolin"} + arguments);
        QTEST(command.mode, "mode");
        QTEST(command.action, "action");
        QTEST(command.json, "json");
        // What the timed pauses hand over is the text as given.
        if (command.action.startsWith(QLatin1String("pause-")))
            QCOMPARE(command.parameter, arguments.join(QLatin1Char('=')).section(QLatin1Char('='), 1));
    }

    // A timed pause in the figures: until when while it runs, and over once its end has passed,
    // as the app finds when it next looks.
    void aTimedPauseInTheFigures()
    {
        Fixture f;
        AppData paused = today(f.clockNow);
        paused.paused = true;
        f.writeData(paused);
        // The last argument is the end of the pause and the one before it the held reason, absent
        // here. Going straight to the reply's output is possible because a status request is
        // answered without the application. The output is returned by value, so it outlives the
        // temporary reply.
        const auto status = [&](bool json, const QDateTime& end) {
            return replyWithoutApp(parseCommandLine(json ? QStringList{"tarvolin", "--status", "--json"}
                                                         : QStringList{"tarvolin", "--status"}),
                                   f.dir.path(), f.clockNow, std::nullopt, end)
                ->out;
        };
        // The fixture's clock stands at 09:30, so 3600 seconds later is the 10:30 expected in both
        // the line and the JSON.
        const QDateTime later = f.clockNow.addSecs(3600);
        QCOMPARE(status(false, later), QByteArray("paused until 10:30\n"));
        const QJsonObject json = QJsonDocument::fromJson(status(true, later)).object();
        QCOMPARE(json.value("pausedUntil").toString(), QStringLiteral("2025-03-04T10:30:00+01:00"));
        QCOMPARE(json.value("class").toString(), QStringLiteral("paused"));
        // The boundary case: an end equal to the present moment already counts as passed. The
        // figures go back to the ordinary line although the document on disk still has its paused
        // flag set.
        QCOMPARE(status(false, f.clockNow), QByteArray("35/100 reps · next up: Squats\n"));
        QVERIFY(!QJsonDocument::fromJson(status(true, f.clockNow)).object().value("paused").toBool());
        // With an invalid end time the key has to be there and hold null. A key left out would
        // give an undefined value, for which isNull() is false.
        QVERIFY(QJsonDocument::fromJson(status(true, QDateTime())).object().value("pausedUntil").isNull());
    }

    // Outside the active hours the figures say resting, and until when; the streak passes over
    // the weekend where the user says rest days keep it.
    void restingAndTheStreakInTheFigures_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("restDaysKeepStreak");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("resting");
        QTest::addColumn<qint64>("streak");
        // The clock reads 09:30, which lies within 08:00-18:00. The streak is written as 4ll
        // because the cell's type must be exactly the column's qint64; a plain 4 would be an int.
        QTest::newRow("inside the hours")
            << "08:00-18:00" << true << QByteArray("35/100 reps · next up: Squats\n") << false << 4ll;
        QTest::newRow("before them") << "10:00-18:00" << true << QByteArray("resting until 10:00\n") << true << 4ll;
        // At 09:30 today's hours are over, so the next start is tomorrow's and the line names the
        // weekday. In the row before, the start is still to come today and the time stands alone.
        // With rest days not keeping the streak, the empty Sunday ends it after Monday, which
        // leaves 1.
        QTest::newRow("after them") << "06:00-09:00" << false << QByteArray("resting until Wed 06:00\n") << true << 1ll;
    }
    void restingAndTheStreakInTheFigures()
    {
        QFETCH(QString, hours);
        QFETCH(bool, restDaysKeepStreak);
        Fixture f;  // Tuesday 4 March 2025, 09:30
        AppData data = today(f.clockNow);
        // Met on Monday and on the Thursday and Friday before; the weekend between has no record.
        for (const int back : {1, 4, 5})
            data.days.insert(dayString(f.clockNow.date().addDays(-back)), DaySummary{100, 100, 1, 0, {}});
        // The Wednesday before, 26 February, is the fourth day met. Monday, Friday, Thursday and
        // Wednesday make the streak of 4 when the weekend is passed over. Today, at 35 of 100,
        // neither adds to it nor breaks it.
        data.days.insert(dayString(f.clockNow.date().addDays(-6)), DaySummary{100, 100, 1, 0, {}});
        f.writeData(data);
        // The settings must be in place before the figures are asked for. The workdays leave out
        // Saturday and Sunday, which makes the two days without a record rest days.
        UserSettings::setText(UserSettings::ACTIVE_HOURS, hours);
        UserSettings::setText(UserSettings::WORKDAYS, QStringLiteral("mon tue wed thu fri"));
        UserSettings::setFlag(UserSettings::REST_DAYS_KEEP_STREAK, restDaysKeepStreak);
        const auto status = [&](bool json) {
            return replyWithoutApp(parseCommandLine(json ? QStringList{"tarvolin", "--status", "--json"}
                                                         : QStringList{"tarvolin", "--status"}),
                                   f.dir.path(), f.clockNow, std::nullopt, std::nullopt)
                ->out;
        };
        QTEST(status(false), "line");
        const QJsonObject json = QJsonDocument::fromJson(status(true)).object();
        QTEST(json.value("resting").toBool(), "resting");
        // QTEST compares with the column named in its second argument, and the value must have
        // that column's type, hence the cast to qint64.
        QTEST(qint64(json.value("streak").toInteger()), "streak");
        // The settings are reached through static calls and not through this test's fixture, so
        // they are put back here. The figures tested further down expect 09:30 to be an ordinary
        // active time.
        for (const auto& key : {UserSettings::ACTIVE_HOURS, UserSettings::WORKDAYS})
            UserSettings::setText(key, QString());
        UserSettings::setFlag(UserSettings::REST_DAYS_KEEP_STREAK, false);
    }

    // In the error rows the last two cells are only fillers: every row must fill each column, but
    // the test looks at them for exports alone.
    void exportOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("json");
        QTest::newRow("history as CSV") << QStringList{"--export", "csv"} << Mode::Export << false << false;
        QTest::newRow("history as JSON") << QStringList{"--export=json"} << Mode::Export << false << true;
        QTest::newRow("log as JSON") << QStringList{"--export-log", "json"} << Mode::Export << true << true;
        QTest::newRow("another format") << QStringList{"--export", "xlsx"} << Mode::Error << false << false;
        QTest::newRow("no format") << QStringList{"--export"} << Mode::Error << false << false;
        QTest::newRow("with status") << QStringList{"--export", "csv", "--status"} << Mode::Error << false << false;
        // The two exports exclude each other even when both ask for the same format.
        QTest::newRow("both") << QStringList{"--export", "csv", "--export-log", "csv"} << Mode::Error << false << false;
        QTest::newRow("with an action") << QStringList{"--pause", "--export-log", "csv"} << Mode::Error << false
                                        << false;
    }
    void exportOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Mode, mode);
        QFETCH(bool, json);
        const CommandLine command = parseCommandLine(QStringList{"tarvolin"} + arguments);
        QCOMPARE(command.mode, mode);
        if (mode == Mode::Export) {
            // The column "log" needs no QFETCH, since QTEST looks it up itself. The mode and the
            // JSON flag are fetched because the branch and the choice of format need them as
            // variables.
            QTEST(command.log, "log");
            QCOMPARE(command.format, json ? ExportFormat::Json : ExportFormat::Csv);
        }
    }

    // Read as --status reads, leaving the file as it was; no file, or one that cannot be read,
    // exports nothing and says why.
    void exportsFromTheFile()
    {
        Fixture f;
        // The result is dereferenced unchecked, which requires that each call here gets a reply
        // without the application. Exports do, whether they succeed or fail.
        const auto run = [&](const QStringList& arguments) {
            return *replyWithoutApp(parseCommandLine(QStringList{"tarvolin"} + arguments), f.dir.path(), f.clockNow);
        };
        // Nothing has been written to the fixture's directory yet, so this is the case without a
        // file. It has to be asked before writeData below.
        const Reply missing = run({"--export", "csv"});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY(missing.out.isEmpty());
        QVERIFY2(missing.err.startsWith("tarvolin: cannot read ") && missing.err.contains("data.json"), missing.err);

        f.writeData(today(f.clockNow));
        // Taken after the document is written and before the first export, so that the comparison
        // below covers both exports.
        const QByteArray before = f.fileBytes();
        const Reply history = run({"--export", "csv"});
        QCOMPARE(history.exitCode, 0);
        QVERIFY(history.err.isEmpty());
        // The lines end in CRLF. Only the exercises with reps in the log have a column here:
        // Pull-ups, though part of the default document, has none.
        QVERIFY2(history.out.startsWith("date,reps,goal,percent,breaks,skips,Press-ups,Squats\r\n"), history.out);
        // The cells are 35 reps, goal 100, 35 percent, one break, no skips, then 15 press-ups and
        // 20 squats. The match starts at the comma after the date, so the date itself is not
        // checked.
        QVERIFY(history.out.endsWith(",35,100,35,1,0,15,20\r\n"));  // one break: the same time and absence
        const Reply log = run({"--export-log", "json"});
        QCOMPARE(log.exitCode, 0);
        // The log export keeps both entries apart, where the history above counts them as one
        // break.
        QCOMPARE(QJsonDocument::fromJson(log.out).array().size(), 2);
        QCOMPARE(f.fileBytes(), before);

        QFile file(QDir(f.dir.path()).filePath(QStringLiteral("data.json")));
        // Truncating drops the valid document first, so that the unfinished object written next is
        // all the file holds. Closing it flushes those bytes before the export reads them.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"goal\": 1");
        file.close();
        const Reply corrupt = run({"--export", "json"});
        QCOMPARE(corrupt.exitCode, 1);
        QVERIFY(corrupt.out.isEmpty());
        QVERIFY2(corrupt.err.contains("not a Tarvolin document"), corrupt.err);
    }

    // The column "says" holds only the beginning of the message, after the "tarvolin: " prefix.
    // That lets the row for two actions stop at the first option the message lists.
    void aUsageErrorIsOneLineAndExitsWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "unknown option 'bogus'";
        // Several unknown options are gathered into one message with the plural wording, so the
        // error stays on one line.
        QTest::newRow("unknown options") << QStringList{"--bogus", "--other"} << "unknown options: bogus, other";
        QTest::newRow("an argument") << QStringList{"now"} << "unexpected argument 'now'";
        QTest::newRow("two actions") << QStringList{"--pause", "--show"} << "one of --log-now";
        QTest::newRow("JSON alone") << QStringList{"--json"} << "--json goes with --status";
        // Zero minutes lies just below the smallest duration accepted, 1m.
        QTest::newRow("a duration") << QStringList{"--pause-for", "0m"}
                                    << "--pause-for takes a duration from 1m to 24h";
        QTest::newRow("a time") << QStringList{"--pause-until", "noon"} << "--pause-until takes a time of day as HH:MM";
        QTest::newRow("an export format")
            << QStringList{"--export-log", "ods"} << "--export-log takes csv or json, not 'ods'";
    }
    void aUsageErrorIsOneLineAndExitsWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        // The directory is empty and the time invalid on purpose: a usage error has to be answered
        // without needing either.
        const std::optional<Reply> reply =
            replyWithoutApp(parseCommandLine(QStringList{"tarvolin"} + arguments), QString(), QDateTime());
        QVERIFY(reply);
        QCOMPARE(reply->exitCode, 2);
        QVERIFY(reply->out.isEmpty());
        QVERIFY2(reply->err.startsWith("tarvolin: " + says.toUtf8()), reply->err.constData());
        QVERIFY(reply->err.endsWith("(see tarvolin --help)\n"));
        // Together with the ending checked above, a single newline means that the whole message is
        // one line.
        QCOMPARE(reply->err.count('\n'), 1);
    }

    void helpAndVersion()
    {
        // The program is called by a relative path here, yet the usage line below has to show the
        // bare name, so the help text must not repeat the path it was started with.
        const std::optional<Reply> help = replyWithoutApp(parseCommandLine({"./build/tarvolin", "--help"}), {}, {});
        QVERIFY(help);
        QCOMPARE(help->exitCode, 0);
        QVERIFY(help->err.isEmpty());
        QVERIFY2(help->out.startsWith("Usage: tarvolin [options]\n"), help->out.constData());
        // Options that take a value are looked for together with their placeholder, so the help
        // has to name the kind of value as well.
        for (const char* option :
             {"--log-now", "--pause", "--resume", "--show", "--status", "--json", "--version", "--export <csv|json>",
              "--export-log <csv|json>", "--pause-for <duration>", "--pause-until <time>"})
            QVERIFY2(help->out.contains(option), option);
        // Nothing the program would not read.
        QVERIFY(!help->out.contains("--help-all"));

        const std::optional<Reply> version = replyWithoutApp(parseCommandLine({"tarvolin", "--version"}), {}, {});
        QVERIFY(version);
        QCOMPARE(version->exitCode, 0);
        QCOMPARE(version->out, QByteArray("tarvolin " TARVOLIN_VERSION "\n"));
    }

    void runningIsLeftToTheApplication()
    {
        // An empty result is the sign that the application itself has to act; the caller must test
        // for it before using the reply.
        QVERIFY(!replyWithoutApp(parseCommandLine({"tarvolin", "--pause"}), {}, {}));
    }

    void todaysFigures_data()
    {
        // Data functions have no fixture, so the moment is spelled out. It has to fall on the same
        // day as the fixture's clock, or the documents below would count as an earlier day's and
        // show no reps.
        const QDateTime now = local(2025, 3, 4, 9, 30);
        // An empty optional stands for a directory without a data file.
        QTest::addColumn<std::optional<AppData>>("document");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("next");

        QTest::newRow("today") << std::optional(today(now)) << "35/100 reps · next up: Squats"
                               << "active" << 35 << "Squats";
        // Pausing changes the line and the state only; the percentage and the next exercise are
        // still reported in the JSON.
        AppData paused = today(now);
        paused.paused = true;
        QTest::newRow("paused") << std::optional(paused) << "paused"
                                << "paused" << 35 << "Squats";
        // The reps come to 15 + 20 + 70 = 105 of 100, and the percentage is not capped at 100.
        // Appending to the log leaves the next index alone, so Squats stays next.
        AppData done = today(now);
        done.log.append(set(70, "pullups"));
        QTest::newRow("goal met") << std::optional(done) << "105/100 reps · next up: Squats"
                                  << "done" << 105 << "Squats";
        // The app has not been opened since yesterday: its log is not today's.
        AppData yesterday = today(now.addDays(-1));
        // Only the reps start again at 0. The goal of 100 and the next exercise carry over from
        // the earlier day.
        QTest::newRow("an earlier day") << std::optional(yesterday) << "0/100 reps · next up: Squats"
                                        << "active" << 0 << "Squats";
        // With the built-in ones hidden, the order lists two exercises and an index of 6 lies
        // beyond them; the first in the order is then named. The quotes in the name also have to
        // survive the trip through JSON.
        AppData custom = today(now);
        custom.custom = {Exercise{QStringLiteral("custom-0a1b2c3d"), QStringLiteral("Burpees \"fast\"")}};
        custom.order = {QStringLiteral("custom-0a1b2c3d"), QStringLiteral("squats")};
        custom.hidden = {QStringLiteral("pullups"), QStringLiteral("pressups"), QStringLiteral("dips")};
        custom.next = 6;
        QTest::newRow("own exercise, next out of range")
            << std::optional(custom) << "35/100 reps · next up: Burpees \"fast\""
            << "active" << 35 << "Burpees \"fast\"";
        // In the line for people the newline and the escape character each become a space, which
        // gives the two spaces before "[2Jnow". The JSON field "next" keeps the name as stored,
        // and the output is still one line because JSON escapes both characters.
        AppData hostile = today(now);
        hostile.custom = {Exercise{QStringLiteral("custom-0a1b2c3d"), QStringLiteral("Dips\n\x1b[2Jnow")}};
        hostile.order = {QStringLiteral("custom-0a1b2c3d")};
        hostile.next = 0;
        QTest::newRow("control characters in a name") << std::optional(hostile) << "35/100 reps · next up: Dips  [2Jnow"
                                                      << "active" << 35 << "Dips\n\x1b[2Jnow";
        // Without a file the figures come from the defaults, a goal of 150 and Pull-ups first, and
        // asking for them must not create one.
        QTest::newRow("no file yet") << std::optional<AppData>() << "0/150 reps · next up: Pull-ups"
                                     << "active" << 0 << "Pull-ups";
    }
    // Each document is read three times, as text, as JSON and with a held reason. The file and the
    // directory are compared only after the last reading, so a write by any of the three would
    // show.
    void todaysFigures()
    {
        QFETCH(std::optional<AppData>, document);
        QFETCH(QString, line);
        Fixture f;
        if (document)
            f.writeData(*document);
        const QByteArray before = f.fileBytes();

        const std::optional<Reply> text =
            replyWithoutApp(parseCommandLine({"tarvolin", "--status"}), f.dir.path(), f.clockNow);
        QVERIFY(text);
        QCOMPARE(text->exitCode, 0);
        QCOMPARE(QString::fromUtf8(text->out), line + QLatin1Char('\n'));

        const std::optional<Reply> json =
            replyWithoutApp(parseCommandLine({"tarvolin", "--status", "--json"}), f.dir.path(), f.clockNow);
        QVERIFY(json);
        QCOMPARE(json->exitCode, 0);
        QVERIFY(json->out.endsWith("}\n"));
        QCOMPARE(json->out.count('\n'), 1);
        const QJsonObject object = QJsonDocument::fromJson(json->out).object();
        // The JSON carries the same line as the plain output, without its final newline, so the
        // two forms cannot drift apart.
        QCOMPARE(object.value("text").toString(), line);
        QTEST(object.value("class").toString(), "state");
        QTEST(object.value("percentage").toInt(), "percent");
        QTEST(object.value("next").toString(), "next");
        QCOMPARE(object.value("paused").toBool(), line == QLatin1String("paused"));
        QCOMPARE(object.value("goal").toInt(), document ? 100 : 150);
        // Nothing held without a running copy that says so; its word when it does.
        QVERIFY(object.contains("held") && object.value("held").isNull());
        // The optional fourth argument is the held reason, which is passed on word for word in the
        // JSON.
        const std::optional<Reply> held = replyWithoutApp(parseCommandLine({"tarvolin", "--status", "--json"}),
                                                          f.dir.path(), f.clockNow, QStringLiteral("call"));
        QCOMPARE(QJsonDocument::fromJson(held->out).object().value("held").toString(), QStringLiteral("call"));

        // Read only: the day is not rolled on disk, nothing is created or set aside.
        QCOMPARE(f.fileBytes(), before);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 document ? QStringList{"data.json"} : QStringList{});
    }

    // One row is broken JSON, the other well-formed JSON whose root is an array and not an object.
    // Both get the same message.
    void anUnreadableFileIsSaidAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("truncated") << QByteArray("{\"goal\": 120, \"log\": [") << "not a Tarvolin document";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "not a Tarvolin document";
    }
    void anUnreadableFileIsSaidAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        Fixture f;
        f.writeFile(bytes);
        const std::optional<Reply> reply =
            replyWithoutApp(parseCommandLine({"tarvolin", "--status"}), f.dir.path(), f.clockNow);
        QVERIFY(reply);
        QCOMPARE(reply->exitCode, 1);
        QVERIFY(reply->out.isEmpty());
        // The whole message is compared, with the file's full path in it, so any change of wording
        // has to be made here too.
        QCOMPARE(QString::fromUtf8(reply->err), QStringLiteral("tarvolin: cannot read %1: %2\n").arg(f.path(), says));
        // The app keeps such a file aside when it starts; the figures only look.
        QCOMPARE(f.fileBytes(), bytes);
        // The listing would reveal a copy or a renamed file beside the original, which comparing
        // the bytes alone would miss.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"data.json"});
    }
};

// The main function made here creates a QCoreApplication, so the tests run without a display. The
// generated moc file is included after it because the test class, with its Q_OBJECT, is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
