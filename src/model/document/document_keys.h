// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys of data.json, each with the field of its record that it holds. The writer writes them
// from here, the reader knows them from here, and the tests read the file through them: a key
// is spelled once. What a key holds is its field's type (a number, text, a list or map of them,
// or another record), and reader and writer choose by that type how to read and write it.

#include "model/document/document.h"

#include <QLatin1StringView>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <tuple>

namespace tarvolin {

template <typename Record, typename Field>
struct DocumentKey {
    QLatin1StringView name;
    Field Record::*field;
};

template <typename Record, typename Field, qsizetype Size>
constexpr DocumentKey<Record, Field> documentKey(const char (&name)[Size], Field Record::*field)
{
    return {QLatin1StringView(name, Size - 1), field};
}

// The keys of each record the document holds, the document itself included, in the order they
// are written: sorted, as QJsonDocument writes them, so that files compare the same whichever of
// the two wrote them.
template <typename Record>
struct DocumentKeys;

template <>
struct DocumentKeys<Exercise> {
    static constexpr std::tuple all{
        documentKey("id", &Exercise::id),
        documentKey("name", &Exercise::name),
    };
};

template <>
struct DocumentKeys<LogEntry> {
    static constexpr std::tuple all{
        documentKey("awayMs", &LogEntry::awayMs),
        documentKey("ex", &LogEntry::ex),
        documentKey("reps", &LogEntry::reps),
        documentKey("time", &LogEntry::time),
    };
};

template <>
struct DocumentKeys<DaySummary> {
    static constexpr std::tuple all{
        documentKey("breaks", &DaySummary::breaks), documentKey("byEx", &DaySummary::byEx),
        documentKey("goal", &DaySummary::goal),     documentKey("reps", &DaySummary::reps),
        documentKey("skips", &DaySummary::skips),
    };
};

template <>
struct DocumentKeys<AppData> {
    static constexpr std::tuple all{
        documentKey("allInOne", &AppData::allInOne),
        documentKey("custom", &AppData::custom),
        documentKey("day", &AppData::day),
        documentKey("days", &AppData::days),
        documentKey("goal", &AppData::goal),
        documentKey("hidden", &AppData::hidden),
        documentKey("history", &AppData::history),
        documentKey("idleMin", &AppData::idleMin),
        documentKey("launchAtLogin", &AppData::launchAtLogin),
        documentKey("log", &AppData::log),
        documentKey("next", &AppData::next),
        documentKey("order", &AppData::order),
        documentKey("paused", &AppData::paused),
        documentKey("repsBy", &AppData::repsBy),
    };
};

template <>
struct DocumentKeys<DeskFile> {
    static constexpr std::tuple all{
        documentKey("custom", &DeskFile::custom),   documentKey("day", &DeskFile::day),
        documentKey("days", &DeskFile::days),       documentKey("desk", &DeskFile::desk),
        documentKey("format", &DeskFile::format),   documentKey("goal", &DeskFile::goal),
        documentKey("history", &DeskFile::history), documentKey("log", &DeskFile::log),
        documentKey("machine", &DeskFile::machine), documentKey("name", &DeskFile::name),
    };
};

// A record the document holds as a JSON object of its keys.
template <typename Record>
concept DocumentRecord = requires
{
    DocumentKeys<Record>::all;
};

template <DocumentRecord Record>
inline constexpr std::size_t documentKeyCount = std::tuple_size_v<decltype(DocumentKeys<Record>::all)>;

// Calls visit(key, index) for each key of the record, in order.
template <DocumentRecord Record, typename Visit>
constexpr void forEachDocumentKey(Visit&& visit)
{
    constexpr auto& keys = DocumentKeys<Record>::all;
    [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        (visit(std::get<Index>(keys), Index), ...);
    }
    (std::make_index_sequence<documentKeyCount<Record>>());
}

// Calls visit(key, index) for the first key of the record that `matches`; false when none does.
template <DocumentRecord Record, typename Match, typename Visit>
constexpr bool visitDocumentKey(Match&& matches, Visit&& visit)
{
    constexpr auto& keys = DocumentKeys<Record>::all;
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        return ((matches(std::get<Index>(keys).name) && (visit(std::get<Index>(keys), Index), true)) || ...);
    }
    (std::make_index_sequence<documentKeyCount<Record>>());
}

template <DocumentRecord Record>
constexpr bool documentKeysSorted()
{
    std::string_view names[documentKeyCount<Record>];
    forEachDocumentKey<Record>([&](const auto& key, std::size_t index) {
        names[index] = std::string_view(key.name.data(), std::size_t(key.name.size()));
    });
    return std::adjacent_find(std::begin(names), std::end(names), std::greater_equal<>()) == std::end(names);
}

static_assert(documentKeysSorted<Exercise>() && documentKeysSorted<LogEntry>() && documentKeysSorted<DaySummary>() &&
              documentKeysSorted<AppData>() && documentKeysSorted<DeskFile>());

}  // namespace tarvolin
