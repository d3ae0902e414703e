// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tarvolin's status item in GNOME Shell's top bar: the glyph in a ring that fills with the day's
// reps, "35/150" beside it, and the status menu. Everything it shows comes from the running copy
// over the session bus (org.tarvolin.Tarvolin, its texts already in the user's language), and
// every item runs one of the copy's actions (org.freedesktop.Application.ActivateAction), so the
// top bar says and does what the tray would. With no copy running, nothing shows.
//
// Shared by the entry point of GNOME 43 and 44 and that of GNOME 45 and later: each is this text
// after a head that imports the shell's modules its own way and defines `shell` with them.

const BUS_NAME = 'org.tarvolin.Tarvolin';
const OBJECT_PATH = '/org/tarvolin/Tarvolin';
const STATUS_INTERFACE = 'org.tarvolin.Tarvolin';
// Owned while the indicator can show: the running copy then leaves the tray alone.
const TOP_BAR_NAME = 'org.tarvolin.Tarvolin.TopBar';
const LIME = [0xC6 / 255, 0xF4 / 255, 0x32 / 255];
const BG = [0x0E / 255, 0x11 / 255, 0x16 / 255];
// As the tray's icon: the glyph, light, on a dark disc inside a ring that fills with the day.
// At 20 px (a panel icon is 16) the glyph inside is 12 px and clear of the ring.
const RING_SIZE = 20;
const RING_LINE = 2;
const GLYPH_SIZE = 12;

function callAction(action, parameter) {
    const {Gio, GLib} = shell;
    const parameters = parameter ? [new GLib.Variant('s', parameter)] : [];
    Gio.DBus.session.call(BUS_NAME, OBJECT_PATH, 'org.freedesktop.Application', 'ActivateAction',
        new GLib.Variant('(sava{sv})', [action, parameters, {}]), null,
        Gio.DBusCallFlags.NO_AUTO_START, -1, null, null);
}

// A property of the proxy as a plain value; `fallback` while it has none.
function read(proxy, name, fallback) {
    const value = proxy.get_cached_property(name);
    return value ? value.recursiveUnpack() : fallback;
}

// The glyph inside a ring drawn as far round as the day has come.
function makeRingIcon() {
    const {St, Clutter, Gio} = shell;
    const box = new St.Widget({layout_manager: new Clutter.BinLayout(), y_align: Clutter.ActorAlign.CENTER});
    const ring = new St.DrawingArea({width: RING_SIZE, height: RING_SIZE});
    ring.fraction = 0;
    ring.connect('repaint', area => {
        const cr = area.get_context();
        const [width, height] = area.get_surface_size();
        const line = RING_LINE;
        const radius = Math.min(width, height) / 2 - line / 2;
        cr.setSourceRGBA(BG[0], BG[1], BG[2], 1);
        cr.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI);
        cr.fill();
        cr.setLineWidth(line);
        cr.setSourceRGBA(1, 1, 1, 0.22);
        cr.arc(width / 2, height / 2, radius, 0, 2 * Math.PI);
        cr.stroke();
        if (area.fraction > 0) {
            cr.setSourceRGBA(LIME[0], LIME[1], LIME[2], 1);
            const start = -Math.PI / 2;
            cr.arc(width / 2, height / 2, radius, start, start + 2 * Math.PI * Math.min(area.fraction, 1));
            cr.stroke();
        }
        cr.$dispose();
    });
    const glyph = new St.Icon({gicon: new Gio.FileIcon({file: shell.dir.get_child('glyph.png')}),
        icon_size: GLYPH_SIZE, x_align: Clutter.ActorAlign.CENTER, y_align: Clutter.ActorAlign.CENTER});
    box.add_child(ring);
    box.add_child(glyph);
    box.ring = ring;
    return box;
}

function menuItemFor(entry) {
    const {PopupMenu} = shell;
    const [kind, label, action, parameter] = entry;
    switch (kind) {
    case 'separator':
        return new PopupMenu.PopupSeparatorMenuItem();
    case 'toggle':
    case 'toggle-on': {
        const item = new PopupMenu.PopupSwitchMenuItem(label, kind === 'toggle-on');
        item.connect('toggled', () => callAction(action, parameter));
        return item;
    }
    case 'command': {
        const item = new PopupMenu.PopupMenuItem(label);
        item.connect('activate', () => callAction(action, parameter));
        return item;
    }
    default: {
        const item = new PopupMenu.PopupMenuItem(label, {reactive: false, can_focus: false});
        item.label.opacity = 180;
        return item;
    }
    }
}

class TarvolinIndicator {
    constructor(proxy) {
        const {St, Clutter, Main, PanelMenu} = shell;
        this._proxy = proxy;
        this._button = new PanelMenu.Button(0.0, 'Tarvolin', false);
        // Room between the ring and the figures, as between a panel icon and its label.
        const box = new St.BoxLayout({style_class: 'panel-status-menu-box', style: 'spacing: 6px;'});
        this._icon = makeRingIcon();
        this._label = new St.Label({y_align: Clutter.ActorAlign.CENTER});
        box.add_child(this._icon);
        box.add_child(this._label);
        this._button.add_child(box);
        this._changed = proxy.connect('g-properties-changed',
            (source, changed) => this._update(changed.deepUnpack()));
        Main.panel.addToStatusArea('tarvolin', this._button);
        this._update(null);
    }

    // `changed`: the properties that changed, or null for all of them.
    _update(changed) {
        const proxy = this._proxy;
        const reps = read(proxy, 'Reps', 0);
        const goal = read(proxy, 'Goal', 0);
        const title = read(proxy, 'Title', '');
        const paused = read(proxy, 'Paused', false);
        this._label.text = title;
        // Paused: still there, but quiet.
        this._button.opacity = paused ? 160 : 255;
        this._icon.ring.fraction = goal > 0 ? reps / goal : 0;
        this._icon.ring.queue_repaint();
        // What the tray's tooltip says, for whoever reads the top bar aloud.
        const lines = read(proxy, 'ToolTip', []).filter(line => line.length > 0);
        this._button.accessible_name = lines.join(', ');
        // The menu is made ahead rather than as it opens: the shell opens no menu while it is
        // empty.
        if (!changed || 'Menu' in changed || 'ToolTip' in changed)
            this._buildMenu();
    }

    _buildMenu() {
        const menu = this._button.menu;
        menu.removeAll();
        // The tooltip's last line heads the menu, as it would over the tray.
        const lines = read(this._proxy, 'ToolTip', ['']);
        menu.addMenuItem(menuItemFor(['text', lines[lines.length - 1], '', '']));
        for (const entry of read(this._proxy, 'Menu', []))
            menu.addMenuItem(menuItemFor(entry));
    }

    destroy() {
        this._proxy.disconnect(this._changed);
        this._button.destroy();
    }
}

// Shows the indicator while a copy runs, and says on the bus that it does.
class TarvolinTopBar {
    enable() {
        const {Gio} = shell;
        this._owner = Gio.bus_own_name(Gio.BusType.SESSION, TOP_BAR_NAME, Gio.BusNameOwnerFlags.NONE,
            null, null, null);
        this._watch = Gio.bus_watch_name(Gio.BusType.SESSION, BUS_NAME, Gio.BusNameWatcherFlags.NONE,
            () => this._appeared(), () => this._vanished());
    }

    disable() {
        const {Gio} = shell;
        Gio.bus_unwatch_name(this._watch);
        Gio.bus_unown_name(this._owner);
        this._vanished();
    }

    _appeared() {
        const {Gio} = shell;
        this._cancellable = new Gio.Cancellable();
        Gio.DBusProxy.new_for_bus(Gio.BusType.SESSION, Gio.DBusProxyFlags.DO_NOT_AUTO_START, null,
            BUS_NAME, OBJECT_PATH, STATUS_INTERFACE, this._cancellable, (source, result) => {
                try {
                    const proxy = Gio.DBusProxy.new_for_bus_finish(result);
                    this._vanished();
                    this._indicator = new TarvolinIndicator(proxy);
                } catch (e) {
                    if (!e.matches?.(Gio.IOErrorEnum, Gio.IOErrorEnum.CANCELLED))
                        logError(e, 'Tarvolin: cannot read the running copy');
                }
            });
    }

    _vanished() {
        this._cancellable?.cancel();
        this._indicator?.destroy();
        this._indicator = null;
    }
}
