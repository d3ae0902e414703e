// GLib before Qt: its headers use `signals` as a name, which Qt defines as a keyword.
#include <gio/gio.h>

#include "shell/platform/not_now/gsettings_flag_source.h"

namespace tarvolin {

SettingsFlag gnomeShowBanners()
{
    return {QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"), false};
}

GSettingsFlagSource::GSettingsFlagSource(SettingsFlag flag, HoldReason reason, QObject* parent)
    : NotNowSource(parent), flag_(std::move(flag)), when_(reason)
{
    // g_settings_new() ends the process on a schema it does not know: look first.
    GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
    const QByteArray schemaId = flag_.schema.toUtf8();
    const QByteArray key = flag_.key.toUtf8();
    GSettingsSchema* schema = schemas ? g_settings_schema_source_lookup(schemas, schemaId.constData(), TRUE) : nullptr;
    QString why;
    if (!schema) {
        why = QStringLiteral("the schema is not installed");
    } else if (!g_settings_schema_has_key(schema, key.constData())) {
        why = QStringLiteral("the schema has no such key");
    } else {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key.constData());
        if (!g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey), G_VARIANT_TYPE_BOOLEAN))
            why = QStringLiteral("the key is not a boolean");
        g_settings_schema_key_unref(schemaKey);
    }
    if (schema)
        g_settings_schema_unref(schema);
    if (!why.isEmpty()) {
        qCInfo(lcNotNow).noquote() << "Do Not Disturb from" << flag_.schema << flag_.key << "cannot be followed:" << why;
        return;
    }
    auto* settings = g_settings_new(schemaId.constData());
    settings_ = settings;
    // GSettings tells through the main context, which Qt's event loop runs.
    const QByteArray signal = "changed::" + key;
    handler_ = g_signal_connect_swapped(settings, signal.constData(), G_CALLBACK(+[](GSettingsFlagSource* self) {
                                            self->read();
                                        }),
                                        this);
    read();
}

GSettingsFlagSource::~GSettingsFlagSource()
{
    if (!settings_)
        return;
    g_signal_handler_disconnect(settings_, handler_);
    g_object_unref(settings_);
}

void GSettingsFlagSource::read()
{
    const bool value = g_settings_get_boolean(static_cast<GSettings*>(settings_), flag_.key.toUtf8().constData());
    setReason(value == flag_.holdsWhen ? std::optional(when_) : std::nullopt);
}

}  // namespace tarvolin
