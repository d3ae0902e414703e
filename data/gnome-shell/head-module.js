// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME 45 and later: the shell's modules as ES modules.
import Clutter from 'gi://Clutter';
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import GObject from 'gi://GObject';
import St from 'gi://St';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import * as PanelMenu from 'resource:///org/gnome/shell/ui/panelMenu.js';
import * as PopupMenu from 'resource:///org/gnome/shell/ui/popupMenu.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

const shell = {Clutter, Gio, GLib, GObject, St, Main, PanelMenu, PopupMenu};

export default class TarvolinExtension extends Extension {
    enable() {
        // The extension's own folder, which holds the glyph's picture.
        shell.dir = this.dir;
        this._topBar = new TarvolinTopBar();
        this._topBar.enable();
    }

    disable() {
        this._topBar.disable();
        this._topBar = null;
    }
}
