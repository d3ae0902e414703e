// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// AppData, the whole persistent document, and its JSON form in data.json; and DeskFile, what
// one computer shares with the user's others through a folder they sync.

#include "model/records.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QSaveFile;

namespace tarvolin {

struct AppData {
    qint64 idleMin = 5;
    QMap<QString, qint64> repsBy = DEFAULT_REPS;
    qint64 goal = 150;
    qint64 next = 0;
    QString day;
    QList<LogEntry> log;
    bool launchAtLogin = true;
    bool paused = false;
    QMap<QString, qint64> history;
    bool allInOne = false;
    QStringList order = {QStringLiteral("pullups"), QStringLiteral("pressups"), QStringLiteral("dips"),
                         QStringLiteral("squats")};
    QMap<QString, DaySummary> days;
    QList<Exercise> custom;
    QStringList hidden;
};

inline constexpr qint64 DESK_FILE_FORMAT = 1;

// What one desk (one of the user's computers) writes into the shared folder for the others to
// add up: who it is, its closed days and today's log with its day key. Only ever its own answers.
struct DeskFile {
    // Its own exercises, so that their ids (its own numbering) can be named.
    QList<Exercise> custom;
    QString day;
    QMap<QString, DaySummary> days;
    // A random id, kept in the user settings; the file is named after it.
    QString desk;
    qint64 format = DESK_FILE_FORMAT;
    qint64 goal = 150;
    // Days closed before their summaries were kept: reps only, measured against today's goal.
    QMap<QString, qint64> history;
    QList<LogEntry> log;
    // Which computer wrote it, so that two with the same id (a home copied whole) are told apart.
    QString machine;
    QString name;
    bool operator==(const DeskFile&) const = default;
};

// Every field at its default; day is the key of `now`.
AppData defaultDocument(const QDateTime& now);

// Reads a document key by key: a key that is missing or of the wrong type keeps its default
// without touching the others. Inside lists and maps, unreadable elements are dropped and the
// readable ones kept, so one bad entry never costs the user the rest of the history.
// Fails only when the bytes are not a JSON object. A bare value JSON does not have (a malformed
// number such as a lone minus sign or "+1", NaN, a word) reads as null, like a number beyond a
// double, and a byte that is not UTF-8 as U+FFFD: each costs only its own value.
// `wellFormed`, when given, says whether the bytes were valid JSON, so the caller can keep them
// before replacing them; it is false too for what Qt's parser reads though JSON does not allow
// it ("1.", ".5", "\q").
std::optional<AppData> readDocument(const QByteArray& bytes, const QDateTime& now, bool* wellFormed = nullptr);

// All fourteen keys, pretty-printed, keys sorted at every level: equal documents give
// identical bytes.
QByteArray writeDocument(const AppData& data);

// A desk file read as the document is, key by key; nothing unless it is whole JSON, an object
// of this format with a desk id.
std::optional<DeskFile> readDeskFile(const QByteArray& bytes);
// Keys sorted, as the document's: the same file gives the same bytes.
QByteArray writeDeskFile(const DeskFile& file);

// Replaces the file at path whole, or leaves the old one untouched and returns false with the
// reason in `error`.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same through a given save file (not yet open), so a test can hand in one whose writes fail.
bool writeFileAtomically(QSaveFile& file, const QByteArray& bytes, QString* error = nullptr);

}  // namespace tarvolin
