#!/usr/bin/env python3
# Makes the Mnemosyne fixtures of tests/fixtures/decks with Mnemosyne's own library (Debian's
# package mnemosyne): a collection of front-to-back, vocabulary and cloze cards, exported by its
# own exporters as mnemosyne.cards and mnemosyne-export.tsv.
# Usage: tools/decks/mnemosyne-fixtures.py <output folder>
import os
import shutil
import sys
import tempfile

from mnemosyne.script import Mnemosyne, ScriptMainWidget


# The export asks for the deck's description; a script gives it without a dialog.
def metadata_dialog(self, metadata=None, read_only=False):
    return {"card_set_name": "Animals", "author_name": "Vocadrill tests"}


ScriptMainWidget.show_export_metadata_dialog = metadata_dialog

out = os.path.abspath(sys.argv[1])
data = tempfile.mkdtemp()
try:
    mnemosyne = Mnemosyne(data)
    controller = mnemosyne.controller()
    front_to_back = mnemosyne.card_type_with_id("1")
    vocabulary = mnemosyne.card_type_with_id("3")
    for plugin in mnemosyne.plugins():
        if type(plugin).__name__ == "ClozePlugin":
            plugin.activate()
    cloze = mnemosyne.card_type_with_id("5")
    controller.create_new_cards({"f": "cat", "b": "кошка"}, front_to_back, grade=-1,
                                tag_names=["animals"])
    controller.create_new_cards({"f": "<b>dog</b>", "b": "собака\nпёс"}, front_to_back,
                                grade=-1, tag_names=["animals"])
    controller.create_new_cards({"f": "bird", "p_1": "bɜːd", "m_1": "птица",
                                 "n": "a = b [sic]"}, vocabulary, grade=-1,
                                tag_names=["animals"])
    controller.create_new_cards({"text": "A [cat] says [miaow:sound]."}, cloze, grade=-1,
                                tag_names=["animals"])
    for name, exporter in (("mnemosyne.cards", "Mnemosyne2Cards"),
                           ("mnemosyne-export.tsv", "Tsv")):
        for file_format in mnemosyne.component_manager.all("file_format"):
            if type(file_format).__name__ == exporter:
                file_format.do_export(os.path.join(out, name))
    mnemosyne.finalise()
finally:
    shutil.rmtree(data)
