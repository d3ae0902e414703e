// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Two real Syncthing instances on 127.0.0.1 that share one folder, as two desks of one user would:
// a file written in one desk's folder turns up in the other's within seconds. Each instance has its
// own home (keys, config, database, log) under the given root, and its own process group, which is
// killed when the instance stops, so no syncthing outlives a failed test.
//
// The calls that ask an instance something go over its REST API and turn the event loop while they
// wait for the answer (a few seconds at most, a scan as long as its hashing), so a QCoreApplication
// must exist. Syncthing also writes into the folders: a `.stfolder` marker that must stay (without
// it the folder stops), `.syncthing.NAME.tmp` while a file arrives, and NAME.sync-conflict-* copies.

#include <QProcess>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QJsonDocument;
class QNetworkAccessManager;

namespace tarvolin::testing {

class SyncthingPair {
public:
    static constexpr int deskCount = 2;

    // Two instances under `root`, not yet started; `root` need not exist.
    explicit SyncthingPair(const QString& root);
    ~SyncthingPair();
    SyncthingPair(const SyncthingPair&) = delete;
    SyncthingPair& operator=(const SyncthingPair&) = delete;

    // Makes both identities and configs (the first time), starts both instances, and is true once
    // both REST APIs answer. They connect to each other a moment later: see connected().
    bool start(QString* why);
    // Desk 0 or 1: the synced folder's path, which exists once the pair is constructed.
    QString folder(int desk) const;
    // Both instances answer and each sees the other connected.
    bool connected() const;
    // Looks at the desk's folder now instead of waiting for the watcher; true once the scan is done.
    bool scan(int desk);
    // Stops one instance; its identity, config and database are kept for restart().
    void stop(int desk);
    bool restart(int desk, QString* why);
    bool running(int desk) const;

private:
    // The end of the desk's Syncthing log, for a failing test's message.
    QString logTail(int desk, int lines = 20) const;
    struct Desk {
        QString name;
        QString home;
        QString folder;
        QString apiKey;
        QString deviceId;
        quint16 guiPort = 0;
        quint16 listenPort = 0;
        QProcess process;
        qint64 group = 0;
    };

    bool prepare(QString* why);
    bool generateIdentity(int desk, QString* why);
    bool writeConfig(int desk, QString* why) const;
    bool launch(int desk, QString* why);
    bool waitUntilAnswering(int desk, QString* why);
    bool answers(int desk) const;
    bool sees(int desk, const QString& otherId) const;
    std::optional<QJsonDocument> call(int desk, const QByteArray& verb, const QString& path, int ms) const;

    QString syncthing_;
    bool prepared_ = false;
    std::array<std::unique_ptr<Desk>, deskCount> desks_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace tarvolin::testing
