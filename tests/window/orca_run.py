#!/usr/bin/python3
"""Runs Debian's Orca as its own launcher does, with two differences that a test run needs: the
debug output goes line by line to standard error (Orca's --debug-file is written in blocks, so
its last lines could wait unseen), and the process keeps the name python3, so that it neither
refuses to start beside nor is stopped by an "orca" of another session of the same user (Orca's
launcher looks for other processes of that name and --replace kills them).

Usage, inside an X server and a D-Bus session: orca_run.py PREFERENCES_FOLDER 2>LOG"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO  # what Orca speaks is logged at this level
from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
# Braille would wait for a display that is not there.
manager.activate(sys.argv[1], {"enableBraille": False, "enableSpeech": True})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
