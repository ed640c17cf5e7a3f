#!/usr/bin/env python3
"""Spell-checks the translation tables with hunspell, one dictionary per language.

    python3 tools/spelling/check_translations.py [--hunspell PATH] [--tables DIR]

Reads every {"Key", "Text"} row of game/localisation/translations_<lang>.cpp and every room's
{"Key", en, ru, de, fr} text of game/levels/levelNNN/levelNNN_texts.cpp, takes out the
placeholders ({0}, {1:D3}) and line breaks, and asks hunspell for the words it does not know.
Words in allow.txt (names of the game and its places, one a line) are accepted. Prints one line
per unknown word (language, key, word) and exits 1 when there is any; exits 2 when hunspell or a
dictionary is missing. Python 3, standard library only.
"""
import argparse
import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLES = os.path.join(ROOT, "game", "localisation")
DICTIONARIES = {"en": "en_US", "de": "de_DE", "fr": "fr", "ru": "ru_RU"}
ROW = re.compile(r'^\s*\{"([^"]+)",\s*"((?:[^"\\]|\\.)*)"\},', re.M)
STRING = r'"((?:[^"\\]|\\.)*)"'
ROOM_ROW = re.compile(r'\{' + r',\s*'.join([STRING] * 5) + r'\}', re.S)
ROOM_ORDER = ["en", "ru", "de", "fr"]


def unescape(value):
    return value.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def rows(lang, tables, rooms):
    with open(os.path.join(tables, "translations_%s.cpp" % lang), encoding="utf-8") as fh:
        text = fh.read()
    for key, value in ROW.findall(text):
        yield key, unescape(value)
    for path in sorted(glob.glob(os.path.join(rooms, "level*", "level*_texts.cpp"))):
        with open(path, encoding="utf-8") as fh:
            for match in ROOM_ROW.findall(fh.read()):
                yield match[0], unescape(match[1 + ROOM_ORDER.index(lang)])


def words_of(text):
    text = re.sub(r"\{\d+(:[^}]*)?\}", " ", text)
    text = text.replace("\n", " ")
    # Words: letters with inner apostrophes (l'étoile); the parts of a hyphenated word one by one.
    return re.findall(r"[^\W\d_]+(?:['’][^\W\d_]+)*", text)


def allowed():
    with open(os.path.join(HERE, "allow.txt"), encoding="utf-8") as fh:
        return {line.strip() for line in fh if line.strip() and not line.startswith("#")}


def unknown(hunspell, dictionary, words):
    if not words:
        return set()
    run = subprocess.run([hunspell, "-d", dictionary, "-l", "-i", "utf-8"], input="\n".join(words),
                         capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0:
        raise RuntimeError(run.stderr.strip() or "hunspell failed")
    return {w for w in run.stdout.split() if w}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--hunspell", default="hunspell")
    parser.add_argument("--tables", default=TABLES, help="folder of the translations_<lang>.cpp files")
    parser.add_argument("--rooms", default=os.path.join(ROOT, "game", "levels"), help="folder of the rooms' text files")
    args = parser.parse_args()
    allow = allowed()
    problems = 0
    for lang, dictionary in DICTIONARIES.items():
        table = list(rows(lang, args.tables, args.rooms))
        if not table:
            print("no rows found for %s" % lang)
            return 2
        words = sorted({w for _, text in table for w in words_of(text)} - allow)
        try:
            bad = unknown(args.hunspell, dictionary, words)
        except (OSError, RuntimeError) as e:
            print("cannot run hunspell with %s: %s" % (dictionary, e))
            return 2
        for key, text in table:
            for word in words_of(text):
                if word in bad:
                    print("%s %s: %s" % (lang, key, word))
                    problems += 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
