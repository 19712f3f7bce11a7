#!/usr/bin/env bash
# The Linguist source against the code: Qt's lupdate, run over the sources into a copy of it,
# must find every text the code marks there already, finished and not empty, and none gone; and
# every text of the rules must be in the context "Game", where the window looks it up.
# Usage: translations_check.sh <repository root> <lupdate>
set -euo pipefail
root=$1
export LUPDATE=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
# shellcheck source=lupdate_sources.sh
. tests/translations/lupdate_sources.sh

cp translations/pairmind_en.ts "$work/check.ts"
run_lupdate "$work/check.ts"
# The rules' texts alone, to see their context.
# shellcheck disable=SC2034 # read by run_lupdate
translated_sources=(game)
run_lupdate "$work/game.ts"

python3 - "$work/check.ts" "$work/game.ts" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree

faults = []
count = 0
for context in ElementTree.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        count += 1
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type")
        # A text that counts (%n) holds its forms, each of which must be there.
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            texts = [form.text or "" for form in forms]
        else:
            texts = [translation.text or ""]
        if kind == "unfinished" and not any(text.strip() for text in texts):
            faults.append(f'{name} "{source}": missing from the translation')
        elif kind == "vanished" or kind == "obsolete":
            faults.append(f'{name} "{source}": no longer in the code ({kind})')
        elif kind:
            faults.append(f'{name} "{source}": {kind}')
        elif not texts or not all(text.strip() for text in texts):
            faults.append(f'{name} "{source}": translated as nothing')
if count == 0:
    faults.append("no texts found in the code")
for context in ElementTree.parse(sys.argv[2]).getroot().iter("context"):
    if context.findtext("name") != "Game":
        for message in context.iter("message"):
            faults.append(f'the rules\' text "{message.findtext("source")}" is in the context '
                          f'"{context.findtext("name")}", not "Game"')
for fault in faults:
    print("FAIL:", fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
echo PASS
