/* One virtual keyboard on a wlroots compositor's seat that lives as long as
 * this process: one keymap for the whole run, so that an XWayland server and a
 * nested compositor see the same keys every time. Reads key chords from its
 * standard input, one a line ("ctrl+m", "space", "escape", "alt+s"), and
 * presses and releases each; "sync" answers "ok" once the compositor has
 * taken every key before it. */
#define _GNU_SOURCE
#include "virtual-keyboard-client.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

static struct wl_seat* seat;
static struct zwp_virtual_keyboard_manager_v1* manager;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version)
{
    (void)data;
    (void)version;
    if (!strcmp(interface, wl_seat_interface.name) && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (!strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name))
        manager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

struct key_name {
    const char* name;
    uint32_t code;
};

static const struct key_name keys[] = {
    {"m", KEY_M},          {"s", KEY_S}, {"space", KEY_SPACE}, {"escape", KEY_ESC},
    {"return", KEY_ENTER}, {"p", KEY_P}, {"q", KEY_Q},
};

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "keyboard: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !manager) {
        fprintf(stderr, "keyboard: the compositor offers no virtual keyboard\n");
        return 1;
    }
    struct zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);

    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {NULL, "pc105", "us", NULL, NULL};
    struct xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, 0);
    if (!keymap) {
        fprintf(stderr, "keyboard: no keymap\n");
        return 1;
    }
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = strlen(text) + 1;
    int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) {
        fprintf(stderr, "keyboard: cannot hand over the keymap\n");
        return 1;
    }
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    const uint32_t ctrl = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CTRL);
    const uint32_t alt = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_ALT);
    wl_display_roundtrip(display);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = 0;
        if (!strcmp(line, "sync")) {
            wl_display_roundtrip(display);
            printf("ok\n");
            fflush(stdout);
            continue;
        }
        uint32_t mods = 0, modKey = 0, code = 0;
        char* rest = line;
        if (!strncmp(rest, "ctrl+", 5)) {
            mods = ctrl;
            modKey = KEY_LEFTCTRL;
            rest += 5;
        } else if (!strncmp(rest, "alt+", 4)) {
            mods = alt;
            modKey = KEY_LEFTALT;
            rest += 4;
        }
        for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
            if (!strcmp(rest, keys[i].name))
                code = keys[i].code;
        if (!code) {
            fprintf(stderr, "keyboard: unknown key '%s'\n", line);
            continue;
        }
        if (modKey) {
            zwp_virtual_keyboard_v1_key(keyboard, now_ms(), modKey, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_modifiers(keyboard, mods, 0, 0, 0);
        }
        zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
        wl_display_roundtrip(display);
        usleep(30000);
        zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
        if (modKey) {
            zwp_virtual_keyboard_v1_key(keyboard, now_ms(), modKey, WL_KEYBOARD_KEY_STATE_RELEASED);
            zwp_virtual_keyboard_v1_modifiers(keyboard, 0, 0, 0, 0);
        }
        wl_display_roundtrip(display);
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
