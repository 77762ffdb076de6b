#!/usr/bin/env python3
"""The program as a screen reader meets it, through the accessibility registry of a private
session bus: every control in the tree has a name; the card screen, which has the keyboard focus,
reads the card; its "Next" action brings the next card, whose name change is announced; and after
the interface language is switched from the help screen, the names follow it.

Usage: screen_reader.py PROGRAM DICTIONARY_LINE... (the program's folder and its dictionary are
set up by run.sh)."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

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
            fail("waited in vain for " + what)
        time.sleep(0.05)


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


def find(app, role, name):
    for accessible, _ in walk(fresh(app)):
        if accessible.get_role() == role and accessible.get_name() == name:
            return accessible
    return None


def focused(app):
    for accessible, _ in walk(fresh(app)):
        if accessible.get_state_set().contains(Atspi.StateType.FOCUSED):
            return accessible
    return None


def unnamed_controls(app):
    found = []
    for accessible, path in walk(fresh(app)):
        if accessible.get_role() in CONTROLS and not accessible.get_name().strip():
            found.append(" > ".join(path) or accessible.get_role_name())
    return found


def do_action(accessible, name):
    names = [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]
    if name not in names:
        fail(f"{accessible.get_name()!r} has no action {name!r}, only {names}")
    accessible.do_action(names.index(name))


def card_named(name, question_word, answer_word):
    """The card whose side the card screen's name reads, or None."""
    for question, answer in cards:
        if name in (f"{question_word}: {question}", f"{answer_word}: {answer}"):
            return question, answer
    return None


# Every change of a name, as the registry passes it on.
name_changes = []
listener = Atspi.EventListener.new(lambda event: name_changes.append(event.source))
listener.register("object:property-change:accessible-name")

window = subprocess.Popen([program + "/vocadrill"])
try:
    app = wait_for("the program in the accessibility tree", lambda: application_of(window.pid))
    card = wait_for("the card screen to take the focus and read a card",
                    lambda: (lambda f: f if f and card_named(fresh(f).get_name(), "Question",
                                                             "Answer") else None)(focused(app)))
    first = card.get_name()
    print("The card screen reads:", first, "|", card.get_description())

    unnamed = unnamed_controls(app)
    if unnamed:
        fail("controls without a name:\n  " + "\n  ".join(unnamed))

    # The next card, through the card screen's action; its new name is announced.
    name_changes.clear()
    do_action(card, "Next")
    second = wait_for("the next card on the card screen",
                      lambda: (lambda n: n if n != first and card_named(n, "Question", "Answer")
                               else None)(fresh(card).get_name()))
    print("After Next it reads:", second)
    wait_for("the change of the card screen's name to be announced",
             lambda: any(source == card for source in name_changes))

    # The language, switched on the help screen by its press actions.
    do_action(wait_for("the help button", lambda: find(app, Atspi.Role.PUSH_BUTTON, "?")), "Press")
    russian = wait_for("the help screen's Russian", lambda: find(app, Atspi.Role.PUSH_BUTTON,
                                                                 "Русский"))
    do_action(russian, "Press")
    wait_for("the tabs in Russian", lambda: find(app, Atspi.Role.PAGE_TAB, "Словари"))
    back = wait_for("the help screen's Back in Russian",
                    lambda: find(app, Atspi.Role.PUSH_BUTTON, "Назад"))
    do_action(back, "Press")
    wait_for("the card screen to read the card in Russian",
             lambda: card_named(fresh(card).get_name(), "Вопрос", "Ответ"))
    print("In Russian the card screen reads:", card.get_name())
    unnamed = unnamed_controls(app)
    if unnamed:
        fail("in Russian, controls without a name:\n  " + "\n  ".join(unnamed))
finally:
    window.terminate()
    window.wait(TIMEOUT)
print("PASS")
