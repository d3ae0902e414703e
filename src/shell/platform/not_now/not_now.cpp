#include "shell/platform/not_now/not_now.h"

#include "shell/platform/not_now/bus_flag_source.h"
#include "shell/platform/not_now/gsettings_flag_source.h"
#include "shell/platform/not_now/pipewire_capture_source.h"
#include "shell/platform/not_now/x11_fullscreen_source.h"

#include <QDBusConnection>


namespace tarvolin {

Q_LOGGING_CATEGORY(lcNotNow, "tarvolin.notnow", QtInfoMsg)

namespace {

struct ReasonKey {
    HoldReason reason;
    const char* key;
};
constexpr ReasonKey REASON_KEYS[] = {
    {HoldReason::Call, "call"},
    {HoldReason::Presenting, "presenting"},
    {HoldReason::DoNotDisturb, "do-not-disturb"},
};

}  // namespace

QString holdReasonKey(HoldReason reason)
{
    for (const ReasonKey& k : REASON_KEYS) {
        if (k.reason == reason)
            return QString::fromLatin1(k.key);
    }
    return {};
}

std::optional<HoldReason> holdReasonFromKey(const QString& key)
{
    for (const ReasonKey& k : REASON_KEYS) {
        if (key == QLatin1String(k.key))
            return k.reason;
    }
    return std::nullopt;
}

void NotNowSource::setReason(std::optional<HoldReason> reason)
{
    if (reason == reason_)
        return;
    reason_ = reason;
    emit changed();
}

AnyNotNow::AnyNotNow(std::vector<std::unique_ptr<NotNowSource>> sources, QObject* parent)
    : NotNowSource(parent), sources_(std::move(sources))
{
    for (const auto& source : sources_)
        connect(source.get(), &NotNowSource::changed, this, &AnyNotNow::update);
    update();
}

AnyNotNow::~AnyNotNow() = default;

void AnyNotNow::update()
{
    // The enum's order is the order of precedence.
    std::optional<HoldReason> most;
    for (const auto& source : sources_) {
        const std::optional<HoldReason> reason = source->reason();
        if (reason && (!most || *reason < *most))
            most = reason;
    }
    setReason(most);
}

std::unique_ptr<NotNowSource> makeNotNow(const QDBusConnection& session)
{
    std::vector<std::unique_ptr<NotNowSource>> sources;
    sources.push_back(std::make_unique<BusFlagSource>(session, notificationsInhibited(), HoldReason::DoNotDisturb));
    sources.push_back(std::make_unique<BusFlagSource>(session, dunstPaused(), HoldReason::DoNotDisturb));
    // GNOME's setting outlives a GNOME session: on another desktop it says nothing about now.
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':')).contains(QLatin1String("GNOME")))
        sources.push_back(std::make_unique<GSettingsFlagSource>(gnomeShowBanners(), HoldReason::DoNotDisturb));
    sources.push_back(std::make_unique<PipeWireCaptureSource>());
    if (std::unique_ptr<NotNowSource> fullscreen = X11FullscreenSource::open(qgetenv("DISPLAY")))
        sources.push_back(std::move(fullscreen));
    return std::make_unique<AnyNotNow>(std::move(sources));
}

}  // namespace tarvolin
