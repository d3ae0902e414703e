// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line: what `tarvolin` was asked to do, read before any display or bus is touched,
// and the answers that need neither (help, version, a usage error, today's figures).

#include "model/export.h"
#include "shell/command_line/actions.h"

#include <QByteArray>
#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvolin {

struct CommandLine {
    enum class Mode {
        Run,     // start, or hand `action` to the running copy
        Status,  // print today's figures
        Export,  // write the history or today's log
        Help,
        Version,
        Error,  // a usage error, said in `message`
    };
    Mode mode = Mode::Run;
    // Run: one of the actions above, or empty to just come forward, and its parameter.
    QString action;
    // Status: a JSON object rather than a line.
    bool json = false;
    QString message;
    // Export: today's log rather than the history, and in which format.
    bool log = false;
    ExportFormat format = ExportFormat::Csv;
    QString parameter;
};

// `arguments` as main() gets them, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);
QStringList argumentsOf(int argc, char* argv[]);

// What the program prints and the code it exits with.
struct Reply {
    int exitCode = 0;
    QByteArray out;
    QByteArray err;
};

// The reply to everything but Run, which needs the application; `dataFolder` holds data.json,
// `now` says which day is today, `held` why the running copy holds a break, if it does, and
// `pausedUntil` when a timed pause ends, if one was asked for.
std::optional<Reply> replyWithoutApp(const CommandLine& command, const QString& dataFolder, const QDateTime& now,
                                     const std::optional<QString>& held = std::nullopt,
                                     const std::optional<QDateTime>& pausedUntil = std::nullopt);

}  // namespace tarvolin
