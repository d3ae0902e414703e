// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GLib before Qt: its headers use `signals` as a name, which Qt defines as a keyword.
#include <gio/gio.h>

#include "shell/platform/settings/gsettings_key.h"

namespace tarvolin {

namespace {

// Why `key` of `schemaId` cannot be read as `type`; empty when it can.
QString problemWith(const QByteArray& schemaId, const QByteArray& key, GSettingsKey::Type type)
{
    // g_settings_new() ends the process on a schema it does not know: look first.
    GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
    GSettingsSchema* schema = schemas ? g_settings_schema_source_lookup(schemas, schemaId.constData(), TRUE) : nullptr;
    if (!schema)
        return QStringLiteral("the schema is not installed");
    QString problem;
    if (!g_settings_schema_has_key(schema, key.constData())) {
        problem = QStringLiteral("the schema has no such key");
    } else {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key.constData());
        const bool boolean = type == GSettingsKey::Type::Boolean;
        if (!g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey),
                                  boolean ? G_VARIANT_TYPE_BOOLEAN : G_VARIANT_TYPE_STRING))
            problem = boolean ? QStringLiteral("the key is not a boolean") : QStringLiteral("the key is not a text");
        g_settings_schema_key_unref(schemaKey);
    }
    g_settings_schema_unref(schema);
    return problem;
}

}  // namespace

GSettingsKey::GSettingsKey(const QString& schema, const QString& key, Type type, QObject* parent)
    : QObject(parent), key_(key.toUtf8())
{
    const QByteArray schemaId = schema.toUtf8();
    problem_ = problemWith(schemaId, key_, type);
    if (!problem_.isEmpty())
        return;
    auto* settings = g_settings_new(schemaId.constData());
    settings_ = settings;
    // GSettings tells through the main context, which Qt's event loop runs.
    const QByteArray signal = "changed::" + key_;
    handler_ = g_signal_connect_swapped(settings, signal.constData(),
                                        G_CALLBACK(+[](GSettingsKey* self) { emit self->changed(); }), this);
    // dconf sends changes only for keys read since the connection was made.
    g_variant_unref(g_settings_get_value(settings, key_.constData()));
}

GSettingsKey::~GSettingsKey()
{
    if (!settings_)
        return;
    g_signal_handler_disconnect(settings_, handler_);
    g_object_unref(settings_);
}

bool GSettingsKey::value() const
{
    return settings_ && g_settings_get_boolean(static_cast<GSettings*>(settings_), key_.constData());
}

QByteArray GSettingsKey::text() const
{
    if (!settings_)
        return {};
    gchar* text = g_settings_get_string(static_cast<GSettings*>(settings_), key_.constData());
    QByteArray copy(text);
    g_free(text);
    return copy;
}

bool inGnomeSession()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':')).contains(QLatin1String("GNOME"));
}

}  // namespace tarvolin
