// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A native Wayland window of another program: the user's own window under a tiling compositor,
// or a video player that keeps the screen on with an idle inhibitor, as players do.
//
//   wayland-window [--title TITLE] [--inhibit]
//
// It maps a small grey xdg_toplevel and says "mapped"; with --inhibit it then holds a
// zwp_idle_inhibitor_v1 on it and says "inhibiting". The lines "release" and "inhibit" on stdin
// let the inhibitor go ("released") and take it again. It ends with stdin, or on SIGTERM.

#define _GNU_SOURCE
#include <poll.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

enum { WIDTH = 64, HEIGHT = 64, STRIDE = WIDTH * 4 };

struct client {
    struct wl_display *display;
    struct wl_compositor *compositor;
    struct wl_shm *shm;
    struct xdg_wm_base *wm_base;
    struct zwp_idle_inhibit_manager_v1 *inhibit_manager;
    struct wl_surface *surface;
    struct wl_buffer *buffer;
    struct zwp_idle_inhibitor_v1 *inhibitor;
    bool mapped;
};

static void say(const char *state)
{
    printf("%s\n", state);
    fflush(stdout);
}

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version)
{
    struct client *c = data;
    (void)version;
    if (strcmp(interface, wl_compositor_interface.name) == 0)
        c->compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 1);
    else if (strcmp(interface, wl_shm_interface.name) == 0)
        c->shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, xdg_wm_base_interface.name) == 0)
        c->wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
    else if (strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0)
        c->inhibit_manager = wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1);
}

static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void on_ping(void *data, struct xdg_wm_base *wm_base, uint32_t serial)
{
    (void)data;
    xdg_wm_base_pong(wm_base, serial);
}

static const struct xdg_wm_base_listener wm_base_listener = {on_ping};

// The first configure is answered with the buffer: that maps the window. Later ones (a tiling
// compositor's size) are acknowledged; the buffer stays as it is.
static void on_configure(void *data, struct xdg_surface *xdg_surface, uint32_t serial)
{
    struct client *c = data;
    xdg_surface_ack_configure(xdg_surface, serial);
    if (!c->mapped) {
        wl_surface_attach(c->surface, c->buffer, 0, 0);
        wl_surface_damage(c->surface, 0, 0, WIDTH, HEIGHT);
        c->mapped = true;
    }
    wl_surface_commit(c->surface);
}

static const struct xdg_surface_listener xdg_surface_listener = {on_configure};

// One opaque grey buffer in shared memory.
static struct wl_buffer *make_buffer(struct wl_shm *shm)
{
    const size_t size = (size_t)STRIDE * HEIGHT;
    int fd = memfd_create("wayland-window", MFD_CLOEXEC);
    if (fd < 0)
        return NULL;
    uint32_t *pixels =
        ftruncate(fd, (off_t)size) == 0 ? mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (pixels == MAP_FAILED) {
        close(fd);
        return NULL;
    }
    for (size_t i = 0; i < size / 4; ++i)
        pixels[i] = 0xff808080;
    munmap(pixels, size);
    struct wl_shm_pool *pool = wl_shm_create_pool(shm, fd, (int32_t)size);
    struct wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, WIDTH, HEIGHT, STRIDE, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

static void inhibit(struct client *c, bool on)
{
    if ((c->inhibitor != NULL) == on)
        return;
    if (on) {
        c->inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(c->inhibit_manager, c->surface);
    } else {
        zwp_idle_inhibitor_v1_destroy(c->inhibitor);
        c->inhibitor = NULL;
    }
    wl_display_roundtrip(c->display);
    say(on ? "inhibiting" : "released");
}

// Runs the whole lines stdin has to give; false at its end.
static bool read_commands(struct client *c)
{
    static char pending[256];
    static size_t used;
    ssize_t got = read(STDIN_FILENO, pending + used, sizeof pending - 1 - used);
    if (got <= 0)
        return false;
    used += (size_t)got;
    pending[used] = '\0';
    char *start = pending;
    for (char *end; (end = strchr(start, '\n')); start = end + 1) {
        *end = '\0';
        if (strcmp(start, "release") == 0 || strcmp(start, "inhibit") == 0)
            inhibit(c, strcmp(start, "inhibit") == 0);
        else if (*start)
            fprintf(stderr, "wayland-window: unknown command \"%s\"\n", start);
    }
    used -= (size_t)(start - pending);
    memmove(pending, start, used);
    if (used == sizeof pending - 1)
        used = 0;  // a line too long for any command
    return true;
}

int main(int argc, char **argv)
{
    const char *title = "wayland-window";
    bool inhibiting = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--title") == 0 && i + 1 < argc)
            title = argv[++i];
        else if (strcmp(argv[i], "--inhibit") == 0)
            inhibiting = true;
    }
    struct client c = {0};
    c.display = wl_display_connect(NULL);
    if (!c.display) {
        fprintf(stderr, "wayland-window: cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(c.display);
    wl_registry_add_listener(registry, &registry_listener, &c);
    wl_display_roundtrip(c.display);
    if (!c.compositor || !c.shm || !c.wm_base || !c.inhibit_manager) {
        fprintf(stderr, "wayland-window: the compositor lacks wl_compositor, wl_shm, xdg_wm_base or "
                        "zwp_idle_inhibit_manager_v1\n");
        return 1;
    }
    xdg_wm_base_add_listener(c.wm_base, &wm_base_listener, &c);
    c.buffer = make_buffer(c.shm);
    if (!c.buffer) {
        fprintf(stderr, "wayland-window: no shared-memory buffer\n");
        return 1;
    }
    c.surface = wl_compositor_create_surface(c.compositor);
    struct xdg_surface *xdg_surface = xdg_wm_base_get_xdg_surface(c.wm_base, c.surface);
    xdg_surface_add_listener(xdg_surface, &xdg_surface_listener, &c);
    struct xdg_toplevel *toplevel = xdg_surface_get_toplevel(xdg_surface);
    xdg_toplevel_set_title(toplevel, title);
    xdg_toplevel_set_app_id(toplevel, "wayland-window");
    wl_surface_commit(c.surface);
    while (!c.mapped && wl_display_dispatch(c.display) >= 0)
        ;
    wl_display_roundtrip(c.display);
    say("mapped");
    inhibit(&c, inhibiting);

    struct pollfd fds[2] = {{.fd = wl_display_get_fd(c.display), .events = POLLIN},
                            {.fd = STDIN_FILENO, .events = POLLIN}};
    for (;;) {
        wl_display_flush(c.display);
        if (poll(fds, 2, -1) < 0)
            break;
        if ((fds[0].revents & POLLIN) && wl_display_dispatch(c.display) < 0)
            break;
        if (fds[0].revents & (POLLERR | POLLHUP))
            break;
        if ((fds[1].revents & (POLLIN | POLLHUP)) && !read_commands(&c))
            break;
    }
    wl_display_disconnect(c.display);
    return 0;
}
