#!/usr/bin/env python3
"""Writes a sample sheet of every room prop in one theme's colours:

    python3 tools/artkit/make_props.py --theme egypt --out DIR     -> DIR/props_egypt.svg
    python3 tools/artkit/make_props.py --theme all --out DIR       -> one sheet per theme
"""
import argparse, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import palettes, sheet  # noqa: E402


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--theme", required=True, help="egypt, maya, davinci, england, magic, pirate, steampunk, or all")
    ap.add_argument("--out", required=True, help="folder for the sheets (made if missing)")
    args = ap.parse_args(argv)
    names = sorted(palettes.THEMES) if args.theme.lower() == "all" else [args.theme]
    for n in names:
        try:
            th = palettes.theme(n)
        except KeyError as e:
            print("make_props: %s" % e.args[0], file=sys.stderr)
            return 2
        path = sheet.sheet(th).save(os.path.join(args.out, "props_%s.svg" % n.lower()))
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
