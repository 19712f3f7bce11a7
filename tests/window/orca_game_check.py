#!/usr/bin/python3
"""A whole game played by keyboard while Orca reads it, by a player that chooses every key from
what Orca's debug log says it spoke: it remembers each card it heard with its place, walks to a
cell with the arrow keys (or N, to the next face-down card), and turns a pair it knows, or else
a card it has not heard. Judged by what was spoken: every card the player turns before its next
key, the computer's cards without a key, never a face-down card's identity, nothing but news
between a card and the next news (no 'Pairmind', no board or panel line), the standing after
each pair, and the result with both scores; the player must win against level 3.

It prints its figures: keys pressed, lines spoken and seconds of speech (estimated from the
text), per turn. Before the game it saves the settings, opens and closes the About box, and
starts and aborts a game, checking what each says. On the way through a game it also presses P
and N round the board from the first cell and back; R before the computer has played, then in
the look after the computer's first turn and after its first with a pair, and again once the
look has ended (its cards with places and its pairs, a card turned back said as face down); and
walks its own pile, once it holds two pairs, by Tab, the arrows, Home and End, each card read.
These keys and what they make Orca say stay out of the figures. With --english it plays the
program started in English (LANG=en_US.UTF-8) with Orca's voice set to English, and holds it to
the same, each line in English, and every utterance to an English voice. With --today it plays the
program as it was before the board kept its focus and the standing was spoken (cells read as push
buttons, the board reached by Tab, the piles' counts as the only word of a pair) and checks only
what that program promised, to measure it.

Usage, inside an X server and a D-Bus session with Orca running and writing its debug log to LOG:
orca_game_check.py [--today | --english] LOG PROGRAM"""
import os
import re
import subprocess
import sys
import time

RANK = "(エース|[2-9]|10|ジャック|クイーン|キング)"
CARD = "(?:スペード|ハート|ダイヤ|クラブ)の" + RANK
PLACE = r"(\d+)列(\d)段"
# A cell read as the focus lands on it; a button's role name follows it in today's program.
ROLE = "(?: push button)?"
FACE = re.compile("^" + CARD + " " + PLACE + ROLE + "$")
SHORT = re.compile("^" + RANK + " " + PLACE + "$")
CELL = re.compile("^(?:裏向きのカード|空き|" + CARD + ") " + PLACE + ROLE + "$")
FIRST = "１枚目を選択してね"
SECOND = "２枚目を選択してね"
LOOK = "覚えたら、画面をクリックしてね"
COM_TURN = "COM-LV3の番です"
STANDING = re.compile(r"^ペア (あなた|COM-LV3 )の得点 (\d+)点 残り (\d+)組$")
PILE = re.compile(r"^(あなた|COM-LV3 )の取り札 (\d+)枚$")
RESULT = re.compile(r"^結果 あなたの得点 (\d+)点 COM-LV3 の得点 (\d+)点 (.*)$")
RETOLD = "COM-LV3 の番: "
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
# The words of the game beside the patterns above.
NAME_END = " "  # after a card's name, before its place
RETOLD_PLACE = " %d列%d段"
RETOLD_IN_TRY = " "
RETOLD_NEXT_TRY = ", "
RETOLD_PAIR = " ペア"
NO_TURN = "まだありません"
OWNERS = ("あなた", "COM-LV3 ")  # as STANDING and PILE name the sides
PILE_NAME = "あなたの取り札 %d枚"
FIRST_CELL = "裏向きのカード 1列1段"
OPENING = "ゲーム開始"
SAVE = "保存"
SAVED = "設定を保存しました レベル3 先攻"
YES = "はい"
START_BUTTON = "ゲーム開始 push button"
WAITING_AFTER_ABORT = "[ゲーム開始]ボタンでスタートします"
WAITING = "[ゲーム開始]ボタンでスタートします。"
# The language Orca's speech must be set to, from its log; None: as the desktop sets it.
VOICE_LANGUAGE = None
PROGRAM_ENVIRONMENT = None  # the program's environment; None: the check's own
SD_LANGUAGE = re.compile(r"^\s*SD rate .* language (\S+)")


def speak_english():
    """The words of the game in English, as the program started in English speaks them."""
    rank = "(ace|[2-9]|10|jack|queen|king)"
    card = rank + " of (?:spades|hearts|diamonds|clubs)"
    place = r"column (\d+), row (\d)"
    words = {
        "RANK": rank, "CARD": card, "PLACE": place,
        "FACE": re.compile("^" + card + ", " + place + ROLE + "$"),
        "SHORT": re.compile("^" + rank + ", " + place + "$"),
        "CELL": re.compile("^(?:face-down card|empty|" + card + "), " + place + ROLE + "$"),
        "FIRST": "Pick your first card",
        "SECOND": "Pick your second card",
        "LOOK": "Got them? Click the board",
        "COM_TURN": "COM-LV3's turn",
        # Orca leaves out a sentence's last full stop.
        "STANDING": re.compile(r"^Pair\. (Your|COM-LV3's) score: (\d+)\. (\d+) pairs? left$"),
        "PILE": re.compile(r"^(Your|COM-LV3's) pile: (\d+) cards?$"),
        "RESULT": re.compile(r"^Result\. Your score: (\d+)\. COM-LV3's score: (\d+)\. (.*)$"),
        "RETOLD": "COM-LV3's turn: ",
        "FACE_DOWN_SHORT": "face down",
        "SCORE": re.compile(r"^Your score: (\d+)\b"),
        "BOUNCE": re.compile(r"^(Pairmind|Cards on the table.*|.* panel)$"),
        "RANKS": {"ace": 1, "jack": 11, "queen": 12, "king": 13},
        "NAME_END": ", ",
        "RETOLD_PLACE": ", column %d, row %d",
        "RETOLD_IN_TRY": " and ",
        "RETOLD_NEXT_TRY": "; ",
        "RETOLD_PAIR": ", a pair",
        "NO_TURN": "none yet",
        "OWNERS": ("Your", "COM-LV3's"),
        "PILE_NAME": "Your pile: %d cards",
        "FIRST_CELL": "face-down card, column 1, row 1",
        "OPENING": "Start Game",
        "SAVE": "Save",
        "SAVED": "Settings saved. Level 3 First",
        "YES": "Yes",
        "START_BUTTON": "Start Game push button",
        "WAITING_AFTER_ABORT": "Press [Start Game] to begin",
        "WAITING": "Press [Start Game] to begin",
        "VOICE_LANGUAGE": "en",
        # Not measured: an English voice at Orca's default rate, some 170 words a minute.
        "SECONDS_PER_CHARACTER": 0.07,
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


class Player:
    def __init__(self, speech, today):
        self.speech = speech
        self.today = today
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
            if not self.today and BOUNCE.match(line):
                fail("a line of where the focus went came between the news: %r" % line)
        self.checked = max(self.checked, self.speech.mark)

    def said(self, what, test, limit=KEY_WAIT):
        line = self.speech.wait(what, test, limit)
        self.check()
        return line

    def key(self, name):
        self.speech.poll()
        self.speech.mark = len(self.speech.lines)
        self.check()
        self.keys += 1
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
        if not self.today:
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

    def go_to(self, target):
        while self.cursor != target:
            if not self.today and self.next_face_down(self.cursor) == target:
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
        if not self.today and after in places:
            return after
        return min(places, key=self.distance)

    def turn(self, place):
        self.go_to(place)
        self.face_up.add(place)
        self.key("space")
        line = self.said("the card turned at %s was not spoken before the next key" % (place,),
                         lambda l: face_of(l) and face_of(l)[1] == place)
        rank = face_of(line)[0]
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
        """The word of a pair: the standing, or in today's program the pile's count."""
        if self.today:
            owner = OWNERS[side]
            self.said("the pile's count was not spoken after a pair",
                      lambda l: PILE.match(l) and PILE.match(l).group(1) == owner)
            return
        self.check_standing(self.said("the standing was not spoken after a pair",
                                      lambda l: STANDING.match(l)), side)

    def check_standing(self, line, side):
        found = STANDING.match(line)
        if not found:
            fail("a pair was told without the standing: %r" % line)
        expected = (OWNERS[side], self.pairs[side], 26 - sum(self.pairs))
        if (found.group(1), int(found.group(2)), int(found.group(3))) != expected:
            fail("the standing %r is not %r" % (line, expected))

    def game_over(self):
        return sum(self.pairs) == 26

    def players_turn(self):
        while True:
            if not self.today and not self.pile_walked and len(self.pile) >= 4:
                self.walk_pile()
            pair = self.known_pair()
            first_place = pair[0] if pair else self.unheard()
            rank = self.turn(first_place)
            self.said("the prompt for a second card was not spoken", lambda l: l == SECOND)
            match = [p for p, r in self.known.items()
                     if r == rank and p != first_place and self.face_down(p)]
            second_place = match[0] if match else self.unheard(avoid=first_place)
            second = self.turn(second_place)
            if second != rank:
                self.said("the prompt to look was not spoken", lambda l: l.startswith(LOOK))
                self.end_turn("player")
                return
            self.take(0, [first_place, second_place])
            self.pair_news(0)
            if self.game_over():
                self.end_turn("player")
                return
            self.said("the prompt for a first card did not follow the pair",
                      lambda l: l == FIRST)

    def computers_turn(self):
        # The look ends: the player's two cards lie face down again.
        self.face_up.clear()
        self.key("space")
        self.said("the computer's turn was not announced", lambda l: l == COM_TURN)
        self.any_face = True
        shown = []  # (rank, place, the rank as spoken)
        paired = set()  # of shown, the cards taken as pairs
        while True:
            line = self.said("the computer's turn did not end", lambda l: face_of(l) or
                             l.startswith(LOOK) or STANDING.match(l) or PILE.match(l),
                             COM_TURN_WAIT)
            face = face_of(line)
            if face:
                shown.append(face + (line.split(NAME_END)[0],))
                self.known[face[1]] = face[0]
                continue
            if line.startswith(LOOK):
                break
            if (STANDING.match(line) or PILE.match(line)) and "COM-LV3" in line:
                if len(shown) < 2:
                    fail("a pair of the computer came without its cards: %r" % line)
                self.take(1, [shown[-1][1], shown[-2][1]])
                paired.update((len(shown) - 1, len(shown) - 2))
                if not self.today:
                    self.check_standing(line, 1)
                if self.game_over():
                    break
        if len(shown) < 2 or len(shown) % 2:
            fail("the computer's cards were not all spoken: %r" % shown)
        self.end_turn("computer")
        self.any_face = False
        # Its miss lies face up until the look ends.
        self.face_up = set() if self.game_over() else {shown[-1][1], shown[-2][1]}
        if self.game_over():
            return
        retell = not self.today and (not self.retold or (paired and not self.retold_pair))
        tries = [(text, place, i in paired) for i, (_, place, text) in enumerate(shown)]
        if retell:
            self.retold = True
            self.retold_pair = bool(paired)
            self.retell(tries, look=True)
        self.key("space")
        self.face_up = set()
        self.said("the player's turn did not come back", lambda l: l == FIRST)
        if retell:
            self.retell(tries, look=False)

    def play(self):
        self.key("alt+s")
        # The prompt, and where the focus went, in either order.
        wanted = {FIRST} if self.today else {FIRST, FIRST_CELL}
        start = self.speech.mark
        while wanted:
            line = self.speech.wait("the start did not say %r" % wanted, lambda l: l in wanted)
            wanted.discard(line)
        self.speech.mark = max(self.speech.mark, start)
        self.check()
        self.turn_start = self.speech.mark
        self.reach_board()
        if not self.today:
            self.step_round()
            # The player opens: the computer has not played in this game.
            self.aside_key("r", "R before the computer's first turn did not say it has none",
                           lambda l: l == RETOLD + NO_TURN, judged=True)
        while not self.game_over():
            self.players_turn()
            if self.game_over():
                break
            self.computers_turn()
        self.speech.settle()
        if not self.today:
            line = self.said("the result with the scores was not spoken",
                             lambda l: RESULT.match(l))
            found = RESULT.match(line)
            if (int(found.group(1)), int(found.group(2))) != tuple(self.pairs):
                fail("the result %r does not say the score %r" % (line, self.pairs))

    def figures(self, started):
        lines = self.counted(self.turn_start_of_game, len(self.speech.lines))
        seconds = sum(speech_seconds(line) for line in lines)
        def mean(whose, field):
            values = [turn[field] for turn in self.turns if turn[0] == whose]
            return sum(values) / max(1, len(values))
        print("FIGURES: won %d to %d in %d turns; %d keys; %d lines spoken, %.0f s of speech; "
              "a turn: player %.1f lines %.1f s, computer %.1f lines %.1f s; %.0f s of play "
              "(besides, %d keys of the check's own, %.1f s)"
              % (self.pairs[0], self.pairs[1], len(self.turns), self.keys, len(lines), seconds,
                 mean("player", 1), mean("player", 2), mean("computer", 1),
                 mean("computer", 2), time.monotonic() - started, self.aside_keys,
                 self.aside_seconds))


def expect(speech, what, test):
    line = speech.wait(what, test)
    print("  heard: %r" % line)
    return line


def press(speech, name):
    speech.poll()
    speech.mark = len(speech.lines)
    subprocess.run(["xdotool", "key", name], check=True)


def refocus(window):
    # With no window manager, a closed dialog leaves the keyboard to no window.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def focus_dialog(window):
    """Gives the keyboard to the program's window above the table (a dialog, a question): with
    no window manager, a window that opens does not always get it."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(GAME_PID), ""],
                           capture_output=True, text=True).stdout.split()
    others = [w for w in found if w != window]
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


def play_again(speech, today, window):
    """はい to the question: the table waits for a new game, the focus on the start button named
    and then the prompt."""
    speech.settle()
    focus_dialog(window)
    press(speech, "space")
    refocus(window)
    if today:
        expect(speech, "the table did not come back", lambda l: l == "Pairmind")
        speech.settle()
        return
    expect(speech, "the focus was not named", lambda l: l == START_BUTTON)
    expect(speech, "the prompt was not said after the focus", lambda l: l == WAITING)
    speech.settle()


def main():
    args = sys.argv[1:]
    today = args[0] == "--today"
    if today:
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
        if not today:
            dialogs(speech, window)
            abort(speech, window)
        for game_number in range(1, GAMES + 1):
            player = Player(speech, today)
            player.turn_start_of_game = player.checked = speech.mark = len(speech.lines)
            started = time.monotonic()
            player.play()
            player.figures(started)
            if player.pairs[0] > player.pairs[1]:
                break
            print("Lost game %d; はい to play again" % game_number)
            if game_number == GAMES:
                print("What Orca spoke:\n  " + "\n  ".join(speech.lines))
                fail("the player won none of %d games" % GAMES)
            play_again(speech, today, window)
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
