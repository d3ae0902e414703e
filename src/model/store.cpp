// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/store.h"

#include "logging/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace tarvolin {

namespace {

// The file's bytes as they are now, under the new name whole or not at all.
bool copyWhole(const QString& from, const QString& to, QString* error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return failed(error, source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return failed(error, source.errorString());
    return writeFileAtomically(to, bytes, error);
}

bool moveAside(const QString& from, const QString& to, QString* error)
{
    QFile file(from);
    return file.rename(to) || failed(error, file.errorString());
}

}  // namespace

QString defaultDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Tarvolin");
}

Clock systemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

Store::Store(const QString& folder, Clock clock, QObject* parent)
    : Store(
          folder, std::move(clock),
          [](const QString& path, const QByteArray& bytes, QString* error) {
              return writeFileAtomically(path, bytes, error);
          },
          parent)
{
}

Store::Store(const QString& folder, Clock clock, FileWriter writer, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), writer_(std::move(writer))
{
    const QDateTime start = clock_();
    awayStart_ = start;
    now_ = start;

    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        fileURL_ = QDir(folder).filePath(QStringLiteral("data.json"));
    }

    const QFileInfo info(fileURL_);
    firstRun_ = fileURL_.isEmpty() || !(info.exists() || info.isSymLink());

    removeInterruptedSaves();
    std::optional<AppData> loaded;
    QByteArray stored;
    if (!firstRun_) {
        QFile file(fileURL_);
        bool wellFormed = false;
        if (file.open(QIODevice::ReadOnly)) {
            storedBytesRead_ = true;
            stored = file.readAll();
            loaded = readDocument(stored, start, &wellFormed);
        }
        // Neither starting over nor rewriting what could be read may cost the user the old bytes.
        unreadableFileToKeep_ = !loaded || !wellFormed;
        startedFromNewDocument_ = !loaded;
    }
    data_ = loaded ? std::move(*loaded) : defaultDocument(start);
    settle(stored);
}

Store::Store(AppData data, Clock clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), data_(std::move(data))
{
    awayStart_ = now_ = clock_();
    settle({});
}

void Store::settle(const QByteArray& onDisk)
{
    for (auto it = DEFAULT_REPS.begin(); it != DEFAULT_REPS.end(); ++it) {
        if (!data_.repsBy.contains(it.key()))
            data_.repsBy.insert(it.key(), it.value());
    }
    repairRotation();
    const qint64 n = data_.order.size();
    data_.next = ((data_.next % n) + n) % n;

    rollDay();
    // A file that already holds exactly this document is left alone: no write at every start.
    if (!fileURL_.isEmpty() && (unreadableFileToKeep_ || onDisk != writeDocument(data_)))
        save();
}

// A save killed half-way leaves its temporary file ("data.json." and six letters) beside the
// document; nothing else ever removes it. No other copy is saving: one runs per session.
void Store::removeInterruptedSaves() const
{
    if (fileURL_.isEmpty())
        return;
    const QFileInfo document(fileURL_);
    static const QRegularExpression leftover(QStringLiteral("^data\\.json\\.[A-Za-z0-9]{6}$"));
    for (const QString& name :
         document.dir().entryList({QStringLiteral("data.json.??????")}, QDir::Files | QDir::Hidden)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(document.dir().filePath(name));
    }
}

void Store::repairRotation()
{
    QSet<QString> valid;
    for (const Exercise& exercise : catalog())
        valid.insert(exercise.id);

    QStringList order;
    for (const QString& id : std::as_const(data_.order)) {
        if (valid.contains(id) && !data_.hidden.contains(id) && !order.contains(id))
            order.append(id);
    }
    for (const Exercise& builtIn : ALL_EXERCISES) {
        if (!order.contains(builtIn.id) && !data_.hidden.contains(builtIn.id))
            order.append(builtIn.id);
    }
    if (order.isEmpty()) {
        order.append(QStringLiteral("pullups"));
        data_.hidden.removeAll(QStringLiteral("pullups"));
    }
    data_.order = order;
}

bool Store::keepUnreadableFile()
{
    const QString stamp = clock_().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = fileURL_ + QStringLiteral(".unreadable-") + stamp;
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    // A file whose bytes could be read is copied, and stays in place until its copy is whole: on a
    // full disk the copy fails, and a start meanwhile reads the file again. Only a file we could
    // not even open is moved aside.
    QString error;
    if (!(storedBytesRead_ ? copyWhole(fileURL_, aside, &error) : moveAside(fileURL_, aside, &error))) {
        qCWarning(lcStore).noquote()
            << QStringLiteral("data.json could not be set aside as %1 : %2; it is left as it is and nothing is saved")
                   .arg(aside, error);
        return false;
    }
    if (startedFromNewDocument_)
        qCWarning(lcStore).noquote() << "data.json could not be read; kept it as" << aside
                                     << "and started from a new document";
    else
        qCWarning(lcStore).noquote() << "data.json was not valid JSON; kept it as" << aside
                                     << "and kept what could be read";
    return true;
}

bool Store::save()
{
    if (fileURL_.isEmpty())
        return false;
    if (unreadableFileToKeep_) {
        if (!keepUnreadableFile())
            return false;  // never replace a file we could not set aside
        unreadableFileToKeep_ = false;
    }
    QString error;
    if (writer_(fileURL_, writeDocument(data_), &error))
        return true;
    qCWarning(lcStore).noquote() << "could not save" << fileURL_ << ":"
                                 << (error.isEmpty() ? QStringLiteral("no reason given") : error);
    return false;
}

void Store::changedAndSaved()
{
    // Every change of the log and of the exercises comes this way.
    takeOtherDesksInOurTerms();
    Q_EMIT changed();
    save();
    Q_EMIT documentChanged();
}

void Store::rollDay()
{
    const QString today = dayString(clock_());
    if (today == data_.day)
        return;
    if (!data_.log.isEmpty()) {
        const QString closed = data_.day;
        // A day can close twice: when the clock goes back across midnight (a time zone to the
        // west, a clock put right) a closed day comes round again. What it gets the second time
        // adds to its record, keeping the goal it closed with.
        // Only this desk's own answers: the other desks close their days themselves.
        DaySummary summary = data_.days.value(closed, DaySummary{data_.history.value(closed), data_.goal, 0, 0, {}});
        addToSummary(summary, data_.log);
        data_.history.insert(closed, summary.reps);
        data_.days.insert(closed, summary);
    }
    data_.day = today;
    data_.log.clear();
    changedAndSaved();
}

void Store::resetDay()
{
    data_.log.clear();
    changedAndSaved();
}

qint64 Store::total() const
{
    return logTotal(sharedLog());
}

QList<BreakEvent> Store::breakList() const
{
    return foldBreaks(sharedLog());
}

namespace {

template <typename T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

}  // namespace

void Store::setAway(bool away)
{
    if (assign(away_, away))
        Q_EMIT changed();
}

void Store::setAwayStart(const QDateTime& start)
{
    if (assign(awayStart_, start))
        Q_EMIT changed();
}

void Store::setIdle(double seconds)
{
    if (assign(idle_, seconds))
        Q_EMIT changed();
}

void Store::setNow(const QDateTime& now)
{
    if (assign(now_, now))
        Q_EMIT changed();
}

void Store::setPending(const std::optional<Pending>& pending)
{
    if (assign(pending_, pending))
        Q_EMIT changed();
}

void Store::setPaused(bool paused)
{
    data_.paused = paused;
    away_ = false;  // pausing or resuming always starts again at the desk
    changedAndSaved();
}

void Store::setAllInOne(bool allInOne)
{
    data_.allInOne = allInOne;
    changedAndSaved();
}

void Store::setLaunchAtLogin(bool launchAtLogin)
{
    data_.launchAtLogin = launchAtLogin;
    changedAndSaved();
}

}  // namespace tarvolin
