// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/command_line/command_line.h"

#include "shell/breaks/timed_pause.h"
#include "shell/command_line/status_report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace tarvolin {

namespace {

// Turns the program's arguments into a CommandLine, and turns a CommandLine that needs no
// application into printed text and an exit code. parseCommandLine() fills a Parser, refuses
// options that do not go together, and leaves option values to small helpers that check them.
// Whatever is wrong comes back through failed() as Mode::Error, so nothing here prints or exits by
// itself. replyWithoutApp() then takes the CommandLine, reads data.json for the status and export
// modes, and gives nothing for Mode::Run, whose action and parameter are for the application to
// act on.
constexpr QLatin1String ACTIONS[] = {ACTION_LOG_NOW, ACTION_PAUSE, ACTION_RESUME, ACTION_SHOW};

// The texts are asked for when a parser is made, so they are in the language of the translators
// installed by then.
struct Parser {
    // The options below are members so that parseCommandLine() can ask isSet() and value() with
    // the same objects that were registered.
    QCommandLineParser parser;
    // Not Qt's own help and version options: its help would offer Qt's options, which are not read.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("tarvolin::CommandLine", "Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("tarvolin::CommandLine", "Show the version and exit.")};
    QCommandLineOption status{
        QStringLiteral("status"),
        QCoreApplication::translate("tarvolin::CommandLine",
                                    "Print today's figures on one line and exit (read from data.json).")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("tarvolin::CommandLine", "With --status: print them as a JSON object.")};
    // The last argument names the value, and that name is what makes the option take one: without
    // it "30m" would be left over as a positional argument and refused.
    QCommandLineOption pauseFor{QString(ACTION_PAUSE_FOR),
                                QCoreApplication::translate("tarvolin::CommandLine",
                                                            "Pause reminders for a while: 30m, 1h, 1h30m (up to 24h)."),
                                QStringLiteral("duration")};
    QCommandLineOption pauseUntil{
        QString(ACTION_PAUSE_UNTIL),
        QCoreApplication::translate("tarvolin::CommandLine",
                                    "Pause reminders until a time of day (HH:MM), or tomorrow."),
        QStringLiteral("time")};
    QCommandLineOption syncFolder{
        QString(ACTION_SYNC_FOLDER),
        QCoreApplication::translate("tarvolin::CommandLine",
                                    "Share the day with your other computers through a folder a sync service keeps "
                                    "alike, or stop: off."),
        QStringLiteral("folder|off")};
    QCommandLineOption exportHistory{
        QStringLiteral("export"),
        QCoreApplication::translate("tarvolin::CommandLine",
                                    "Write every day's figures as CSV or JSON and exit (read from data.json)."),
        QStringLiteral("csv|json")};
    QCommandLineOption exportLog{
        QStringLiteral("export-log"),
        QCoreApplication::translate("tarvolin::CommandLine", "Write today's log as CSV or JSON and exit."),
        QStringLiteral("csv|json")};

    // Members are initialised before this body runs, so the options are complete when they are
    // copied into the parser. An option that is not added here is unknown to parse().
    Parser()
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "tarvolin::CommandLine",
            "Exercise breaks when you come back to your desk.\n\n"
            "Without options it starts Tarvolin, or brings the running copy's window forward.\n"
            "--log-now, --pause, --resume and --show ask the running copy, starting it\n"
            "first if none runs."));
        // The options written out in place have no member: parseCommandLine() finds them by name
        // through ACTIONS, so a new one of this kind has to be added there too or it is accepted
        // and then ignored.
        parser.addOptions({
            help,
            version,
            {QString(ACTION_LOG_NOW),
             QCoreApplication::translate("tarvolin::CommandLine", "Ask for a set of the next exercise now.")},
            {QString(ACTION_PAUSE), QCoreApplication::translate("tarvolin::CommandLine", "Pause reminders.")},
            pauseFor,
            pauseUntil,
            {QString(ACTION_RESUME), QCoreApplication::translate("tarvolin::CommandLine", "Resume reminders.")},
            {QString(ACTION_SHOW), QCoreApplication::translate("tarvolin::CommandLine", "Show the main window.")},
            syncFolder,
            status,
            json,
            exportHistory,
            exportLog,
        });
    }
    QString helpText() const
    {
        // The program as the user types it, whatever path started it.
        QString text = parser.helpText();
        // Only the first line, up to but not including the newline, is swapped; Qt builds it from
        // the path the program was started with.
        return text.replace(0, text.indexOf(QLatin1Char('\n')),
                            QCoreApplication::translate("tarvolin::CommandLine", "Usage: tarvolin [options]"));
    }
};

// Makes the one shape of usage error. "Unknown option 'x'." becomes "unknown option 'x'", which
// replyWithoutApp() prints as "tarvolin: unknown option 'x' (see tarvolin --help)".
CommandLine failed(QString why)
{
    // Qt words its own as sentences ("Unknown option 'x'."); ours go on after a colon.
    why.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    // An empty text has no first character to change.
    if (!why.isEmpty())
        why[0] = why.at(0).toLower();
    // The four values fill mode, action, json and message by position, in the order CommandLine
    // declares them; the members after those keep their defaults. A member put in before `message`
    // would shift them.
    return CommandLine{CommandLine::Mode::Error, QString(), false, why};
}

// CSV is the default of CommandLine::format, so "csv" needs no assignment and only has to get past
// the refusal. The comparison is exact: "JSON" is refused. Both arguments go into one arg() call,
// so a "%1" typed as the format is not taken for a place marker.
CommandLine exportCommand(const QString& format, bool log)
{
    CommandLine command{CommandLine::Mode::Export, QString(), false, QString()};
    command.log = log;
    if (format == QLatin1String("json"))
        command.format = ExportFormat::Json;
    else if (format != QLatin1String("csv"))
        return failed(QCoreApplication::translate("tarvolin::CommandLine", "%1 takes csv or json, not '%2'")
                          .arg(log ? QStringLiteral("--export-log") : QStringLiteral("--export"), format));
    return command;
}

// The running copy works out the end itself, from its own clock: what goes over is the text.
CommandLine timedPauseCommand(bool forDuration, const QString& text)
{
    // The time serves only to test the text: the end worked out from it is thrown away, and the
    // check is here so that a bad value is reported in the terminal that typed it.
    const QDateTime now = QDateTime::currentDateTime();
    if (forDuration && !pauseForEnd(text, now))
        return failed(QCoreApplication::translate(
            "tarvolin::CommandLine", "--pause-for takes a duration from 1m to 24h, such as 30m, 1h or 1h30m"));
    if (!forDuration && !pauseUntilEnd(text, now))
        return failed(QCoreApplication::translate("tarvolin::CommandLine",
                                                  "--pause-until takes a time of day as HH:MM, or tomorrow"));
    CommandLine command{CommandLine::Mode::Run, QString(forDuration ? ACTION_PAUSE_FOR : ACTION_PAUSE_UNTIL), false,
                        QString()};
    command.parameter = text.trimmed();
    return command;
}

// The running copy has a working folder of its own: what goes over is the whole path.
CommandLine syncFolderCommand(const QString& folder)
{
    // The word for off goes through without a look at the disk, so a folder of that very name has
    // to be given with a path, as "./name".
    QString parameter = folder.trimmed();
    if (parameter != SYNC_FOLDER_OFF) {
        const QFileInfo info(parameter);
        if (parameter.isEmpty() || !info.isDir())
            return failed(QCoreApplication::translate("tarvolin::CommandLine",
                                                      "--sync-folder takes a folder that is there, or off"));
        // Typed in /srv/work, "shared" becomes "/srv/work/shared". A relative path would mean
        // another folder to a copy started elsewhere.
        parameter = info.absoluteFilePath();
    }
    CommandLine command{CommandLine::Mode::Run, QString(ACTION_SYNC_FOLDER), false, QString()};
    command.parameter = parameter;
    return command;
}

}  // namespace

// The order of the checks decides which answer wins. Parse errors and stray arguments come before
// --help, so "--help x" is an error, while --help and --version come before the test for clashes,
// so "--help --pause --show" still prints the help.
CommandLine parseCommandLine(const QStringList& arguments)
{
    Parser p;
    // parse() reports failure and leaves the rest to the caller, where process() would print the
    // message and end the program itself.
    if (!p.parser.parse(arguments))
        return failed(p.parser.errorText());
    if (!p.parser.positionalArguments().isEmpty())
        return failed(QCoreApplication::translate("tarvolin::CommandLine", "unexpected argument '%1'")
                          .arg(p.parser.positionalArguments().first()));
    if (p.parser.isSet(p.help))
        return CommandLine{CommandLine::Mode::Help, QString(), false, p.helpText()};
    if (p.parser.isSet(p.version))
        return CommandLine{CommandLine::Mode::Version, QString(), false, QString()};

    // Collects the name of each action that was set. An option repeated on the line counts once,
    // as isSet() only tells whether it is there.
    QStringList actions;
    for (const QLatin1String action : ACTIONS) {
        if (p.parser.isSet(QString(action)))
            actions.append(action);
    }
    // These take a value and have members of their own, but they count as actions too, so "--pause
    // --pause-for 1h" makes two and is refused.
    for (const QCommandLineOption* timed : {&p.pauseFor, &p.pauseUntil, &p.syncFolder}) {
        if (p.parser.isSet(*timed))
            actions.append(timed->names().first());
    }
    const bool status = p.parser.isSet(p.status);
    const bool history = p.parser.isSet(p.exportHistory);
    const bool log = p.parser.isSet(p.exportLog);
    // With --pause and --status the sum is 1 + 1 = 2, an error; with no options it is 0, which is
    // a plain start. From here on at most one of them is set, so the order of the branches below
    // does not matter. --json is not counted, since it only modifies --status.
    if (actions.size() + int(status) + int(history) + int(log) > 1)
        return failed(QCoreApplication::translate(
            "tarvolin::CommandLine",
            "one of --log-now, --pause, --resume, --show, --sync-folder, --status and --export at a time"));
    if (p.parser.isSet(p.json) && !status)
        return failed(QCoreApplication::translate("tarvolin::CommandLine", "--json goes with --status"));
    if (status)
        return CommandLine{CommandLine::Mode::Status, QString(), p.parser.isSet(p.json), QString()};
    if (history || log)
        return exportCommand(p.parser.value(log ? p.exportLog : p.exportHistory), log);
    if (p.parser.isSet(p.syncFolder))
        return syncFolderCommand(p.parser.value(p.syncFolder));
    if (p.parser.isSet(p.pauseFor) || p.parser.isSet(p.pauseUntil))
        return timedPauseCommand(p.parser.isSet(p.pauseFor),
                                 p.parser.value(p.parser.isSet(p.pauseFor) ? p.pauseFor : p.pauseUntil));
    // What is left is one of ACTIONS or nothing. value(0) gives an empty string for an empty list,
    // where at(0) would be out of range, and an empty action just brings the window forward.
    return CommandLine{CommandLine::Mode::Run, actions.value(0), false, QString()};
}

// Works before any application object exists, which QCoreApplication::arguments() does not. The
// program's name stays at index 0, because parse() skips the first entry.
QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Exit codes are 0 for an answer, 1 when data.json gives no figures or export, and 2 for a usage
// error. Answers go to `out` and complaints to `err`, so a script reading the output never gets an
// error text as data.
std::optional<Reply> replyWithoutApp(const CommandLine& command, const QString& dataFolder, const QDateTime& now,
                                     const std::optional<QString>& held, const std::optional<QDateTime>& pausedUntil)
{
    switch (command.mode) {
    case CommandLine::Mode::Run: return std::nullopt;
    case CommandLine::Mode::Help: return Reply{0, command.message.toUtf8(), {}};
    // The pieces are joined at compile time, so TARVOLIN_VERSION has to be a string literal.
    case CommandLine::Mode::Version: return Reply{0, QByteArrayLiteral("tarvolin " TARVOLIN_VERSION "\n"), {}};
    case CommandLine::Mode::Error:
        // The usual code for a command used wrongly.
        return Reply{2,
                     {},
                     "tarvolin: " +
                         QCoreApplication::translate("tarvolin::CommandLine", "%1 (see tarvolin --help)")
                             .arg(command.message)
                             .toUtf8() +
                         '\n'};
    case CommandLine::Mode::Export: {
        QString why;
        const std::optional<QByteArray> exported = exportFromFile(dataFolder, now, command.log, command.format, &why);
        if (!exported)
            return Reply{1, {}, "tarvolin: " + why.toUtf8() + '\n'};
        return Reply{0, *exported, {}};
    }
    case CommandLine::Mode::Status: break;
    }
    QString why;
    std::optional<TodayStatus> status = readTodayStatus(dataFolder, now, &why);
    if (!status)
        return Reply{1, {}, "tarvolin: " + why.toUtf8() + '\n'};
    // The file cannot tell why a break is held, so readTodayStatus() leaves this unset; an empty
    // reason counts as none.
    if (held && !held->isEmpty())
        status->held = held;
    // A timed pause whose end has passed is over, as the app finds when it next looks.
    if (status->paused && pausedUntil) {
        // The end itself is already over: with a pause until 14:30:00, a call at exactly 14:30:00
        // clears `paused`, and the status shows resting or the figures instead. When the file says
        // not paused, `pausedUntil` is not looked at.
        if (*pausedUntil > now)
            status->pausedUntil = pausedUntil;
        else
            status->paused = false;
    }
    // Neither form ends its own line, so the newline is added here for both.
    return Reply{0, (command.json ? statusJson(*status) : statusLine(*status).toUtf8()) + '\n', {}};
}

}  // namespace tarvolin
