#!/usr/bin/python3
"""A screen reader's view of the running program over the accessibility bus: the board's 52
cells and their names, a cell pressed through its action, the name change and the focus that
follow, the cursor moved by a real key press, and presses behind the abort question refused.

Usage, inside an X server and a D-Bus session, with the program running: atspi_client.py"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CARD = "(スペード|ハート|ダイヤ|クラブ)の(エース|[2-9]|10|ジャック|クイーン|キング)"
events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def on_event(event):
    try:
        events.append((event.type, event.source.name))
    except Exception:  # the source may be gone by now; such a report tells nothing
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, limit, probe):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree may change under the look-up; look again
            found = None
        if found:
            return found
        pump(0.1)
    fail(what)


def find(root, test, depth=6):
    if depth < 0:
        return None
    for child in root:
        if child is None:
            continue
        if test(child):
            return child
        below = find(child, test, depth - 1)
        if below is not None:
            return below
    return None


def named(name, role=None):
    return lambda a: a.name == name and (role is None or a.getRoleName() == role)


def press_action(accessible):
    """The press of accessible, looked up now and made by one call later."""
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return lambda: action.doAction(i)
    fail(accessible.name + " has no press action")


def press(accessible):
    press_action(accessible)()


def titled(prefix, role):
    """A button or a window by the start of its name, whatever access-key mark follows."""
    return lambda a: (a.name or "").startswith(prefix) and a.getRoleName() == role


def place(index):
    return "%d列%d段" % (index % 13 + 1, index // 13 + 1)


def main():
    app = wait_for("the program is not on the accessibility bus", 10, lambda: next(
        (a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "pairmind"),
        None))
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:state-changed:focused")
    board = wait_for("no board", 5, lambda: find(app, named("場のカード")))
    cells = list(board)
    if len(cells) != 52:
        fail("the board has %d children, not 52" % len(cells))
    for i, cell in enumerate(cells):
        if cell.name != "裏向きのカード " + place(i):
            fail("cell %d is named %r" % (i, cell.name))

    press(wait_for("no start button", 5, lambda: find(app, named("ゲーム開始", "push button"))))
    wait_for("the game did not start", 5, lambda: find(app, named("１枚目を選択してね", "status bar")))

    # Cell (2, 2), pressed as a screen reader presses it: it turns, and says its card.
    cell = cells[14]
    press(cell)
    face = re.compile("^" + CARD + " " + place(14) + "$")
    wait_for("the pressed cell did not turn", 5, lambda: face.match(cell.name))
    wait_for("the prompt did not ask for the second card", 5,
             lambda: find(app, named("２枚目を選択してね", "status bar")))
    wait_for("no name change was reported for the turned cell", 5, lambda: any(
        t.startswith("object:property-change:accessible-name") and face.match(n or "")
        for t, n in events))

    # The keyboard focus on the board lands on the cursor's cell, which the press moved there;
    # a real Right key moves it on, and the focus goes with it.
    board.queryComponent().grabFocus()
    wait_for("the focus did not go to the cursor's cell", 5, lambda: any(
        t.startswith("object:state-changed:focused") and (n or "").endswith(" " + place(14))
        for t, n in events))
    subprocess.run(["xdotool", "key", "Right"], check=True)
    wait_for("the focus did not follow the cursor", 5, lambda: any(
        t.startswith("object:state-changed:focused") and n == "裏向きのカード " + place(15)
        for t, n in events))

    # The abort question open: what a screen reader presses behind it is refused, a card as a
    # button; the question's own buttons are not. A refused press on a button would click at
    # the end of its animation (100 ms), so the question stays open a while longer.
    press(find(app, titled("ゲーム中止", "push button")))
    desktop_app = lambda: next(a for a in pyatspi.Registry.getDesktop(0) if a.name == "pairmind")
    question = wait_for("the abort question did not open", 5,
                        lambda: find(desktop_app(), titled("中止確認", "alert"), 0))
    behind = cells[30]
    press(behind)
    buttons = [find(app, titled(prefix, "push button")) for prefix in ("ゲーム中止", "終了", "Ver")]
    for button in buttons:
        press(button)
    pump(0.5)
    if behind.name != "裏向きのカード " + place(30):
        fail("a card pressed behind the question turned: %r" % behind.name)
    if find(app, named("２枚目を選択してね", "status bar")) is None:
        fail("the turn moved on behind the question")
    if not face.match(cell.name):
        fail("the first card of the try was turned back: %r" % cell.name)
    # Its answer and, a moment later, the same presses behind it: made while it is still open
    # (well within the 100 ms of the answer's animation, one call each), they are refused,
    # though it has gone by the end of their animations.
    answer = press_action(wait_for("the question has no No button", 5,
                                   lambda: find(question, titled("いいえ", "push button"))))
    presses_behind = [press_action(button) for button in buttons]
    answer()
    for press_behind in presses_behind:
        press_behind()
    no_window = lambda: all(a.getRoleName() not in ("alert", "dialog") for a in desktop_app())
    wait_for("a window stayed open or opened behind the question", 5, no_window)
    pump(0.5)
    if not no_window():
        fail("a press made behind the question opened a window once it had gone")

    # With the question answered, the same press is taken.
    press(behind)
    wait_for("the card was not turned once the question had gone", 5,
             lambda: behind.name != "裏向きのカード " + place(30))
    print("PASS")


main()
