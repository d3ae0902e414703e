// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syncthing_pair.h"

#include "shell/platform/fixtures/desktop_fixtures.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <csignal>
#include <utility>
#include <vector>

#include <unistd.h>

namespace tarvolin::testing {

namespace {

const QString folderKey = QStringLiteral("tarvolin-desks");
// Each start measures the hashing speed first, which takes a second or two more on a busy machine.
constexpr int startMs = 60000;
constexpr int stopMs = 10000;
constexpr int requestMs = 5000;
// A scan answers only once it has hashed what changed.
constexpr int scanMs = 60000;

// Ports the system has free now. All are held at once so that they differ; another program may
// still take one before Syncthing binds it, which is rare enough on a test machine.
QList<quint16> freePorts(int count)
{
    std::vector<std::unique_ptr<QTcpServer>> servers;
    QList<quint16> ports;
    for (int i = 0; i < count; ++i) {
        auto server = std::make_unique<QTcpServer>();
        if (!server->listen(QHostAddress::LocalHost, 0))
            return {};
        ports.append(server->serverPort());
        servers.push_back(std::move(server));
    }
    return ports;
}

// Syncthing's own environment: its home for every place it could write to, the fixture's monitor
// settings, and nothing from the caller's that would point it elsewhere.
QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    env.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
    // Even with --no-restart, 1.19 runs as a monitor whose child puts itself in a process group of
    // its own, out of reach of ours. This tells it that it already is that child: one process.
    env.insert(QStringLiteral("STMONITORED"), QStringLiteral("1"));
    // These would override the GUI address and API key in the config.
    env.remove(QStringLiteral("STGUIADDRESS"));
    env.remove(QStringLiteral("STGUIAPIKEY"));
    // Syncthing dials its peers through all_proxy when it is set.
    for (const char* proxy : {"all_proxy", "ALL_PROXY", "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
        env.remove(QString::fromLatin1(proxy));
    return env;
}

// The device ID of the identity `syncthing generate` made: the first <device> of its config.
QString generatedDeviceId(const QString& configPath)
{
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("device"))
            return xml.attributes().value(QLatin1String("id")).toString();
        if (xml.name() != QLatin1String("configuration"))
            xml.skipCurrentElement();
    }
    return {};
}

void writeTextElements(QXmlStreamWriter& xml, const std::initializer_list<std::pair<const char*, QString>>& elements)
{
    for (const auto& [name, value] : elements)
        xml.writeTextElement(QString::fromLatin1(name), value);
}

void writePercent(QXmlStreamWriter& xml, const QString& name, int value)
{
    xml.writeStartElement(name);
    xml.writeAttribute(QStringLiteral("unit"), QStringLiteral("%"));
    xml.writeCharacters(QString::number(value));
    xml.writeEndElement();
}

// One shared folder. Syncthing fills in no defaults for a folder read from config.xml, so what the
// tests rely on is written out: without maxConflicts it would keep no conflict copies at all.
void writeFolder(QXmlStreamWriter& xml, const QString& path, const QStringList& deviceIds)
{
    xml.writeStartElement(QStringLiteral("folder"));
    xml.writeAttribute(QStringLiteral("id"), folderKey);
    xml.writeAttribute(QStringLiteral("label"), QStringLiteral("Tarvolin desks"));
    xml.writeAttribute(QStringLiteral("path"), path);
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("sendreceive"));
    // The watcher sees a change within a second; the rescan catches what it missed.
    xml.writeAttribute(QStringLiteral("rescanIntervalS"), QStringLiteral("5"));
    xml.writeAttribute(QStringLiteral("fsWatcherEnabled"), QStringLiteral("true"));
    xml.writeAttribute(QStringLiteral("fsWatcherDelayS"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("autoNormalize"), QStringLiteral("true"));
    xml.writeTextElement(QStringLiteral("filesystemType"), QStringLiteral("basic"));
    for (const QString& id : deviceIds) {
        xml.writeEmptyElement(QStringLiteral("device"));
        xml.writeAttribute(QStringLiteral("id"), id);
    }
    // A nearly full test disk must not quietly stop the sync.
    writePercent(xml, QStringLiteral("minDiskFree"), 0);
    writeTextElements(xml, {{"maxConflicts", QStringLiteral("10")}, {"markerName", QStringLiteral(".stfolder")}});
    xml.writeEndElement();
}

void writeDevice(QXmlStreamWriter& xml, const QString& id, const QString& name, const QString& address)
{
    xml.writeStartElement(QStringLiteral("device"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("compression"), QStringLiteral("metadata"));
    writeTextElements(xml, {{"address", address}, {"autoAcceptFolders", QStringLiteral("false")}});
    xml.writeEndElement();
}

void writeGui(QXmlStreamWriter& xml, quint16 port, const QString& apiKey)
{
    xml.writeStartElement(QStringLiteral("gui"));
    xml.writeAttribute(QStringLiteral("enabled"), QStringLiteral("true"));
    xml.writeAttribute(QStringLiteral("tls"), QStringLiteral("false"));
    writeTextElements(xml, {{"address", QStringLiteral("127.0.0.1:%1").arg(port)}, {"apikey", apiKey}});
    xml.writeEndElement();
}

// Loopback only: no discovery, relays, NAT, usage or crash reports, upgrades or browser.
void writeOptions(QXmlStreamWriter& xml, quint16 listenPort)
{
    xml.writeStartElement(QStringLiteral("options"));
    writeTextElements(xml, {{"listenAddress", QStringLiteral("tcp://127.0.0.1:%1").arg(listenPort)},
                            {"globalAnnounceEnabled", QStringLiteral("false")},
                            {"localAnnounceEnabled", QStringLiteral("false")},
                            {"relaysEnabled", QStringLiteral("false")},
                            {"natEnabled", QStringLiteral("false")},
                            {"urAccepted", QStringLiteral("-1")},
                            {"autoUpgradeIntervalH", QStringLiteral("0")},
                            {"crashReportingEnabled", QStringLiteral("false")},
                            {"startBrowser", QStringLiteral("false")}});
    // The one left running redials every few seconds (5 s is Syncthing's floor), not every minute.
    xml.writeTextElement(QStringLiteral("reconnectionIntervalS"), QStringLiteral("1"));
    // The tests wait on it: it must not yield to a build running beside them.
    xml.writeTextElement(QStringLiteral("setLowPriority"), QStringLiteral("false"));
    writePercent(xml, QStringLiteral("minHomeDiskFree"), 0);
    xml.writeEndElement();
}

QString lastLines(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log)");
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

void signalGroup(qint64 group, int signal)
{
    if (group > 0)
        ::kill(-pid_t(group), signal);
}

}  // namespace

SyncthingPair::SyncthingPair(const QString& root) : network_(std::make_unique<QNetworkAccessManager>())
{
    // The REST API is on loopback: a proxy from the environment must not stand in between.
    network_->setProxy(QNetworkProxy::NoProxy);
    const QString base = QFileInfo(root).absoluteFilePath();
    for (int desk = 0; desk < deskCount; ++desk) {
        auto d = std::make_unique<Desk>();
        d->name = QStringLiteral("desk-%1").arg(desk);
        d->home = base + QLatin1Char('/') + d->name + QStringLiteral("/syncthing");
        d->folder = base + QLatin1Char('/') + d->name + QStringLiteral("/folder");
        d->apiKey = QUuid::createUuid().toString(QUuid::Id128);
        // Syncthing refuses a folder whose marker is missing (a disk not mounted looks like that),
        // and the tests may write into the folder before it starts.
        QDir().mkpath(d->home);
        QDir().mkpath(d->folder + QStringLiteral("/.stfolder"));
        desks_[desk] = std::move(d);
    }
}

SyncthingPair::~SyncthingPair()
{
    // Both are asked at once, so that they shut down side by side.
    for (const auto& d : desks_) {
        if (d->process.state() != QProcess::NotRunning)
            signalGroup(d->group, SIGTERM);
    }
    for (int desk = 0; desk < deskCount; ++desk)
        stop(desk);
}

QString SyncthingPair::folder(int desk) const
{
    return desks_[desk]->folder;
}

bool SyncthingPair::running(int desk) const
{
    return desks_[desk]->process.state() != QProcess::NotRunning;
}

QString SyncthingPair::logTail(int desk, int lines) const
{
    return lastLines(desks_[desk]->home + QStringLiteral("/syncthing.log"), lines);
}

bool SyncthingPair::start(QString* why)
{
    if (!prepare(why))
        return false;
    // One after the other: an instance dials its peer as it starts, and when both start at once
    // both may dial before the other listens, and then redial only every 5 to 20 seconds.
    for (int desk = 0; desk < deskCount; ++desk) {
        if (!running(desk) && !(launch(desk, why) && waitUntilAnswering(desk, why)))
            return false;
    }
    return true;
}

bool SyncthingPair::restart(int desk, QString* why)
{
    if (!prepared_) {
        *why = QStringLiteral("the pair was never started");
        return false;
    }
    stop(desk);
    return launch(desk, why) && waitUntilAnswering(desk, why);
}

void SyncthingPair::stop(int desk)
{
    Desk& d = *desks_[desk];
    const qint64 group = std::exchange(d.group, 0);
    if (d.process.state() == QProcess::NotRunning)
        return;
    // SIGTERM lets it close its database cleanly, which restart() then opens again.
    signalGroup(group, SIGTERM);
    if (!d.process.waitForFinished(stopMs)) {
        signalGroup(group, SIGKILL);
        d.process.waitForFinished(stopMs);
    }
    // Anything it left in its group goes too, while the group's number is still surely its own.
    signalGroup(group, SIGKILL);
}

// Identities and configs for both: each instance knows the other by ID and loopback address, and
// both share the one folder.
bool SyncthingPair::prepare(QString* why)
{
    if (prepared_)
        return true;
    syncthing_ = QStandardPaths::findExecutable(QStringLiteral("syncthing"));
    if (syncthing_.isEmpty()) {
        *why = QStringLiteral("syncthing is not installed");
        return false;
    }
    const QList<quint16> ports = freePorts(2 * deskCount);
    if (ports.size() != 2 * deskCount) {
        *why = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    for (int desk = 0; desk < deskCount; ++desk) {
        desks_[desk]->guiPort = ports[2 * desk];
        desks_[desk]->listenPort = ports[2 * desk + 1];
        if (!generateIdentity(desk, why))
            return false;
    }
    for (int desk = 0; desk < deskCount; ++desk) {
        if (!writeConfig(desk, why))
            return false;
    }
    prepared_ = true;
    return true;
}

// A key and certificate of its own: the device ID the other instance will know it by.
bool SyncthingPair::generateIdentity(int desk, QString* why)
{
    Desk& d = *desks_[desk];
    QProcess generate;
    generate.setProcessEnvironment(environmentFor(d.home));
    generate.setWorkingDirectory(d.home);
    generate.setProcessChannelMode(QProcess::MergedChannels);
    generate.start(syncthing_, {QStringLiteral("generate"), QStringLiteral("--home=") + d.home,
                                QStringLiteral("--no-default-folder")});
    if (!generate.waitForFinished(startMs) || generate.exitStatus() != QProcess::NormalExit ||
        generate.exitCode() != 0) {
        *why = QStringLiteral("syncthing generate failed for instance %1: %2")
                   .arg(desk)
                   .arg(QString::fromUtf8(generate.readAll()).trimmed());
        return false;
    }
    d.deviceId = generatedDeviceId(d.home + QStringLiteral("/config.xml"));
    if (d.deviceId.isEmpty()) {
        *why = QStringLiteral("no device ID in instance %1's generated config").arg(desk);
        return false;
    }
    return true;
}

bool SyncthingPair::writeConfig(int desk, QString* why) const
{
    const Desk& self = *desks_[desk];
    const Desk& other = *desks_[1 - desk];
    QFile file(self.home + QStringLiteral("/config.xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *why = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("configuration"));
    // 1.19's own version: an older config would be migrated, a newer one refused.
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("36"));
    writeFolder(xml, self.folder, {self.deviceId, other.deviceId});
    writeDevice(xml, self.deviceId, self.name, QStringLiteral("dynamic"));
    writeDevice(xml, other.deviceId, other.name, QStringLiteral("tcp://127.0.0.1:%1").arg(other.listenPort));
    writeGui(xml, self.guiPort, self.apiKey);
    writeOptions(xml, self.listenPort);
    xml.writeEndElement();
    file.close();
    if (xml.hasError() || file.error() != QFileDevice::NoError) {
        *why = QStringLiteral("cannot write %1").arg(file.fileName());
        return false;
    }
    return true;
}

bool SyncthingPair::launch(int desk, QString* why)
{
    Desk& d = *desks_[desk];
    d.process.setProgram(syncthing_);
    d.process.setArguments({QStringLiteral("serve"), QStringLiteral("--home=") + d.home, QStringLiteral("--no-browser"),
                            QStringLiteral("--no-restart")});
    d.process.setProcessEnvironment(environmentFor(d.home));
    d.process.setWorkingDirectory(d.home);
    // A file rather than a pipe: a test that keeps the event loop still must not stall its logging.
    d.process.setProcessChannelMode(QProcess::MergedChannels);
    d.process.setStandardOutputFile(d.home + QStringLiteral("/syncthing.log"), QIODevice::Append);
    // Should the test itself be killed, its instances go with it.
    ownProcessGroup(d.process);
    d.process.start();
    if (!d.process.waitForStarted(startMs)) {
        *why = QStringLiteral("instance %1 did not start: %2").arg(desk).arg(d.process.errorString());
        return false;
    }
    d.group = d.process.processId();
    return true;
}

bool SyncthingPair::waitUntilAnswering(int desk, QString* why)
{
    if (QTest::qWaitFor([&] { return !running(desk) || answers(desk); }, startMs) && answers(desk))
        return true;
    const QString how = running(desk)
                            ? QStringLiteral("in time")
                            : QStringLiteral("(it exited with code %1)").arg(desks_[desk]->process.exitCode());
    *why = QStringLiteral("instance %1's REST API did not answer %2:\n%3").arg(desk).arg(how, logTail(desk));
    return false;
}

bool SyncthingPair::answers(int desk) const
{
    if (!running(desk))
        return false;
    const auto pong = call(desk, "GET", QStringLiteral("/rest/system/ping"), requestMs);
    return pong && pong->object().value(QLatin1String("ping")).toString() == QLatin1String("pong");
}

bool SyncthingPair::sees(int desk, const QString& otherId) const
{
    if (!running(desk))
        return false;
    const auto connections = call(desk, "GET", QStringLiteral("/rest/system/connections"), requestMs);
    if (!connections)
        return false;
    const QJsonObject other =
        connections->object().value(QLatin1String("connections")).toObject().value(otherId).toObject();
    return other.value(QLatin1String("connected")).toBool();
}

bool SyncthingPair::connected() const
{
    return sees(0, desks_[1]->deviceId) && sees(1, desks_[0]->deviceId);
}

bool SyncthingPair::scan(int desk)
{
    return running(desk) && call(desk, "POST", QStringLiteral("/rest/db/scan?folder=") + folderKey, scanMs).has_value();
}

// One REST call, waited for with the event loop turning; nothing when it failed or took over `ms`.
std::optional<QJsonDocument> SyncthingPair::call(int desk, const QByteArray& verb, const QString& path, int ms) const
{
    const Desk& d = *desks_[desk];
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(d.guiPort).arg(path)));
    request.setRawHeader("X-API-Key", d.apiKey.toUtf8());
    request.setTransferTimeout(ms);
    // After a restart the old keep-alive connection is dead; a fresh one each time is simpler.
    request.setRawHeader("Connection", "close");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(network_->sendCustomRequest(request, verb));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    const QByteArray body = reply->readAll();
    // Some answers (a scan's) have no body: an empty document still says it succeeded.
    return body.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(body);
}

}  // namespace tarvolin::testing
