// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/dashboard/log_panel.h"

#include "model/store.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QHash>
#include <QLabel>

namespace tarvolin {

namespace {

// Turns the store's log into a list of rows, newest entry on top, and shows a short text instead
// while the log is empty. LogPanel::refresh() pulls everything from the store: it makes one key
// per log position, lets the keyed rows match widgets to those keys, then has each row show its
// entry. The two text functions word an entry, and LogRow uses them for both its labels and its
// spoken name. Rows hold no entry of their own, so they change only when refresh() runs again.
class Hairline : public QWidget {
public:
    Hairline()
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, palette::line);
        setPalette(pal);
        hideFromAccessibility(this);
    }
};

QFont whatFont(bool done)
{
    return systemFont(13.5, done ? weight::BOLD : weight::REGULAR);
}

}  // namespace

QString logWhenText(const LogEntry& entry)
{
    const QString when = entry.awayMs > 0
                             ? LogPanel::tr("%1 · away %2").arg(entry.time, formatDuration(entry.awayMs / 1000))
                             : LogPanel::tr("%1 · logged manually").arg(entry.time);
    if (entry.desk.isEmpty())
        return when;
    //: A log entry from another of the user's computers, named after it: "10:00 · away 15 min · on laptop".
    return LogPanel::tr("%1 · on %2").arg(when, entry.desk);
}

QString logWhatText(const LogEntry& entry, const QString& name)
{
    if (entry.reps >= 1)
        return repsOf(entry.reps, name);
    return LogPanel::tr("Skipped %1").arg(nameInSentence(name));
}

LogRow::LogRow(QWidget* parent)
    : QWidget(parent),
      when_(makeText(QString(), systemFont(13.5), palette::soft)),
      what_(new LineText(QString(), whatFont(false), palette::muted))
{
    // What the entry says is the point of it: where the row is short of room it goes onto a line
    // of its own, and wraps there, rather than lose the exercise to an ellipsis.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* stack = vstack(0, this);
    stack->addWidget(new Hairline);
    auto* row = new SpillRowLayout(8, 2, Qt::AlignLeft);
    row->setContentsMargins(0, 11, 0, 11);
    row->addWidget(when_);
    row->addWidget(what_);
    stack->addLayout(row);
    readAsOneElement(this, QString());
    setAccessibleRole(this, QAccessible::ListItem);
}

void LogRow::showEntry(const LogEntry& entry, const QString& name)
{
    const QString when = logWhenText(entry);
    const QString what = logWhatText(entry, name);
    when_->setText(when);
    what_->setText(what);
    updateAccessibleName(this, spokenForm(when) + QStringLiteral(": ") + what);
    const bool done = entry.reps >= 1;
    // done_ starts false to match the regular font and muted colour set in the constructor, so a
    // first skipped entry needs no restyling.
    if (done != done_) {
        done_ = done;
        what_->setFont(whatFont(done));
        setTextColor(what_, done ? palette::lime : palette::muted);
    }
}

LogPanel::LogPanel(Store& store, QWidget* parent)
    : Card(false, parent),
      store_(store),
      empty_(makeWrappingText(tr("No breaks yet. Get up, walk past the bar, come back."), systemFont(13.5),
                              palette::muted)),
      entries_(new QWidget),
      entriesStack_(vstack(0, entries_)),
      rows_([this](const QString&) { return new LogRow(entries_); },
            [this](const QList<LogRow*>& rows) {
                placeInStack(entriesStack_, 0, QList<QWidget*>(rows.begin(), rows.end()));
            })
{
    QHBoxLayout* header = hstack(8);
    header->addWidget(cardTitle(tr("Today's log"), true), 0, Qt::AlignVCenter);
    addSpacer(header);
    auto* reset = new OutlineButton(tr("Reset day"), false, true);
    connect(reset, &QAbstractButton::clicked, this, [this] { store_.resetDay(); });
    header->addWidget(reset, 0, Qt::AlignVCenter);
    addLayout(header);
    addWidget(empty_);
    entries_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    entries_->setAccessibleName(tr("Today's log"));
    setAccessibleRole(entries_, QAccessible::List);
    addWidget(entries_);
    refresh();
}

void LogPanel::refresh()
{
    // Every desk's: the other computers' entries say whose they are.
    const QList<LogEntry> log = store_.sharedLog();
    // Newest first; a row stays with its entry as the log grows.
    QStringList keys;
    keys.reserve(log.size());
    for (qsizetype position = log.size() - 1; position >= 0; --position)
        keys.append(QString::number(position));
    rows_.sync(keys);

    // One look-up per exercise rather than per entry: a long day has hundreds of entries.
    QHash<QString, QString> names;
    const auto nameOf = [this, &names](const QString& id) {
        auto found = names.find(id);
        if (found == names.end())
            found = names.insert(id, store_.name(id));
        return *found;
    };
    const QList<LogRow*>& rows = rows_.rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const LogEntry& entry = log.at(log.size() - 1 - i);
        rows.at(i)->showEntry(entry, nameOf(entry.ex));
    }
    empty_->setVisible(log.isEmpty());
    entries_->setVisible(!log.isEmpty());
}

}  // namespace tarvolin
