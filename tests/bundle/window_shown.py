#!/usr/bin/env python3
"""Waits until the accessibility registry of the session bus lists the process's window, a frame
whose title matches, as showing; fails after 30 seconds. That the bundled program is listed at all
shows that its bridge to the accessibility bus works.

Usage: window_shown.py PID TITLE_PATTERN"""

import re
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The client asks by the names the registry documents; their deprecation says nothing here.
warnings.simplefilter("ignore", DeprecationWarning)

pid = int(sys.argv[1])
title = re.compile(sys.argv[2])


def children(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield child


def shown_frame():
    for app in children(Atspi.get_desktop(0)):
        if app.get_process_id() != pid:
            continue
        app.clear_cache()
        for frame in children(app):
            if (frame.get_role() == Atspi.Role.FRAME and title.search(frame.get_name() or "")
                    and frame.get_state_set().contains(Atspi.StateType.SHOWING)):
                return frame.get_name()
    return None


deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    try:
        name = shown_frame()
    except GLib.Error:
        name = None
    if name:
        print(f"the window {name!r} is shown")
        sys.exit(0)
    time.sleep(0.2)
print(f"FAIL: no window of process {pid} matching {sys.argv[2]!r} was shown")
sys.exit(1)
