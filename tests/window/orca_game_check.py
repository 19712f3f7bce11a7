#!/usr/bin/python3
"""A round of a game played by keyboard while Orca reads it, judged by what Orca's debug log says
it spoke: each prompt when it changes, the face of each card the player turns before the next
key, each card of the computer's turn without a key, and never a face-down card's identity.

Usage, inside an X server and a D-Bus session with Orca running and writing its debug log to LOG:
orca_game_check.py LOG PROGRAM"""
import re
import subprocess
import sys
import time

CARD = "(?:スペード|ハート|ダイヤ|クラブ)の(エース|[2-9]|10|ジャック|クイーン|キング)"
PLACE = r"(\d+)列(\d)段"
# A cell read as the focus lands on it ends with its role's name; news has none.
ROLE = "(?: push button)?"
FACE = re.compile("^" + CARD + " " + PLACE + ROLE + "$")
CELL = re.compile("^(?:裏向きのカード|空き|" + CARD + ") " + PLACE + ROLE + "$")
FIRST = "１枚目を選択してね"
SECOND = "２枚目を選択してね"
LOOK = "覚えたら、画面をクリックしてね"
COM_TURN = "COM-LV3の番です"
MY_PILE = re.compile(r"^あなたの取り札 (\d+)枚$")
COM_PILE = re.compile(r"^COM-LV3 の取り札 (\d+)枚$")
# The text, then what Orca adds after it: a voice's name, the voice's settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{")
KEY_WAIT = 20  # seconds for what a key makes Orca say, on a busy machine too
COM_TURN_WAIT = 90  # seconds for a whole turn of the computer, a second a card


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Speech:
    """What Orca has spoken so far, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = b""
        self.lines = []
        self.mark = 0

    def poll(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        parts = (self.rest + data).split(b"\n")
        self.rest = parts.pop()
        for part in parts:
            found = SPOKEN.search(part.decode("utf-8", "replace"))
            if found:
                # Orca ends some utterances with a full stop of its own.
                self.lines.append(found.group(1).strip().removesuffix("."))

    def since_mark(self):
        self.poll()
        return self.lines[self.mark:]

    def wait(self, what, test, limit=KEY_WAIT):
        """The first line since the mark that passes test; the mark moves past it."""
        end = time.monotonic() + limit
        while True:
            for i, line in enumerate(self.since_mark()):
                if test(line):
                    self.mark += i + 1
                    return line
            if time.monotonic() >= end:
                fail("%s (spoken since the last key: %r)" % (what, self.since_mark()))
            time.sleep(0.05)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def place_of(line):
    found = CELL.match(line)
    return (int(found.group(found.lastindex - 1)), int(found.group(found.lastindex))) if found \
        else None


def rank_of(line):
    return FACE.match(line).group(1)


class Round:
    """The player's turn to its first miss, the computer's whole turn, and back."""

    def __init__(self, speech):
        self.speech = speech
        self.cursor = None
        self.here = ""  # what the cell under the cursor was last said to show
        # Where a card's face may be named: the cell the player just turned, or any cell while
        # the computer's turn runs; every other naming tells a face-down card.
        self.allowed = set()
        self.faces = {}
        self.checked = 0  # lines before this one have been checked for a face-down card

    def said(self, what, test, limit=KEY_WAIT):
        line = self.speech.wait(what, test, limit)
        self.check_spoken()
        return line

    def check_spoken(self):
        """Every line spoken up to the mark, each once, whether a wait looked for it or not."""
        self.check_no_leak(self.speech.lines[self.checked:self.speech.mark])
        self.checked = max(self.checked, self.speech.mark)

    def from_now(self):
        """Moves the mark past all that was spoken, once it has been checked."""
        self.speech.poll()
        self.speech.mark = len(self.speech.lines)
        self.check_spoken()

    def check_no_leak(self, lines):
        for line in lines:
            if FACE.match(line) and place_of(line) not in self.allowed and "*" not in self.allowed:
                fail("a card's face was spoken where none was turned: %r" % line)
            if FACE.match(line):
                # The same card, read as news or as the focus lands on it with its role.
                card = line.removesuffix(" push button")
                old = self.faces.setdefault(place_of(line), card)
                if old != card:
                    fail("one cell was named as two cards: %r, %r" % (old, line))

    def press(self, name, what, test, limit=KEY_WAIT):
        self.from_now()
        key(name)
        return self.said(what, test, limit)

    def to_board(self):
        for _ in range(10):
            # What the focus landed on, then a moment for the cell that a board's name precedes.
            first = self.press("Tab", "nothing was spoken after Tab", lambda l: l != "tab")
            end = time.monotonic() + 1
            while time.monotonic() < end:
                self.speech.poll()
                cells = [line for line in [first] + self.speech.lines[self.speech.mark:]
                         if CELL.match(line)]
                if cells:
                    self.cursor, self.here = place_of(cells[0]), cells[0]
                    self.from_now()
                    return
                time.sleep(0.05)
        fail("Tab never reached the board's cells")

    def next_face_down(self):
        """Moves the cursor on in reading order to a face-down cell, reading each cell."""
        for _ in range(52):
            if self.here.startswith("裏向きのカード"):
                return
            x, y = self.cursor
            if x == 13:
                key("Right")
                x, y = 1, y % 4 + 1
                name = "Down"
            else:
                x, name = x + 1, "Right"
            line = self.press(name, "the cell under the cursor was not spoken after %s" % name,
                              lambda l, p=(x, y): place_of(l) == p)
            self.cursor, self.here = (x, y), line
        fail("no face-down cell was found")

    def turn_card(self, prompt_after):
        """Space on the face-down cell under the cursor: its face, then the prompt."""
        self.allowed.add(self.cursor)
        face = self.press("space", "the card turned at %s was not spoken before the next key"
                          % (self.cursor,), lambda l: FACE.match(l) and place_of(l) == self.cursor)
        self.here = face
        if prompt_after:
            self.said("the prompt %r was not spoken" % prompt_after, lambda l: l == prompt_after)
        return face

    def play(self):
        while True:
            self.next_face_down()
            first = self.turn_card(SECOND)
            self.next_face_down()
            second = self.turn_card(None)
            if rank_of(first) != rank_of(second):
                self.said("the prompt to look was not spoken", lambda l: l == LOOK)
                break
            self.said("the pair taken was not spoken", lambda l: MY_PILE.match(l))
            self.said("the prompt for a first card did not follow the pair",
                      lambda l: l == FIRST)
            self.allowed.clear()
        self.allowed.clear()
        self.press("space", "the computer's turn was not announced", lambda l: l == COM_TURN)
        self.allowed.add("*")
        computer = []
        while True:
            line = self.said("the computer's turn did not end with the prompt to look",
                             lambda l: FACE.match(l) or l == LOOK or COM_PILE.match(l),
                             COM_TURN_WAIT)
            if line == LOOK:
                break
            if FACE.match(line):
                computer.append(line)
        if len(computer) < 2 or len(computer) % 2:
            fail("the computer's cards were not all spoken: %r" % computer)
        # Its last two lie face up until the look ends; the focus coming back may land on one.
        self.allowed = {place_of(line) for line in computer[-2:]}
        self.press("space", "the player's turn did not come back", lambda l: l == FIRST)
        self.allowed.clear()
        # Back in the player's turn, the cells the computer showed are face down again.
        self.faces.clear()
        self.here = ""
        self.next_face_down()
        self.from_now()
        print("What Orca spoke:\n  " + "\n  ".join(self.speech.lines))
        print("PASS: %d lines spoken, the computer's cards: %s"
              % (len(self.speech.lines), ", ".join(computer)))


def main():
    log, program = sys.argv[1], sys.argv[2]
    speech = Speech(log)
    end = time.monotonic() + 60
    while not _started(log):
        if time.monotonic() > end:
            fail("Orca did not start")
        time.sleep(0.1)
    game = subprocess.Popen([program], stderr=subprocess.DEVNULL)
    try:
        window = None
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pairmind$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.1)
        if window is None:
            fail("the table window did not appear")
        # No window manager gives the window the keyboard; the keys need it.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        speech.wait("the opening prompt was not read", lambda l: "ゲーム開始" in l, 15)
        round_ = Round(speech)
        round_.press("alt+s", "the prompt for a first card was not spoken at the start",
                     lambda l: l == FIRST)
        round_.to_board()
        round_.play()
    finally:
        game.kill()


def _started(log):
    try:
        with open(log, errors="replace") as text:
            return "ORCA: Starting registry" in text.read()
    except OSError:
        return False


main()
