#!/usr/bin/env python3
"""The program as a screen reader meets it, through the accessibility registry of a private
session bus: every control in the tree has a name; the card screen, which has the keyboard focus,
reads the card; every pressable thing offers an action to press it; its "Next" action brings the
next card, whose name change is announced; and after the interface language is switched on the
help screen, the names follow it.

Usage: screen_reader.py PROGRAM DICTIONARY_LINE... (the program's folder and its dictionary are
set up by run.sh)."""

import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The client asks by the names the registry documents; their deprecation says nothing here.
warnings.simplefilter("ignore", DeprecationWarning)

TIMEOUT = 30
program = sys.argv[1]
cards = [line.split(" = ") for line in sys.argv[2:]]

# The roles of what a learner operates or reads as a control; each needs a name.
CONTROLS = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.LIST, Atspi.Role.LIST_BOX,
    Atspi.Role.PAGE_TAB, Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.SPIN_BUTTON,
    Atspi.Role.SLIDER, Atspi.Role.TABLE, Atspi.Role.TREE, Atspi.Role.TREE_TABLE,
    Atspi.Role.MENU_ITEM, Atspi.Role.PASSWORD_TEXT,
}

# What a learner presses: each needs an action that presses it.
PRESSABLE = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
    Atspi.Role.RADIO_BUTTON, Atspi.Role.PAGE_TAB, Atspi.Role.MENU_ITEM,
}

# Controls that take the keyboard focus to be typed into, moved or scrolled, not pressed.
OPERATED_BY_KEYS = {
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON,
    Atspi.Role.SLIDER, Atspi.Role.SCROLL_BAR, Atspi.Role.LIST, Atspi.Role.LIST_BOX,
    Atspi.Role.TABLE, Atspi.Role.TREE, Atspi.Role.TREE_TABLE, Atspi.Role.COMBO_BOX,
    Atspi.Role.PAGE_TAB_LIST,
}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    """Polls until probe() gives something true, and gives that; fails after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("waited in vain for " + what + (f" (the card screen read {last_read!r})"
                                                  if last_read else ""))
        time.sleep(0.05)


# The card screen's name as last read, for a report.
last_read = ""


def read_name(accessible):
    global last_read
    accessible.clear_cache()
    last_read = accessible.get_name()
    return last_read


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def children(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield child


def walk(accessible, path=()):
    yield accessible, path
    for child in children(accessible):
        yield from walk(child, path + (f"{child.get_role_name()} {child.get_name()!r}",))


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return fresh(app)
    return None


def find_named(app, role, names, showing=False):
    for accessible, _ in walk(fresh(app)):
        if (accessible.get_role() == role and accessible.get_name() in names and
                (not showing or accessible.get_state_set().contains(Atspi.StateType.SHOWING))):
            return accessible
    return None


def action_names(accessible):
    return [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]


def unnamed_controls(app):
    found = []
    for accessible, path in walk(fresh(app)):
        if accessible.get_role() in CONTROLS and not accessible.get_name().strip():
            found.append(" > ".join(path) or accessible.get_role_name())
    return found


def do_action(accessible, name):
    names = action_names(accessible)
    if name not in names:
        fail(f"{accessible.get_name()!r} has no action {name!r}, only {names}")
    accessible.do_action(names.index(name))


def card_named(name, question_word, answer_word):
    """The card whose side the card screen's name reads first, or None: "Question: cat",
    perhaps followed by ". Transcription: [kæt]"."""
    first = name.split(". ")[0]
    for question, answer in cards:
        if first in (f"{question_word}: {question}", f"{answer_word}: {answer}"):
            return question, answer
    return None


def card_screen(app):
    """The object that has the learning commands as its actions."""
    for accessible, _ in walk(fresh(app)):
        if accessible.get_role() == Atspi.Role.PANEL and "Next" in action_names(accessible):
            return accessible
    return None


def learn_two_cards(card, question_word, answer_word):
    """The first card and the next one, through the card screen's action; each new name is
    announced, and reads a card of the dictionary."""
    shown = card.get_name()
    for turn in ("a card", "the next card"):
        name_changes.clear()
        do_action(card, "Next")
        shown = wait_for(turn + " on the card screen",
                         lambda: (lambda n: n if n != shown and
                                  card_named(n, question_word, answer_word) else None)(
                             read_name(card)))
        print("After Next the card screen reads:", shown, "|", card.get_description())
        wait_for("the change of the card screen's name to be announced",
                 lambda: any(source == card for source in name_changes))


def switch_language(app, language, tab):
    """Switches the interface language on the help screen, by the press actions of its
    buttons, and goes back; done when the tab has its name in that language."""
    do_action(wait_for("the help button", lambda: find_named(app, Atspi.Role.PUSH_BUTTON,
                                                             ("Help", "Справка"))), "Press")
    do_action(wait_for("the help screen's " + language,
                       lambda: find_named(app, Atspi.Role.PUSH_BUTTON, (language,))), "Press")
    wait_for(f"the tab {tab!r}", lambda: find_named(app, Atspi.Role.PAGE_TAB, (tab,)))
    do_action(wait_for("the help screen's Back",
                       lambda: find_named(app, Atspi.Role.PUSH_BUTTON, ("Back", "Назад"),
                                          showing=True)), "Press")


def presses_nothing(accessible):
    """An enabled pressable control, or any other enabled object that takes the keyboard focus
    and is not typed into, moved or a container, without an action that does something (a disabled button
    has none; Qt gives everything that takes the focus the action of taking it, "SetFocus")."""
    role = accessible.get_role()
    states = accessible.get_state_set()
    focusable = states.contains(Atspi.StateType.FOCUSABLE)
    # A container that takes the focus passes it on to what it holds (a tab widget to its tabs).
    pressable = role in PRESSABLE or (focusable and role not in OPERATED_BY_KEYS and
                                      not accessible.get_child_count())
    acting = [name for name in action_names(accessible) if name != "SetFocus"]
    return pressable and states.contains(Atspi.StateType.ENABLED) and not acting


def check_every_pressable_thing_acts(app):
    silent = [" > ".join(path) + f" (actions: {action_names(accessible)})"
              for accessible, path in walk(fresh(app)) if presses_nothing(accessible)]
    if silent:
        fail("pressable things without an action:\n  " + "\n  ".join(silent))


def check_every_control_named(app):
    unnamed = unnamed_controls(app)
    if unnamed:
        fail("controls without a name:\n  " + "\n  ".join(unnamed))


# Every change of a name, as the registry passes it on. Listening starts the accessibility bus
# before the program, as a desktop has it running.
name_changes = []
listener = Atspi.EventListener.new(lambda event: name_changes.append(event.source))
listener.register("object:property-change:accessible-name")

window = subprocess.Popen([program + "/vocadrill"])
try:
    app = wait_for("the program in the accessibility tree", lambda: application_of(window.pid))
    # The window takes the keyboard, as a window manager would give it.
    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(window.pid), "--name", "^Vocadrill"], check=True,
                               capture_output=True, text=True, timeout=TIMEOUT).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=TIMEOUT)
    card = wait_for("the card screen", lambda: card_screen(app))
    wait_for("the card screen to have the keyboard focus",
             lambda: fresh(card).get_state_set().contains(Atspi.StateType.FOCUSED))
    print("The card screen reads:", card.get_name())
    check_every_control_named(app)
    check_every_pressable_thing_acts(app)

    # A first start speaks Russian.
    learn_two_cards(card, "Вопрос", "Ответ")
    switch_language(app, "English", "Dictionaries")
    wait_for("the card screen to read the card in English",
             lambda: card_named(read_name(card), "Question", "Answer"))
    print("In English the card screen reads:", card.get_name())
    check_every_control_named(app)
    learn_two_cards(card, "Question", "Answer")
    switch_language(app, "Русский", "Словари")
    wait_for("the card screen to read the card in Russian",
             lambda: card_named(read_name(card), "Вопрос", "Ответ"))
finally:
    window.terminate()
    window.wait(TIMEOUT)
print("PASS")
