// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/settings/sync_rows.h"

#include "model/settings/user_settings.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSysInfo>

namespace tarvolin {

namespace {

// Shows and changes how the day is shared, with the stored folder path as the only record of
// whether sharing is on: empty means off. The switch and the folder button both go through
// choose(), which hands the picked folder to the shell's command. refresh() then reads the
// settings again, so the rows show what was stored and not what was asked for.
QString sharedFolder()
{
    return UserSettings::text(UserSettings::SYNC_FOLDER);
}

// The name field, framed as the field that adds an exercise is.
QLineEdit* makeNameField()
{
    QLineEdit* field = plainField(systemFont(14));
    field->setMaxLength(40);
    field->setPlaceholderText(QSysInfo::machineHostName());
    field->setAccessibleName(SyncRows::tr("This computer's name"));
    return field;
}

// A path breaks onto more lines after its slashes rather than widen a narrow window.
QString breakable(const QString& path)
{
    // For display only: the zero-width spaces make the result useless as a path. "/srv/day/sync"
    // gets three places to break, one after each slash.
    return QDir::toNativeSeparators(path).replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
}

}  // namespace

SyncRows::SyncRows(Commands commands, QWidget* parent)
    : QWidget(parent),
      commands_(std::move(commands)),
      share_(new SwitchRow(tr("Share my day with my other computers"), QString(),
                           {[] { return !sharedFolder().isEmpty(); },
                            [this](const bool& on) {
                                // Off is sent as an empty folder. On has no folder yet, so the
                                // user is asked for one first.
                                if (!on && commands_.shareThrough)
                                    commands_.shareThrough(QString());
                                else if (on)
                                    choose();
                                // Needed after a cancelled chooser too: the stored folder is then
                                // still empty, and the switch has to be synced with that.
                                refresh();
                            }})),
      details_(new QWidget),
      choose_(new OutlineButton(tr("Choose another folder…"), false, true)),
      name_(makeNameField())
{
    QVBoxLayout* stack = vstack(10, this);
    stack->addWidget(share_);
    QVBoxLayout* details = vstack(8, details_);
    details->addWidget(choose_, 0, Qt::AlignLeft);
    QHBoxLayout* name = hstack(10);
    auto* label = makeText(tr("This computer"), systemFont(13), palette::soft);
    label->setBuddy(name_);
    name->addWidget(label);
    name->addWidget(new FieldFrame(name_), 1);
    details->addLayout(name);
    stack->addWidget(details_);
    connect(choose_, &QAbstractButton::clicked, this, [this] {
        choose();
        refresh();
    });
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus, so an unchanged name is
        // not sent again. Spaces at either end are dropped before both the comparison and the
        // call.
        if (commands_.setName && name_->text().trimmed() != UserSettings::text(UserSettings::DESK_NAME))
            commands_.setName(name_->text().trimmed());
    });
    refresh();
}

// A cancelled chooser and a missing chooseFolder both end as an empty string, which must stop
// here: passed on, it would turn sharing off.
void SyncRows::choose()
{
    const QString folder = commands_.chooseFolder ? commands_.chooseFolder() : QString();
    if (!folder.isEmpty() && commands_.shareThrough)
        commands_.shareThrough(folder);
}

void SyncRows::refresh()
{
    const QString folder = sharedFolder();
    share_->sync();
    if (folder.isEmpty())
        share_->setHint(tr("Through a folder a sync service keeps alike, such as Syncthing or Nextcloud"));
    else if (!QFileInfo(folder).isDir())
        share_->setHint(tr("%1 is not there: waiting for it").arg(breakable(folder)));
    else
        share_->setHint(breakable(folder));
    // The folder button and the name stay visible while a chosen folder is absent, so another can
    // be picked.
    details_->setVisible(!folder.isEmpty());
    // A refresh while the user is typing would otherwise replace the unfinished name with the
    // stored one.
    if (!name_->hasFocus())
        name_->setText(UserSettings::text(UserSettings::DESK_NAME));
}

}  // namespace tarvolin
