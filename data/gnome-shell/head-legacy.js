// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME 43 and 44: the shell's modules through the legacy imports.
const {Clutter, Gio, GLib, GObject, St} = imports.gi;
const Main = imports.ui.main;
const PanelMenu = imports.ui.panelMenu;
const PopupMenu = imports.ui.popupMenu;
const shell = {Clutter, Gio, GLib, GObject, St, Main, PanelMenu, PopupMenu};

/* exported init */
function init() {
    // The extension's own folder, which holds the glyph's picture.
    shell.dir = imports.misc.extensionUtils.getCurrentExtension().dir;
    return new TarvolinTopBar();
}
