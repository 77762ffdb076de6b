#!/usr/bin/env python3
# Makes the fixtures of Anki's newer packages, for which no writer exists on Debian or npm:
# their collections are built here with SQLite, in the tables and columns that the packages'
# readers use, and packed with the zstd command.
#   anki21-standin.apkg: collection.anki21 (the JSON note types and decks of the older
#     collections) beside a stand-in collection.anki2, no meta.
#   anki21b-two-decks.colpkg: meta (version 3), collection.anki21b (zstd; the tables notetypes,
#     fields and decks of the newer collections) with a Basic and a Cloze note type and two decks,
#     one nested, beside a stand-in collection.anki2 and a zstd media list.
# Usage: tools/decks/anki-newer-fixtures.py <output folder>
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import zipfile

SEP = "\x1f"


def legacy_collection(path, notes, deck_name):
    """A collection of the older kind: note types and decks as JSON in col."""
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE col (id integer primary key, crt integer, mod integer, scm integer,
            ver integer, dty integer, usn integer, ls integer, conf text, models text,
            decks text, dconf text, tags text);
        CREATE TABLE notes (id integer primary key, guid text, mid integer, mod integer,
            usn integer, tags text, flds text, sfld integer, csum integer, flags integer,
            data text);
        CREATE TABLE cards (id integer primary key, nid integer, did integer, ord integer,
            mod integer, usn integer, type integer, queue integer, due integer, ivl integer,
            factor integer, reps integer, lapses integer, left integer, odue integer,
            odid integer, flags integer, data text);
    """)
    models = {"1000": {"id": 1000, "name": "Basic", "type": 0,
                       "flds": [{"name": "Front", "ord": 0}, {"name": "Back", "ord": 1}],
                       "tmpls": [{"name": "Card 1", "ord": 0}]}}
    decks = {"1": {"id": 1, "name": "Default"}, "2000": {"id": 2000, "name": deck_name}}
    db.execute("INSERT INTO col VALUES (1, 0, 0, 0, 11, 0, 0, 0, '{}', ?, ?, '{}', '{}')",
               (json.dumps(models), json.dumps(decks)))
    for i, fields in enumerate(notes):
        db.execute("INSERT INTO notes VALUES (?, ?, 1000, 0, 0, '', ?, '', 0, 0, '')",
                   (100 + i, "g%d" % i, SEP.join(fields)))
        db.execute("INSERT INTO cards (id, nid, did, ord) VALUES (?, ?, 2000, 0)",
                   (500 + i, 100 + i))
    db.commit()
    db.close()


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def newer_collection(path):
    """A collection of the newest kind: note types, fields and decks in tables of their own."""
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE col (id integer primary key, crt integer, mod integer, scm integer,
            ver integer, dty integer, usn integer, ls integer, conf text, models text,
            decks text, dconf text, tags text);
        CREATE TABLE notetypes (id integer primary key, name text, mtime_secs integer,
            usn integer, config blob);
        CREATE TABLE fields (ntid integer, ord integer, name text, config blob,
            PRIMARY KEY (ntid, ord)) WITHOUT ROWID;
        CREATE TABLE decks (id integer primary key, name text, mtime_secs integer,
            usn integer, common blob, kind blob);
        CREATE TABLE notes (id integer primary key, guid text, mid integer, mod integer,
            usn integer, tags text, flds text, sfld integer, csum integer, flags integer,
            data text);
        CREATE TABLE cards (id integer primary key, nid integer, did integer, ord integer,
            mod integer, usn integer, type integer, queue integer, due integer, ivl integer,
            factor integer, reps integer, lapses integer, left integer, odue integer,
            odid integer, flags integer, data text);
    """)
    db.execute("INSERT INTO col VALUES (1, 0, 0, 0, 18, 0, 0, 0, '', '', '', '', '')")
    # The note type's kind is field 1 of its settings: 0 normal, 1 cloze; field 3 is another.
    db.execute("INSERT INTO notetypes VALUES (1, 'Basic', 0, 0, ?)",
               (b"\x08\x00" + b"\x1a\x03css",))
    db.execute("INSERT INTO notetypes VALUES (2, 'Cloze', 0, 0, ?)",
               (b"\x1a\x03css" + b"\x08\x01",))
    for ntid, names in ((1, ["Front", "Back"]), (2, ["Text", "Back Extra"])):
        for order, name in enumerate(names):
            db.execute("INSERT INTO fields VALUES (?, ?, ?, x'')", (ntid, order, name))
    db.execute("INSERT INTO decks VALUES (1, 'Default', 0, 0, x'', x'')")
    db.execute("INSERT INTO decks VALUES (10, 'Languages' || char(31) || 'Verbs', 0, 0, "
               "x'', x'')")
    db.execute("INSERT INTO decks VALUES (11, 'Geography', 0, 0, x'', x'')")
    notes = [
        (1, 10, ["to go", "идти<br>ехать"]),
        (2, 11, ["{{c1::Paris}} is the capital of {{c2::France::country}}.", "in Europe"]),
        (1, 11, ["<b>river</b>", "река [sound:river.mp3]"]),
        (2, 11, ["The {{c1::Volga}} flows into the [Caspian] Sea.", ""]),
        (1, 10, ["to run", "бежать"]),
    ]
    for i, (ntid, did, fields) in enumerate(notes):
        db.execute("INSERT INTO notes VALUES (?, ?, ?, 0, 0, '', ?, '', 0, 0, '')",
                   (100 + i, "g%d" % i, ntid, SEP.join(fields)))
        # A cloze note has a card for each gap; the first one's deck is the note's.
        for order in range(2 if ntid == 2 else 1):
            db.execute("INSERT INTO cards (id, nid, did, ord) VALUES (?, ?, ?, ?)",
                       (1000 + 10 * i + order, 100 + i, did if order == 0 else 1, order))
    db.commit()
    db.close()


def zstd(data):
    return subprocess.run(["zstd", "-q", "-c", "-19"], input=data, check=True,
                          capture_output=True).stdout


def read(path):
    with open(path, "rb") as f:
        return f.read()


out = os.path.abspath(sys.argv[1])
with tempfile.TemporaryDirectory() as work:
    standin = os.path.join(work, "standin.anki2")
    legacy_collection(standin, [["Please update to the latest Anki version, then import the "
                                 ".colpkg/.apkg file again.", ""]], "Default")

    anki21 = os.path.join(work, "collection.anki21")
    legacy_collection(anki21, [["cat", "кошка"], ["dog", "собака"]], "Animals")
    with zipfile.ZipFile(os.path.join(out, "anki21-standin.apkg"), "w",
                         zipfile.ZIP_DEFLATED) as package:
        package.writestr("collection.anki2", read(standin))
        package.writestr("collection.anki21", read(anki21))
        package.writestr("media", "{}")

    anki21b = os.path.join(work, "collection.anki21b")
    newer_collection(anki21b)
    with zipfile.ZipFile(os.path.join(out, "anki21b-two-decks.colpkg"), "w",
                         zipfile.ZIP_STORED) as package:
        package.writestr("collection.anki2", read(standin))
        package.writestr("collection.anki21b", zstd(read(anki21b)))
        package.writestr("media", zstd(b""))
        # meta: field 1, the version, 3 for collection.anki21b.
        package.writestr("meta", b"\x08" + varint(3))
