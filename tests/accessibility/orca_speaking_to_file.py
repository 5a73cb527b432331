"""Runs Orca with its speech written to a file instead of a voice.

Orca writes each line it would speak to its debug log as "SPEECH OUTPUT: '...'"; with no speech
server at hand, that log is all it says. Started through Orca's own modules rather than its
command, which refuses to start beside an Orca of another session of the same user (a test run
in parallel, or the user's own), and without a speech server, so that no speech daemon is
spawned and left behind.

usage: orca_speaking_to_file.py LOG_FILE
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so that a reader of the log meets every spoken line as soon as it is spoken.
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": "no_speech_server", "speechFactoryModules": []})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
