// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/settings/contrast.h"

#include "shell/platform/settings/gsettings_key.h"

namespace tarvolin {

namespace {

class GnomeContrast : public Contrast {
public:
    GnomeContrast() : key_(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast"))
    {
        // Signal to signal: listeners get no value with it and call isHigh() again for the new
        // one.
        connect(&key_, &GSettingsKey::changed, this, &Contrast::changed);
    }
    // Also false when the schema or key is missing, since GSettingsKey then has nothing to read.
    bool isHigh() const override { return key_.value(); }

private:
    GSettingsKey key_;
};

// Elsewhere no desktop says; and GSettings there would start GLib's threads and dconf's for a
// question nobody answers.
class NoContrast : public Contrast {
public:
    bool isHigh() const override { return false; }
};

}  // namespace

std::unique_ptr<Contrast> makeContrast()
{
    if (inGnomeSession())
        return std::make_unique<GnomeContrast>();
    return std::make_unique<NoContrast>();
}

}  // namespace tarvolin
