#!/usr/bin/env python3
"""A pointer and a keyboard of their own on a wlroots compositor, for the Wayland check.

Speaks the Wayland wire protocol itself (no binding is packaged for the wlroots virtual-pointer
and virtual-keyboard protocols) and stays connected, so that the program sees one keyboard, sent
its keymap once, and one pointer, which gives the seat its pointer: a keyboard made afresh for
every key would race its own keymap. Commands, one a line on the standard input, each answered
"ok" once the compositor has taken it (or "error: ..."):
  move X Y      the pointer to (X, Y) in the layout's logical pixels
  press, release, click X Y   the left button
  key K         a key by its keysym name, with modifiers before it: Return, space, Right, alt+s
Usage: wayland_input.py <layout width> <layout height>, in logical pixels (with WAYLAND_DISPLAY
and XDG_RUNTIME_DIR set)
"""
import array
import ctypes
import os
import socket
import struct
import sys
import time

BTN_LEFT = 0x110
MODIFIERS = {"shift": "Shift", "ctrl": "Control", "alt": "Mod1"}
MODIFIER_KEYS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}


def keymap_and_codes():
    """The US keymap as text, a keysym name -> keycode table, and the modifier masks."""
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    xkb.xkb_context_new.restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_keymap_get_as_string.restype = ctypes.c_void_p
    xkb.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_keymap_key_get_syms_by_level.argtypes = [
        ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_uint32,
        ctypes.POINTER(ctypes.POINTER(ctypes.c_uint32))]
    xkb.xkb_keymap_mod_get_index.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    xkb.xkb_keymap_mod_get_index.restype = ctypes.c_uint32
    xkb.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
    xkb.xkb_keysym_from_name.restype = ctypes.c_uint32

    class RuleNames(ctypes.Structure):
        _fields_ = [(n, ctypes.c_char_p) for n in ("rules", "model", "layout", "variant", "options")]

    names = RuleNames(b"evdev", b"pc105", b"us", b"", b"")
    context = xkb.xkb_context_new(0)
    keymap = xkb.xkb_keymap_new_from_names(context, ctypes.byref(names), 0)
    if not keymap:
        sys.exit("wayland_input: no US keymap from xkbcommon")
    text = ctypes.string_at(xkb.xkb_keymap_get_as_string(keymap, 1))
    codes = {}
    for code in range(8, 256):
        syms = ctypes.POINTER(ctypes.c_uint32)()
        for i in range(xkb.xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, ctypes.byref(syms))):
            codes.setdefault(syms[i], code)

    def code_of(name):
        sym = xkb.xkb_keysym_from_name(name.encode(), 0)
        if sym not in codes:
            raise KeyError(name)
        return codes[sym] - 8  # the protocol counts keys as the kernel does

    masks = {k: 1 << xkb.xkb_keymap_mod_get_index(keymap, v.encode()) for k, v in MODIFIERS.items()}
    return text, code_of, masks


class Connection:
    """The compositor's socket: requests out, events read until a sync comes back."""

    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ.get("WAYLAND_DISPLAY", "wayland-0"))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 3  # 1 is the display, 2 its registry
        self.buffer = b""
        self.globals = {}
        self.callbacks = set()
        self.done = set()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b"", fds=()):
        header = struct.pack("=IHH", obj, opcode, 8 + len(payload))
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        self.sock.sendmsg([header + payload], ancillary)

    def roundtrip(self):
        callback = self.new_id()
        self.callbacks.add(callback)
        self.send(1, 0, struct.pack("=I", callback))  # wl_display.sync
        while callback not in self.done:
            self.read_events()

    def read_events(self):
        data = self.sock.recv(65536)
        if not data:
            sys.exit("wayland_input: the compositor closed the connection")
        self.buffer += data
        while len(self.buffer) >= 8:
            obj, opcode, size = struct.unpack_from("=IHH", self.buffer)
            if len(self.buffer) < size:
                break
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            self.event(obj, opcode, body)

    def event(self, obj, opcode, body):
        if obj == 1 and opcode == 0:  # wl_display.error
            _, code, length = struct.unpack_from("=III", body)
            sys.exit(f"wayland_input: protocol error {code}: {body[12:12 + length - 1].decode()}")
        if obj == 2 and opcode == 0:  # wl_registry.global
            name, length = struct.unpack_from("=II", body)
            interface = body[8:8 + length - 1].decode()
            version = struct.unpack_from("=I", body, 8 + (length + 3) // 4 * 4)[0]
            self.globals.setdefault(interface, (name, version))
        elif obj in self.callbacks and opcode == 0:  # wl_callback.done
            self.done.add(obj)
        # The seat's own events are of no use here.

    def bind(self, interface, version):
        if interface not in self.globals:
            sys.exit(f"wayland_input: the compositor offers no {interface}")
        name, offered = self.globals[interface]
        obj = self.new_id()
        encoded = interface.encode() + b"\0"
        padded = encoded + b"\0" * (-len(encoded) % 4)
        self.send(2, 0, struct.pack("=II", name, len(encoded)) + padded
                  + struct.pack("=II", min(version, offered), obj))
        return obj


def main():
    keymap, code_of, masks = keymap_and_codes()
    wl = Connection()
    wl.send(1, 1, struct.pack("=I", 2))  # wl_display.get_registry
    wl.roundtrip()
    seat = wl.bind("wl_seat", 1)
    pointer_manager = wl.bind("zwlr_virtual_pointer_manager_v1", 1)
    keyboard_manager = wl.bind("zwp_virtual_keyboard_manager_v1", 1)
    pointer = wl.new_id()
    wl.send(pointer_manager, 0, struct.pack("=II", seat, pointer))
    keyboard = wl.new_id()
    wl.send(keyboard_manager, 0, struct.pack("=II", seat, keyboard))
    fd = os.memfd_create("keymap")
    os.write(fd, keymap + b"\0")
    wl.send(keyboard, 0, struct.pack("=II", 1, len(keymap) + 1), fds=[fd])  # XKB v1
    os.close(fd)
    wl.roundtrip()
    extent = [int(sys.argv[1]), int(sys.argv[2])]

    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def move(x, y):
        wl.send(pointer, 1, struct.pack("=IIIII", now(), x, y, extent[0], extent[1]))
        wl.send(pointer, 4)

    def button(state):
        wl.send(pointer, 2, struct.pack("=III", now(), BTN_LEFT, state))
        wl.send(pointer, 4)

    def key(chord):
        *mods, name = chord.split("+") if chord != "+" else ["plus"]
        mask = 0
        for m in mods:
            wl.send(keyboard, 1, struct.pack("=III", now(), code_of(MODIFIER_KEYS[m]), 1))
            mask |= masks[m]
            wl.send(keyboard, 2, struct.pack("=IIII", mask, 0, 0, 0))
        code = code_of(name)
        wl.send(keyboard, 1, struct.pack("=III", now(), code, 1))
        wl.send(keyboard, 1, struct.pack("=III", now(), code, 0))
        for m in reversed(mods):
            mask &= ~masks[m]
            wl.send(keyboard, 2, struct.pack("=IIII", mask, 0, 0, 0))
            wl.send(keyboard, 1, struct.pack("=III", now(), code_of(MODIFIER_KEYS[m]), 0))

    # A keyboard's first key makes it the seat's own, and that key reaches no program: it goes
    # now, before the program under test is there.
    key("Shift_L")
    wl.roundtrip()
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if words[0] == "move":
                move(int(words[1]), int(words[2]))
            elif words[0] == "click":
                move(int(words[1]), int(words[2]))
                button(1)
                button(0)
            elif words[0] in ("press", "release"):
                button(1 if words[0] == "press" else 0)
            elif words[0] == "key":
                key(words[1])
            else:
                raise ValueError(words[0])
            wl.roundtrip()
            print("ok", flush=True)
        except (IndexError, KeyError, ValueError) as e:
            print(f"error: {line.strip()} ({e})", flush=True)


if __name__ == "__main__":
    main()
