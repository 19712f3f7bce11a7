#!/usr/bin/python3
"""Whole games played by keyboard while Orca reads them, by a player that chooses every key from
what Orca's debug log says it spoke: it remembers each card it heard with its place, goes to a
cell by N (the next face-down card), by the arrows when it is near, else by its place (G, the
column, the row), and turns a pair it knows, or else a card it has not heard. Judged by what was
spoken: every card the player turns before its next key, the computer's cards without a key,
never a face-down card's identity, nothing but news between a card and the next news (no
'Pairmind', no board or panel line), the standing after each pair, each part of a place as
typed, and the result with both scores; the player must win against level 3.

It prints its figures per game: the minutes on the clock (see Clock), keys pressed, lines
spoken and seconds of speech (estimated from the text), how long after it was drawn the last
card of each computer's turn began to be heard, and per turn; then a summary of the games of
each form of speech (FORMS). Before the games it saves the settings, opens and closes the About
box, and starts and aborts a game, checking what each says, and T after the abort (the fresh
deal's standing). On the way through a game it also presses P and N round the board from the
first cell and back; T (the standing) at the start and in the look after the computer's first
turn; G 1 3 4 to the last cell, G and Escape, and G 0 1 1 back; R before the computer has
played, then in the look after the computer's first turn and after its first with a pair, and
again once the look has ended (its cards with places and its pairs, a card turned back said as
face down); and walks its own pile, once it holds two pairs, by Tab, the arrows, Home and End,
each card read. These keys and what they make Orca say stay out of the figures. After each
game it answers はい and T says that game's result. With --before-blind-keys it
plays a build of the program from before the blind player's keys, when the board did not keep its
focus and the standing was not spoken (cells read as push buttons, the board reached by Tab, the
piles' counts as the only word of a pair), and checks only what that build promised, to measure
it. With --english it plays the program started on an English desktop (LANG=en_US.UTF-8) with
Orca's voice set to English, and holds it to the same, each line in English, and every utterance
to an English voice.

Usage, inside an X server and a D-Bus session with Orca running and writing its debug log to LOG:
orca_game_check.py [--before-blind-keys | --english] LOG PROGRAM"""
import os
import re
import subprocess
import sys
import time

RANK = "(エース|[2-9]|10|ジャック|クイーン|キング)"
CARD = "(?:スペード|ハート|ダイヤ|クラブ)の" + RANK
PLACE = r"(\d+)列(\d)段"
# A cell read as the focus lands on it; a button's role name follows it before the blind keys.
ROLE = "(?: push button)?"
FACE = re.compile("^" + CARD + " " + PLACE + ROLE + "$")
SHORT = re.compile("^" + RANK + " " + PLACE + "$")
CELL = re.compile("^(?:裏向きのカード|空き|" + CARD + ") " + PLACE + ROLE + "$")
FIRST = "１枚目を選択してね"
SECOND = "２枚目を選択してね"
LOOK = "覚えたら、画面をクリックしてね"
# The brief form: the player's own card by its face, a pair by its mark and the standing (the
# player's score first, the computer's turn's count when it took more than one), the prompt to
# look in full once a game and then this, the turn's prompts by whose turn it is.
BRIEF_FACE = re.compile("^" + CARD + "$")
BRIEF_PAIR = re.compile(r"^ペア(?:(\d+)組)? (\d+)対(\d+)$")
LOOK_BRIEF = "覚えたらスペース"
# The brief form's prompts that change whose turn it is.
FIRST_BRIEF = "あなたの番"
COM_TURN_BRIEF = "COMの番"
VERDICT = re.compile("(あなたの勝ちです|コンピュータの勝ちです|引き分けです)")
QUESTION = "もう一度やりますか"
COM_TURN = "COM-LV3の番です"
STANDING = re.compile(r"^ペア (あなた|COM-LV3 )の得点 (\d+)点 残り (\d+)組$")
PILE = re.compile(r"^(あなた|COM-LV3 )の取り札 (\d+)枚$")
# The result, as T says it again and as the question is named by it (after its role's name).
RESULT = re.compile(r"^(?:alert |警告 )?結果 あなたの得点 (\d+)点 COM-LV3 の得点 (\d+)点 (.*)$")
RETOLD = "COM-LV3 の番: "
# T: the standing asked for, and what the place keys say back.
ASKED = re.compile(r"^あなたの得点 (\d+)点 COM-LV3 の得点 (\d+)点 残り (\d+)組$")
PLACE_BEGUN = "移動"
CANCELLED = "取り消し"
FACE_DOWN_SHORT = "裏向き"
SCORE = re.compile(r"^あなたの得点 (\d+)点\b")
# Lines that say where the focus went, not news.
BOUNCE = re.compile(r"^(Pairmind|場のカード.*|.*パネル|.* panel)$")
# The text, then what Orca adds after it: a voice's name, the voice's settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{")
KEY_WAIT = 20  # seconds for what a key makes Orca say, on a busy machine too
# A player who remembers every card can still lose a deal: it plays again, up to this many games.
GAMES = 3
GAME_PID = 0  # the program's process, whose windows get the keyboard
COM_TURN_WAIT = 120  # seconds for a whole turn of the computer, a second a card
# Seconds a character of speech takes: a card and its place, 13 characters, took 2.2 to 2.5 s
# with Orca's Japanese voice.
SECONDS_PER_CHARACTER = 0.18
RANKS = {"エース": 1, "ジャック": 11, "クイーン": 12, "キング": 13}
# The player's pace on the clock: it acts this long after it has heard a line whole, and types
# the parts of a place it knows this far apart.
REACT = 0.5
TYPED = 0.2
# The ways of speaking the check plays in, each its own games and figures.
FORMS = ("brief", "full")
FORM_BUTTONS = {"full": "詳しく", "brief": "簡潔"}
# The words of the game beside the patterns above.
NAME_END = " "  # after a card's name, before its place
RETOLD_PLACE = " %d列%d段"
RETOLD_IN_TRY = " "
RETOLD_NEXT_TRY = ", "
RETOLD_PAIR = " ペア"
NO_TURN = "まだありません"
OWNERS = ("あなた", "COM-LV3 ")  # as STANDING and PILE name the sides
PILE_NAME = "あなたの取り札 %d枚"
COLUMN_TYPED = "%d列"
LAST_LEFT = "残り 0組"
FIRST_CELL = "裏向きのカード 1列1段"
OPENING = "ゲーム開始"
SAVE = "保存"
SAVED = "設定を保存しました レベル3 先攻"
LANGUAGE_SHOWN = "日本語"  # the language's button selected in the settings
YES = "はい"
START_BUTTON = "ゲーム開始 push button"
WAITING_AFTER_ABORT = "[ゲーム開始]ボタンでスタートします"
WAITING = "[ゲーム開始]ボタンでスタートします。"


def asked_text(mine, theirs, left):
    """What T says: both scores and the pairs left."""
    return "あなたの得点 %d点 COM-LV3 の得点 %d点 残り %d組" % (mine, theirs, left)


def com_standing_text(score, left):
    """The full form's standing after a pair of the computer's."""
    return "ペア COM-LV3 の得点 %d点 残り %d組" % (score, left)


def brief_pair_text(taken, mine, theirs):
    """The brief form's pairs of a turn and the standing."""
    return "ペア%s %d対%d" % ("" if taken == 1 else "%d組" % taken, mine, theirs)


# The language Orca's speech must be set to, from its log; None: as the desktop sets it.
VOICE_LANGUAGE = None
PROGRAM_ENVIRONMENT = None  # the program's environment; None: the check's own
# Orca's log of what it set speech-dispatcher to (a line of a longer entry, indented).
SD_LANGUAGE = re.compile(r"^\s*SD rate .* language (\S+)")


def speak_english():
    """The words of the game in English, as the program started on an English desktop speaks
    them; Orca leaves out a line's last full stop."""
    rank = "(ace|[2-9]|10|jack|queen|king)"
    card = rank + " of (?:spades|hearts|diamonds|clubs)"
    place = r"column (\d+), row (\d)"

    def left(n):
        return "%d pair%s left" % (n, "" if n == 1 else "s")

    words = {
        "RANK": rank, "CARD": card, "PLACE": place,
        "FACE": re.compile("^" + card + ", " + place + ROLE + "$"),
        "SHORT": re.compile("^" + rank + ", " + place + "$"),
        "CELL": re.compile("^(?:face-down card|empty|" + card + "), " + place + ROLE + "$"),
        "FIRST": "Pick your first card",
        "SECOND": "Pick your second card",
        "LOOK": "Got them? Click the board",
        "BRIEF_FACE": re.compile("^" + card + "$"),
        "BRIEF_PAIR": re.compile(r"^(?:Pair|(\d+) pairs)\. (\d+) to (\d+)$"),
        "LOOK_BRIEF": "Got them? Space",
        "VERDICT": re.compile("(You win|The computer wins|It's a draw)"),
        "QUESTION": "Play again",
        "COM_TURN": "COM-LV3's turn",
        "FIRST_BRIEF": "Your turn",
        "COM_TURN_BRIEF": "COM's turn",
        "STANDING": re.compile(r"^Pair\. (Your|COM-LV3's) score: (\d+)\. (\d+) pairs? left$"),
        "PILE": re.compile(r"^(Your|COM-LV3's) pile: (\d+) cards?$"),
        "RESULT": re.compile(
            r"^(?:alert )?Result\. Your score: (\d+)\. COM-LV3's score: (\d+)\. (.*)$"),
        "RETOLD": "COM-LV3's turn: ",
        "ASKED": re.compile(r"^Your score: (\d+)\. COM-LV3's score: (\d+)\. (\d+) pairs? left$"),
        "PLACE_BEGUN": "Go to",
        "CANCELLED": "cancelled",
        "FACE_DOWN_SHORT": "face down",
        "SCORE": re.compile(r"^Your score: (\d+)\b"),
        "BOUNCE": re.compile(r"^(Pairmind|Cards on the table.*|.* panel)$"),
        "RANKS": {"ace": 1, "jack": 11, "queen": 12, "king": 13},
        # Not measured: an English voice at Orca's default rate, some 170 words a minute.
        "SECONDS_PER_CHARACTER": 0.07,
        "FORM_BUTTONS": {"full": "In full", "brief": "Brief"},
        "NAME_END": ", ",
        "RETOLD_PLACE": ", column %d, row %d",
        "RETOLD_IN_TRY": " and ",
        "RETOLD_NEXT_TRY": "; ",
        "RETOLD_PAIR": ", a pair",
        "NO_TURN": "none yet",
        "OWNERS": ("Your", "COM-LV3's"),
        "PILE_NAME": "Your pile: %d cards",
        "COLUMN_TYPED": "column %d",
        "LAST_LEFT": "0 pairs left",
        "FIRST_CELL": "face-down card, column 1, row 1",
        "OPENING": "Start Game",
        "SAVE": "Save",
        "SAVED": "Settings saved. Level 3 First",
        "LANGUAGE_SHOWN": "English",
        "YES": "Yes",
        "START_BUTTON": "Start Game push button",
        "WAITING_AFTER_ABORT": "Press [Start Game] to begin",
        "WAITING": "Press [Start Game] to begin",
        "asked_text": lambda mine, theirs, n: "Your score: %d. COM-LV3's score: %d. %s" % (
            mine, theirs, left(n)),
        "com_standing_text": lambda score, n: "Pair. COM-LV3's score: %d. %s" % (score, left(n)),
        "brief_pair_text": lambda taken, mine, theirs: "%s. %d to %d" % (
            "Pair" if taken == 1 else "%d pairs" % taken, mine, theirs),
        "VOICE_LANGUAGE": "en",
        # One game, in the form a player starts with: the full form's English words are held by
        # the window tests, and a second game would double the check's four minutes.
        "FORMS": ("brief",),
    }
    globals().update(words)
    environment = dict(os.environ)
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        environment.pop(name, None)
    environment["LANG"] = "en_US.UTF-8"
    globals()["PROGRAM_ENVIRONMENT"] = environment


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def rank_number(text):
    return RANKS.get(text) or int(text)


def place_of(line):
    found = CELL.match(line) or SHORT.match(line)
    return (int(found.group(found.lastindex - 1)), int(found.group(found.lastindex))) if found \
        else None


def face_of(line):
    """The rank and the place of a card's face spoken in full or short, else None."""
    found = FACE.match(line) or SHORT.match(line)
    if not found:
        return None
    return rank_number(found.group(1)), (int(found.group(2)), int(found.group(3)))


def speech_seconds(line):
    return len(line.replace(" ", "")) * SECONDS_PER_CHARACTER


class Speech:
    """What Orca has spoken so far, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = b""
        self.lines = []
        self.times = []  # when each line was read from the log, about when Orca sent it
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
                self.times.append(time.monotonic())

    def wait(self, what, test, limit=KEY_WAIT):
        """The first line since the mark that passes test; the mark moves past it."""
        end = time.monotonic() + limit
        while True:
            self.poll()
            for i, line in enumerate(self.lines[self.mark:]):
                if test(line):
                    self.mark += i + 1
                    return line
            if time.monotonic() >= end:
                fail("%s (spoken since the last key: %r)" % (what, self.lines[self.mark:]))
            time.sleep(0.02)

    def settle(self, quiet=0.3):
        """Waits until nothing new has been spoken for a moment."""
        count = -1
        while count != len(self.lines):
            count = len(self.lines)
            time.sleep(quiet)
            self.poll()


class Clock:
    """The game's time as a blind player would spend it. The check presses a key as soon as
    the line it needs is in Orca's log; the player has to hear it first. So Orca's lines are
    taken to be said one after the other at the estimated pace, each from when it was logged, a
    key cutting what was still to be said (Orca stops speaking at a key); a key waits until the
    line it acts on has been heard whole and a moment more, or a cell's name has begun (the next
    arrow goes as soon as it does), and a place's parts are typed a moment apart. The clock is
    the check's own time plus those waits."""

    def __init__(self, speech):
        self.speech = speech
        self.added = 0.0
        self.seen = len(speech.lines)
        self.queue_end = 0.0
        self.heard = {}  # line index -> (logged, begun, ended) on the clock

    def now(self):
        return time.monotonic() + self.added

    def enter(self, aside):
        for i in range(self.seen, len(self.speech.lines)):
            if i in aside:
                continue
            logged = self.speech.times[i] + self.added
            begun = max(logged, self.queue_end)
            self.queue_end = begun + speech_seconds(self.speech.lines[i])
            self.heard[i] = (logged, begun, self.queue_end)
        self.seen = len(self.speech.lines)

    def key(self, acted_on, typed, aside):
        """A key the player presses after the line acted_on = (index, begun)."""
        self.enter(aside)
        now = self.now()
        ready = now
        if typed:
            ready = now + TYPED
        elif acted_on and acted_on[0] in self.heard:
            _, begun, ended = self.heard[acted_on[0]]
            ready = begun if acted_on[1] else ended + REACT
        self.added += max(0.0, ready - now)
        self.queue_end = min(self.queue_end, self.now())

    def lag(self, index):
        """How long after it was logged line index began to be heard."""
        logged, begun, _ = self.heard[index]
        return begun - logged


class Player:
    def __init__(self, speech, before_blind_keys, form="full"):
        self.speech = speech
        self.before_blind_keys = before_blind_keys
        self.full = before_blind_keys or form == "full"
        self.looks = 0  # prompts to look said in this game
        self.own_face = False  # a key of the player's has just turned a card
        self.clock = Clock(speech)
        self.acted_on = None  # the line the next key acts on: (index, whether begun is enough)
        self.lags = []  # of each computer's turn, its last card heard after it was drawn
        self.cursor = None
        self.known = {}  # place -> rank, of the face-down cards heard
        self.taken = set()
        self.face_up = set()  # places whose face the table shows now
        self.any_face = False  # the computer's turn: its cards may lie anywhere
        self.keys = 0
        self.checked = 0
        self.turns = []  # (whose, lines spoken in the turn)
        self.turn_start = 0
        self.pairs = [0, 0]
        self.result = None
        self.names = {}  # place -> the full name of the card heard there, of the player's turns
        self.pile = []  # the player's pile, first taken first, by the cards' full names
        self.pile_walked = False
        self.retold = False  # R was tried after a computer's turn
        self.retold_pair = False  # and after one with a pair
        self.aside = set()  # lines spoken for keys of the check's own, left out of the figures
        self.aside_keys = 0
        self.aside_seconds = 0.0

    # What was spoken, checked line by line.
    def check(self):
        self.speech.poll()
        for line in self.speech.lines[self.checked:self.speech.mark]:
            face = face_of(line)
            if face and not self.any_face and face[1] not in self.face_up:
                fail("a card's face was spoken where none lies face up: %r" % line)
            if BRIEF_FACE.match(line) and not self.own_face:
                fail("a card was named without a place where the player turned none: %r" % line)
            if not self.before_blind_keys and BOUNCE.match(line):
                fail("a line of where the focus went came between the news: %r" % line)
        self.checked = max(self.checked, self.speech.mark)

    def said(self, what, test, limit=KEY_WAIT):
        line = self.speech.wait(what, test, limit)
        self.check()
        self.acted_on = (self.speech.mark - 1, bool(CELL.match(line)))
        return line

    def key(self, name, typed=False):
        self.speech.poll()
        self.speech.mark = len(self.speech.lines)
        self.check()
        self.keys += 1
        self.clock.key(self.acted_on, typed, self.aside)
        subprocess.run(["xdotool", "key", name], check=True)

    def aside_key(self, name, what, test, judged=False):
        """A key of the check's own and the line it makes Orca say, both kept out of the
        figures. Unless judged, its lines are not held to the rules of the game's news: the
        focus leaves the board on purpose."""
        self.speech.poll()
        self.speech.mark = len(self.speech.lines)
        self.check()
        self.aside_keys += 1
        pressed = time.monotonic()
        subprocess.run(["xdotool", "key", name], check=True)
        start = self.checked
        line = self.speech.wait(what, test)
        self.aside_seconds += time.monotonic() - pressed
        if judged:
            self.check()
        self.aside.update(range(start, self.speech.mark))
        self.checked = self.speech.mark
        print("  heard: %s -> %r" % (name, line))
        return line

    def counted(self, start, end):
        return [line for i, line in enumerate(self.speech.lines[start:end], start)
                if i not in self.aside]

    def end_turn(self, whose):
        lines = self.counted(self.turn_start, self.speech.mark)
        self.turns.append((whose, len(lines), sum(speech_seconds(line) for line in lines)))
        self.turn_start = self.speech.mark

    # Walking the board.
    def reach_board(self):
        if not self.before_blind_keys:
            # The start took the focus to the first cell and said so.
            self.cursor = (1, 1)
            return
        for _ in range(10):
            self.key("Tab")
            end = time.monotonic() + 2
            while time.monotonic() < end:
                self.speech.poll()
                for i, line in enumerate(self.speech.lines[self.speech.mark:]):
                    if CELL.match(line):
                        self.speech.mark += i + 1
                        self.check()
                        self.cursor = place_of(line)
                        return
                time.sleep(0.05)
        fail("Tab never reached the board's cells")

    def face_down(self, place):
        return place not in self.taken and place not in self.face_up

    def next_face_down(self, place, step=1):
        index = (place[1] - 1) * 13 + place[0] - 1
        for i in range(1, 52):
            j = (index + step * i) % 52
            at = (j % 13 + 1, j // 13 + 1)
            if self.face_down(at):
                return at
        return None

    def move(self, name, expected):
        self.key(name)
        line = self.said("the cell at %s was not spoken after %s" % (expected, name),
                         lambda l: place_of(l) == expected and CELL.match(l))
        self.cursor = expected

    @staticmethod
    def place_keys(target):
        """After G: the column (1 as 0 1, 10 to 13 as 1 and a digit), then the row."""
        x, y = target
        column = ["0", "1"] if x == 1 else ["1", str(x - 10)] if x >= 10 else [str(x)]
        return column + [str(y)]

    def go_by_place(self, target, aside=False):
        """G, the column and the row, each part checked as Orca says it back, then the cell."""
        keys = self.place_keys(target)
        said = [PLACE_BEGUN] + ([keys[0]] if len(keys) == 3 else []) + [COLUMN_TYPED % target[0]]
        for name, expected in zip(["g"] + keys, said):
            what = "%s did not say %r" % (name, expected)
            if aside:
                self.aside_key(name, what, lambda l: l == expected, judged=True)
            else:
                self.key(name, typed=name != "g")
                self.said(what, lambda l: l == expected)
        what = "the cell at %s was not spoken after its place" % (target,)
        reached = lambda l: place_of(l) == target and CELL.match(l)  # noqa: E731
        if aside:
            self.aside_key(keys[-1], what, reached, judged=True)
        else:
            self.key(keys[-1], typed=True)
            self.said(what, reached)
        self.cursor = target

    def go_to(self, target):
        # A blind player goes by the place when that takes fewer keys than walking.
        if not self.before_blind_keys and self.cursor != target and \
                self.next_face_down(self.cursor) != target and \
                self.distance(target) > len(self.place_keys(target)) + 1:
            self.go_by_place(target)
        while self.cursor != target:
            if not self.before_blind_keys and self.next_face_down(self.cursor) == target:
                self.move("n", target)
                continue
            x, y = self.cursor
            dx = (target[0] - x) % 13
            dy = (target[1] - y) % 4
            if dx:
                name, step = ("Right", 1) if dx <= 6 else ("Left", -1)
                self.move(name, ((x - 1 + step) % 13 + 1, y))
            else:
                name, step = ("Down", 1) if dy <= 2 else ("Up", -1)
                self.move(name, (x, (y - 1 + step) % 4 + 1))

    # The keys beside the game's: P and N round the board, the pile walked, R.
    def step_round(self):
        """From the first cell P goes round to the last face-down card, and N back."""
        start = self.cursor
        for name, target in (("p", self.next_face_down(start, -1)), ("n", start)):
            self.aside_key(name, "%s did not reach the face-down card at %s" % (name, target),
                           lambda l: place_of(l) == target and CELL.match(l), judged=True)
        self.cursor = start

    def ask_standing(self, what):
        """T: both scores and the pairs left, as the player has counted them."""
        expected = asked_text(self.pairs[0], self.pairs[1], 26 - sum(self.pairs))
        self.aside_key("t", "T %s did not say %r" % (what, expected), lambda l: l == expected,
                       judged=True)

    def try_place_keys(self):
        """From the first cell to the last column's last row by its place and back, and a
        place begun and cancelled by Escape."""
        start = self.cursor
        self.go_by_place((13, 4), aside=True)
        self.aside_key("g", "G did not say the entry began", lambda l: l == PLACE_BEGUN,
                       judged=True)
        self.aside_key("Escape", "Escape did not say the entry was cancelled",
                       lambda l: l == CANCELLED, judged=True)
        self.go_by_place(start, aside=True)

    def walk_pile(self):
        """Tab from the board to the player's pile, each card read as the arrows, Home and End
        reach it, and Shift+Tab back to the board's cell."""
        self.pile_walked = True
        count = len(self.pile)

        def score(line):
            found = SCORE.match(line)
            return found and int(found.group(1)) == self.pairs[0]

        def card(i):
            return lambda l: l == self.pile[i] or l.startswith(self.pile[i] + " ")

        self.aside_key("Tab", "Tab from the board did not reach the player's score", score)
        self.aside_key("Tab", "Tab did not reach the player's pile of %d" % count,
                       lambda l: l.startswith(PILE_NAME % count))
        walk = [("End", count - 1), ("Home", 0)] + [("Right", i) for i in range(1, count)] + \
            [("Left", count - 2)]
        for name, i in walk:
            self.aside_key(name, "%s on the pile did not read %r" % (name, self.pile[i]), card(i))
        self.aside_key("shift+Tab", "Shift+Tab did not come back to the score", score)
        self.aside_key("shift+Tab", "Shift+Tab did not come back to the cell %s" % (self.cursor,),
                       lambda l: place_of(l) == self.cursor and CELL.match(l))

    def retell(self, tries, look):
        """R: the computer's last turn told again as the table shows it now, its pairs marked;
        once the look has ended, its miss is face down again and said to be."""
        told = []
        for i, (rank, place, paired) in enumerate(tries):
            text = (rank if paired or look else FACE_DOWN_SHORT) + RETOLD_PLACE % place
            if paired and i % 2:
                text += RETOLD_PAIR
            told.append(("" if i == 0 else RETOLD_NEXT_TRY if i % 2 == 0 else RETOLD_IN_TRY) + text)
        expected = RETOLD + "".join(told)
        line = self.aside_key("r", "R did not tell the computer's turn again",
                              lambda l: l.startswith(RETOLD), judged=True)
        if line != expected:
            fail("R told %r, not %r" % (line, expected))

    # Choosing cards from memory.
    def known_pair(self):
        by_rank = {}
        for place, rank in self.known.items():
            if self.face_down(place):
                by_rank.setdefault(rank, []).append(place)
        pairs = [places for places in by_rank.values() if len(places) >= 2]
        return min(pairs, key=lambda p: self.distance(p[0])) if pairs else None

    def distance(self, place):
        dx = abs(place[0] - self.cursor[0])
        dy = abs(place[1] - self.cursor[1])
        return min(dx, 13 - dx) + min(dy, 4 - dy)

    def unheard(self, avoid=None):
        places = [(x, y) for y in range(1, 5) for x in range(1, 14)
                  if self.face_down((x, y)) and (x, y) not in self.known and (x, y) != avoid]
        if not places:  # every card left has been heard: any face-down one
            places = [(x, y) for y in range(1, 5) for x in range(1, 14)
                      if self.face_down((x, y)) and (x, y) != avoid]
        # The next one in reading order that N reaches, else the nearest by arrows.
        after = self.next_face_down(self.cursor)
        if not self.before_blind_keys and after in places:
            return after
        return min(places, key=self.distance)

    def turn(self, place):
        self.go_to(place)
        self.face_up.add(place)
        self.key("space")
        self.own_face = True
        if self.full:
            line = self.said("the card turned at %s was not spoken before the next key" % (place,),
                             lambda l: face_of(l) and face_of(l)[1] == place)
            rank = face_of(line)[0]
        else:
            # Its face alone: the place is the cursor's, said as it got there.
            line = self.said("the card turned at %s was not spoken before the next key" % (place,),
                             lambda l: BRIEF_FACE.match(l))
            rank = rank_number(BRIEF_FACE.match(line).group(1))
        self.own_face = False
        self.known[place] = rank
        self.names[place] = line.split(NAME_END)[0]
        return rank

    def take(self, side, places):
        if side == 0:
            # Into the pile column by column, the card further left (or higher) first.
            self.pile += [self.names[place] for place in sorted(places)]
        for place in places:
            self.taken.add(place)
            self.face_up.discard(place)
            self.known.pop(place, None)
        self.pairs[side] += 1

    def pair_news(self, side):
        """The word of a pair: the standing, or before the blind player's keys the pile's count."""
        if self.before_blind_keys:
            owner = OWNERS[side]
            self.said("the pile's count was not spoken after a pair",
                      lambda l: PILE.match(l) and PILE.match(l).group(1) == owner)
            return
        if not self.full:
            line = self.said("the pair was not told", lambda l: BRIEF_PAIR.match(l))
            self.check_brief_pair(line, 1)
            return
        self.check_standing(self.said("the standing was not spoken after a pair",
                                      lambda l: STANDING.match(l)), side)

    def check_brief_pair(self, line, count):
        found = BRIEF_PAIR.match(line)
        said = (int(found.group(1) or 1), int(found.group(2)), int(found.group(3)))
        if said != (count, self.pairs[0], self.pairs[1]):
            fail("the pair %r does not say %d pairs and the standing %r" % (line, count,
                                                                           self.pairs))

    def look(self):
        """The prompt to look: in full, in the brief form once a game and then briefly."""
        self.looks += 1
        if self.full or self.looks == 1:
            return lambda l: l.startswith(LOOK)
        return lambda l: l == LOOK_BRIEF

    def first(self):
        """The prompt that gives the player the turn: briefly, whose turn it is."""
        return FIRST if self.full else FIRST_BRIEF

    def check_standing(self, line, side):
        found = STANDING.match(line)
        if not found:
            fail("a pair was told without the standing: %r" % line)
        expected = (OWNERS[side], self.pairs[side], 26 - sum(self.pairs))
        if (found.group(1), int(found.group(2)), int(found.group(3))) != expected:
            fail("the standing %r is not %r" % (line, expected))

    def game_over(self):
        return sum(self.pairs) == 26

    def check_turn_pairs(self, standings, taken):
        """The computer's pairs, told after its cards: in full each pair's standing (the last
        alone when the game ended), briefly the turn's pairs and the standing once (nothing when
        the game ended, the result saying it)."""
        if self.full:
            before = self.pairs[1] - taken
            counts = [before + n for n in range(1, taken + 1)]
            if self.game_over():
                counts = counts[-1:]
            expected = [com_standing_text(n, 26 - self.pairs[0] - n) for n in counts]
        else:
            expected = [] if not taken or self.game_over() else \
                [brief_pair_text(taken, *self.pairs)]
        if standings != expected:
            fail("the computer's pairs were told as %r, not %r" % (standings, expected))

    def players_turn(self):
        while True:
            if not self.before_blind_keys and not self.pile_walked and len(self.pile) >= 4:
                self.walk_pile()
            pair = self.known_pair()
            first_place = pair[0] if pair else self.unheard()
            rank = self.turn(first_place)
            if self.full:
                self.said("the prompt for a second card was not spoken", lambda l: l == SECOND)
            match = [p for p, r in self.known.items()
                     if r == rank and p != first_place and self.face_down(p)]
            second_place = match[0] if match else self.unheard(avoid=first_place)
            second = self.turn(second_place)
            if second != rank:
                self.said("the prompt to look was not spoken", self.look())
                self.end_turn("player")
                return
            self.take(0, [first_place, second_place])
            # The brief form tells the last pair by the result alone, with both scores.
            if self.full or not self.game_over():
                self.pair_news(0)
            if self.game_over():
                self.end_turn("player")
                return
            if self.full:
                self.said("the prompt for a first card did not follow the pair",
                          lambda l: l == FIRST)

    def computers_turn(self):
        # The look ends: the player's two cards lie face down again.
        self.face_up.clear()
        self.key("space")
        com_turn = COM_TURN if self.full else COM_TURN_BRIEF
        self.said("the computer's turn was not announced", lambda l: l == com_turn)
        turn_from = self.speech.mark
        self.any_face = True
        shown = []  # (rank, place, the rank as spoken)
        paired = set()  # of shown, the cards taken as pairs
        standings = []  # the pile news of the turn, told after its cards
        look = self.look()
        while True:
            line = self.said("the computer's turn did not end", lambda l: face_of(l) or
                             look(l) or STANDING.match(l) or BRIEF_PAIR.match(l) or
                             PILE.match(l), COM_TURN_WAIT)
            face = face_of(line)
            if face:
                if standings and not self.before_blind_keys:
                    fail("a computer's card came after its turn's pairs were told: %r" % line)
                shown.append(face + (line.split(NAME_END)[0],))
                self.known[face[1]] = face[0]
                # A try's two cards of one rank are a pair, taken off the board.
                if len(shown) % 2 == 0 and shown[-1][0] == shown[-2][0]:
                    self.take(1, [shown[-1][1], shown[-2][1]])
                    paired.update((len(shown) - 1, len(shown) - 2))
                    if self.game_over() and not self.full:
                        break
                continue
            if look(line):
                break
            if self.before_blind_keys:
                if PILE.match(line) and "COM-LV3" in line and len(shown) < 2:
                    fail("a pair of the computer came without its cards: %r" % line)
                continue
            standings.append(line)
            if self.game_over() and STANDING.match(line) and line.endswith(LAST_LEFT):
                break
        taken = len(paired) // 2
        expected_cards = 2 * taken + (0 if self.game_over() else 2)
        if len(shown) != expected_cards:
            fail("the computer's cards were not all spoken: %r" % shown)
        if not self.before_blind_keys:
            self.check_turn_pairs(standings, taken)
        last_card = max(i for i in range(turn_from, self.speech.mark)
                        if face_of(self.speech.lines[i]))
        self.clock.enter(self.aside)
        self.lags.append(self.clock.lag(last_card))
        self.end_turn("computer")
        self.any_face = False
        # Its miss lies face up until the look ends.
        self.face_up = set() if self.game_over() else {shown[-1][1], shown[-2][1]}
        if self.game_over():
            return
        retell = not self.before_blind_keys and (
            not self.retold or (paired and not self.retold_pair))
        tries = [(text, place, i in paired) for i, (_, place, text) in enumerate(shown)]
        if retell:
            if not self.retold:
                self.ask_standing("in the look after the computer's turn")
            self.retold = True
            self.retold_pair = bool(paired)
            self.retell(tries, look=True)
        self.key("space")
        self.face_up = set()
        self.said("the player's turn did not come back", lambda l: l == self.first())
        if retell:
            self.retell(tries, look=False)

    def play(self):
        self.key("alt+s")
        # The prompt, and where the focus went, in either order.
        wanted = {FIRST} if self.before_blind_keys else {self.first(), FIRST_CELL}
        start = self.speech.mark
        while wanted:
            line = self.speech.wait("the start did not say %r" % wanted, lambda l: l in wanted)
            wanted.discard(line)
        self.speech.mark = max(self.speech.mark, start)
        self.check()
        self.turn_start = self.speech.mark
        self.reach_board()
        if not self.before_blind_keys:
            self.step_round()
            self.ask_standing("at the start")
            self.try_place_keys()
            # The player opens: the computer has not played in this game.
            self.aside_key("r", "R before the computer's first turn did not say it has none",
                           lambda l: l == RETOLD + NO_TURN, judged=True)
        while not self.game_over():
            self.players_turn()
            if self.game_over():
                break
            self.computers_turn()
        self.speech.settle()
        if not self.before_blind_keys:
            ended = self.speech.mark
            line = self.said("the result with the scores was not spoken",
                             lambda l: RESULT.match(l))
            found = RESULT.match(line)
            if (int(found.group(1)), int(found.group(2))) != tuple(self.pairs):
                fail("the result %r does not say the score %r" % (line, self.pairs))
            # The result comes first, and the verdict once.
            before = self.speech.lines[ended:self.speech.mark - 1]
            if any(VERDICT.search(l) or QUESTION in l for l in before):
                fail("the question or the verdict came before the result: %r" % before)
            self.speech.settle()
            after = self.speech.lines[self.speech.mark:]
            if any(VERDICT.search(l) for l in after):
                fail("the verdict was said again after the result: %r" % after)

    def figures(self, started, form):
        """Prints the game's figures and returns those a form's summary holds."""
        lines = self.counted(self.turn_start_of_game, len(self.speech.lines))
        seconds = sum(speech_seconds(line) for line in lines)
        played = time.monotonic() - started - self.aside_seconds
        minutes = (played + self.clock.added) / 60
        lags = self.lags or [0.0]
        def mean(whose, field):
            values = [turn[field] for turn in self.turns if turn[0] == whose]
            return sum(values) / max(1, len(values))
        print("FIGURES %s: won %d to %d in %d turns; %.1f min on the clock; %d keys; %d lines "
              "spoken, %.0f s of speech; the last card of a computer's turn heard %.1f s after "
              "it was drawn on average, %.1f s at worst (%s); a turn: player %.1f lines %.1f s, "
              "computer %.1f lines %.1f s; %.0f s of play (besides, %d keys of the check's own, "
              "%.1f s)"
              % (form, self.pairs[0], self.pairs[1], len(self.turns), minutes, self.keys,
                 len(lines), seconds, sum(lags) / len(lags), max(lags),
                 " ".join("%.1f" % lag for lag in self.lags), mean("player", 1),
                 mean("player", 2), mean("computer", 1), mean("computer", 2), played,
                 self.aside_keys, self.aside_seconds))
        return {"score": "%d-%d" % tuple(self.pairs), "minutes": minutes, "keys": self.keys,
                "lines": len(lines), "speech": seconds, "lag": sum(lags) / len(lags),
                "worst lag": max(lags)}


def summary(form, games):
    """A form's games side by side, and their means: the columns of the documents' table."""
    means = {key: sum(game[key] for game in games) / len(games) for key in games[0]
             if key != "score"}
    print("SUMMARY %s: %s; %.1f min on the clock, %.0f keys, %.0f lines, %.0f s of speech, last "
          "card of a computer's turn %.1f s after it was drawn (worst %.1f s), means of %d games"
          % (form, ", ".join(game["score"] for game in games), means["minutes"], means["keys"],
             means["lines"], means["speech"], means["lag"], means["worst lag"], len(games)))


def expect(speech, what, test):
    line = speech.wait(what, test)
    print("  heard: %r" % line)
    return line


def press(speech, name):
    speech.poll()
    speech.mark = len(speech.lines)
    subprocess.run(["xdotool", "key", name], check=True)


def program_windows():
    """The program's visible windows."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(GAME_PID), ""],
                          capture_output=True, text=True).stdout.split()


def refocus(window):
    """Gives the keyboard back to the table once the dialog that had it has gone. With no window
    manager a closed dialog leaves the keyboard to no window; and the table, given it while a
    slow program still shows the dialog, loses it again as the dialog goes, so that nothing
    after is said."""
    end = time.monotonic() + KEY_WAIT
    while any(w != window for w in program_windows()) and time.monotonic() < end:
        time.sleep(0.05)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def focus_dialog(window):
    """Gives the keyboard to the program's window above the table (a dialog, a question): with
    no window manager, a window that opens does not always get it."""
    others = [w for w in program_windows() if w != window]
    if others:
        subprocess.run(["xdotool", "windowfocus", "--sync", others[-1]], check=False)


def dialogs(speech, window):
    """The settings dialog saved by keyboard, and the About box opened and closed."""
    press(speech, "alt+o")
    expect(speech, "the name box was not read whole", lambda l: l.startswith("YOU"))
    speech.settle()
    focus_dialog(window)
    press(speech, "Tab")
    expect(speech, "Tab did not reach " + SAVE, lambda l: l.startswith(SAVE))
    press(speech, "space")
    refocus(window)
    expect(speech, "the saved settings were not said", lambda l: l == SAVED)
    speech.settle()
    for _ in range(4):
        press(speech, "Tab")
        line = expect(speech, "Tab moved the focus nowhere", lambda l: l.endswith("push button"))
        if line.startswith("Ver"):
            break
    else:
        fail("Tab did not reach Ver")
    press(speech, "space")
    expect(speech, "the About box was not read with its version",
           lambda l: "Pairmind Ver 1.01" in l)
    speech.settle()
    focus_dialog(window)
    press(speech, "space")
    refocus(window)
    expect(speech, "閉じる did not close the About box", lambda l: l.startswith("Ver"))
    speech.settle()


def choose_form(speech, window, form):
    """The settings dialog by keyboard: Shift+Tab from the name box back past the language to
    the speech row's selected button, an arrow to the other, Tab round to 保存."""
    press(speech, "alt+o")
    expect(speech, "the name box was not read whole", lambda l: l.startswith("YOU"))
    speech.settle()
    focus_dialog(window)
    press(speech, "shift+Tab")
    expect(speech, "Shift+Tab did not reach the language", lambda l: l.startswith(LANGUAGE_SHOWN))
    other = FORM_BUTTONS["brief" if form == "full" else "full"]
    press(speech, "shift+Tab")
    expect(speech, "Shift+Tab did not reach %s" % other, lambda l: l.startswith(other))
    press(speech, "Left" if form == "full" else "Right")
    expect(speech, "the arrow did not select %s" % FORM_BUTTONS[form],
           lambda l: l.startswith(FORM_BUTTONS[form]))
    for name, reached in (("Tab", LANGUAGE_SHOWN), ("Tab", "YOU"), ("Tab", SAVE)):
        press(speech, name)
        expect(speech, "Tab did not reach %s" % reached, lambda l: l.startswith(reached))
    press(speech, "space")
    refocus(window)
    expect(speech, "the saved settings were not said", lambda l: l == SAVED)
    speech.settle()


def abort(speech, window):
    """A game started and aborted by keyboard: the focus on the start button named, then the
    prompt."""
    press(speech, "alt+s")
    expect(speech, "the start did not go to the first cell", lambda l: l == FIRST_CELL)
    speech.settle()
    press(speech, "alt+s")
    expect(speech, "the abort question was not read", lambda l: YES in l)
    speech.settle()
    focus_dialog(window)
    press(speech, "space")
    refocus(window)
    expect(speech, "the focus was not named after the abort", lambda l: l == START_BUTTON)
    expect(speech, "the prompt was not said after the focus",
           lambda l: l == WAITING_AFTER_ABORT)
    speech.settle()
    press(speech, "t")
    expect(speech, "T after the abort did not say the fresh deal's standing",
           lambda l: l == asked_text(0, 0, 26))
    speech.settle()


def ask_result(speech, pairs):
    """T once a game has ended: its result again, though the table shows the next deal."""
    press(speech, "t")
    line = expect(speech, "T after the game did not say its result", lambda l: RESULT.match(l))
    found = RESULT.match(line)
    if (int(found.group(1)), int(found.group(2))) != tuple(pairs):
        fail("T after the game said %r, not the score %r" % (line, pairs))
    speech.settle()


def play_again(speech, before_blind_keys, window):
    """はい to the question: the table waits for a new game, the focus on the start button named
    and then the prompt."""
    speech.settle()
    focus_dialog(window)
    press(speech, "space")
    refocus(window)
    if before_blind_keys:
        expect(speech, "the table did not come back", lambda l: l == "Pairmind")
        speech.settle()
        return
    expect(speech, "the focus was not named", lambda l: l == START_BUTTON)
    expect(speech, "the prompt was not said after the focus", lambda l: l == WAITING)
    speech.settle()


def main():
    args = sys.argv[1:]
    before_blind_keys = args[0] == "--before-blind-keys"
    if before_blind_keys:
        args = args[1:]
    if args[0] == "--english":
        args = args[1:]
        speak_english()
    log, program = args
    speech = Speech(log)
    end = time.monotonic() + 60
    while not _started(log):
        if time.monotonic() > end:
            fail("Orca did not start")
        time.sleep(0.1)
    global GAME_PID
    game = subprocess.Popen([program], stderr=subprocess.DEVNULL, env=PROGRAM_ENVIRONMENT)
    GAME_PID = game.pid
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
        speech.wait("the opening prompt was not read", lambda l: OPENING in l, 15)
        speech.settle()
        if not before_blind_keys:
            dialogs(speech, window)
            abort(speech, window)
        # A first run speaks briefly; each form after the first is chosen in the settings.
        for number, form in enumerate(FORMS if not before_blind_keys else ("full",)):
            if number > 0:
                choose_form(speech, window, form)
            games = []
            for game_number in range(1, GAMES + 1):
                player = Player(speech, before_blind_keys, form)
                player.turn_start_of_game = player.checked = speech.mark = len(speech.lines)
                started = time.monotonic()
                player.play()
                games.append(player.figures(started, form))
                won = player.pairs[0] > player.pairs[1]
                if not won:
                    print("Lost game %d; はい to play again" % game_number)
                    if game_number == GAMES:
                        print("What Orca spoke:\n  " + "\n  ".join(speech.lines))
                        fail("the player won none of %d games" % GAMES)
                play_again(speech, before_blind_keys, window)
                if not before_blind_keys:
                    ask_result(speech, player.pairs)
                if won:
                    break
            summary(form, games)
        print("What Orca spoke:\n  " + "\n  ".join(speech.lines))
        check_voice(log)
        print("PASS")
    finally:
        game.kill()


def check_voice(log):
    """Every language Orca set speech-dispatcher to is the one asked for."""
    if VOICE_LANGUAGE is None:
        return
    with open(log, errors="replace") as text:
        languages = [found.group(1) for found in map(SD_LANGUAGE.match, text) if found]
    if not languages:
        fail("Orca's log says nothing of its voice's language")
    wrong = [language for language in languages if not language.startswith(VOICE_LANGUAGE)]
    if wrong:
        fail("Orca spoke in %r, not %r" % (sorted(set(wrong)), VOICE_LANGUAGE))
    print("Orca's voice: %s" % ", ".join(sorted(set(languages))))


def _started(log):
    try:
        with open(log, errors="replace") as text:
            return "ORCA: Starting registry" in text.read()
    except OSError:
        return False


main()
