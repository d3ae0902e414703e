// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The store's side of the other desks: what it is handed of them, and what it hands them.

#include "model/store.h"

namespace tarvolin {

void Store::setOtherDesks(const QList<DeskFile>& desks)
{
    asRead_ = desks;
    takeOtherDesksInOurTerms();
    Q_EMIT changed();
}

void Store::takeOtherDesksInOurTerms()
{
    sharedLog_.reset();
    if (asRead_.isEmpty() && others_.isEmpty())
        return;
    QList<DeskFile> others;
    QMap<QString, QString> names;
    const QList<Exercise> ours = catalog();
    for (const DeskFile& desk : std::as_const(asRead_))
        others.append(inOurTerms(desk, ours, names));
    others_ = std::move(others);
    otherNames_ = std::move(names);
}

QList<LogEntry> Store::sharedLog() const
{
    if (others_.isEmpty())
        return data_.log;
    if (!sharedLog_)
        sharedLog_ = tarvolin::sharedLog(data_.log, data_.day, others_);
    return *sharedLog_;
}

DeskFile Store::ownDeskFile(const QString& id, const QString& name, const QString& machine) const
{
    DeskFile file;
    file.custom = data_.custom;
    file.day = data_.day;
    file.days = data_.days;
    file.desk = id;
    file.goal = data_.goal;
    file.history = data_.history;
    file.log = data_.log;
    file.machine = machine;
    file.name = name;
    return file;
}

}  // namespace tarvolin
