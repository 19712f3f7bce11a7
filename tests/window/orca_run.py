#!/usr/bin/python3
"""Runs Debian's Orca as its own launcher does, with two differences that a test run needs: the
debug output goes line by line to standard error (Orca's --debug-file is written in blocks, so
its last lines could wait unseen), and the process keeps the name python3, so that it neither
refuses to start beside nor is stopped by an "orca" of another session of the same user (Orca's
launcher looks for other processes of that name and --replace kills them).

With a language ("en"), Orca's voices speak it, whatever the locale says.

Usage, inside an X server and a D-Bus session: orca_run.py PREFERENCES_FOLDER [LANGUAGE] 2>LOG"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO  # what Orca speaks is logged at this level
from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
# Braille would wait for a display that is not there.
custom = {"enableBraille": False, "enableSpeech": True}
if len(sys.argv) > 2:
    from orca import settings  # noqa: E402
    from orca.acss import ACSS  # noqa: E402

    voices = dict(settings.voices)
    for kind in (settings.DEFAULT_VOICE, settings.SYSTEM_VOICE, settings.HYPERLINK_VOICE):
        voices[kind] = ACSS({ACSS.FAMILY: {"lang": sys.argv[2]}})
    voices[settings.UPPERCASE_VOICE] = ACSS({ACSS.AVERAGE_PITCH: 7.0,
                                             ACSS.FAMILY: {"lang": sys.argv[2]}})
    custom["voices"] = voices
manager.activate(sys.argv[1], custom)
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
