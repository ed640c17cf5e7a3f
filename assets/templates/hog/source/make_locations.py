#!/usr/bin/env python3
"""Turns the hidden-object location manifests into location templates.

    python3 make_locations.py                      every assets/sprites/hog/*/layout.json
                                                   -> assets/templates/hog/<folder>.json
    python3 make_locations.py --root DIR [--out DIR] LAYOUT...
                                                   the given manifests, sprites looked up under DIR

A manifest (assets/sprites/hog/<location>/layout.json):
    {"location": "Maya", "background": "sprites/hog/maya/background.svg",
     "objects": [{"key": "HOGBanana", "sprite": "sprites/hog/maya/banana.svg", "position": [x, y],
                  "rotation": 0, "scale": 1, "order": 10, "difficulty": "Easy"}],
     "decoys":  [{"sprite": "sprites/hog/maya/vase.svg", "position": [x, y], "rotation": 0, "scale": 1, "order": 5}]}
Positions are world units with the picture's centre at the screen centre. The location's root is
placed at (0, ROOT_Y) by the game, so the picture hangs ROOT_Y below it. Each object gets a sprite
renderer, a box collider fitted to its sprite (its size and pivot as the SVG gives them) and a
HOGObject; decoys only the renderer. A broken manifest stops the run with its file and field.
"""
import argparse, json, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "..", "tools", "artkit"))
from artkit import files  # noqa: E402
LOCATIONS = ("Maya", "England", "DaVinci", "Steampunk")
DIFFICULTIES = ("Easy", "Medium", "Hard")
ROOT_Y = 1.4             # where HOGManager puts a location's root
PIXELS_PER_UNIT = 100.0
HINT = "templates/hog/hint.json"
OBJECTS_AREA = (-4.9, 4.9, -6.0, 8.0)   # where findable objects may lie: clear of the bars

class ManifestError(Exception):
    pass

def fail(where, what):
    raise ManifestError("%s: %s" % (where, what))

def number(v, where):
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        fail(where, "expected a number, got %r" % (v,))
    return float(v)

def point(v, where):
    if not isinstance(v, list) or len(v) != 2:
        fail(where, "expected [x, y], got %r" % (v,))
    return [number(v[0], where + "[0]"), number(v[1], where + "[1]")]

def svg_box(root, sprite, where):
    """(width, height) in units and the pivot of an SVG under the assets root."""
    if not isinstance(sprite, str) or not sprite.endswith(".svg"):
        fail(where, "expected the path of an SVG sprite, got %r" % (sprite,))
    path = os.path.join(root, sprite)
    try:
        with open(path, encoding="utf-8") as fh:
            head = fh.read(4096)
    except OSError:
        fail(where, "no sprite %s" % sprite)
    tag = re.search(r"<svg\b[^>]*>", head)
    if not tag:
        fail(where, "%s has no <svg> element" % sprite)
    attrs = dict(re.findall(r'([\w-]+)="([^"]*)"', tag.group(0)))
    try:
        if "width" in attrs and "height" in attrs:
            w, h = float(attrs["width"].rstrip("px")), float(attrs["height"].rstrip("px"))
        else:
            w, h = [float(x) for x in attrs["viewBox"].replace(",", " ").split()[2:4]]
    except (KeyError, ValueError):
        fail(where, "%s gives no width and height" % sprite)
    pivot = (0.5, 0.5)
    if "data-pivot" in attrs:
        try:
            pivot = tuple(float(x) for x in attrs["data-pivot"].split())
            assert len(pivot) == 2
        except (ValueError, AssertionError):
            fail(where, "%s has a bad data-pivot %r" % (sprite, attrs["data-pivot"]))
    return w / PIXELS_PER_UNIT, h / PIXELS_PER_UNIT, pivot

def r4(x):
    x = round(x, 4)
    return int(x) if x == int(x) else x

def placed(entry, where, root, order_default):
    if not isinstance(entry, dict):
        fail(where, "expected an object, got %r" % (entry,))
    w, h, pivot = svg_box(root, entry.get("sprite"), where + ".sprite")
    x, y = point(entry.get("position"), where + ".position")
    rotation = number(entry.get("rotation", 0), where + ".rotation")
    scale = number(entry.get("scale", 1), where + ".scale")
    if scale <= 0:
        fail(where + ".scale", "must be positive, got %g" % scale)
    order = entry.get("order", order_default)
    if isinstance(order, bool) or not isinstance(order, int):
        fail(where + ".order", "expected a whole number, got %r" % (order,))
    transform = {"position": [r4(x), r4(y)]}
    if rotation: transform["rotation"] = r4(rotation)
    if scale != 1: transform["scale"] = r4(scale)
    renderer = {"type": "SpriteRenderer", "fields": {"sprite": entry["sprite"], "sortingOrder": order}}
    collider = {"type": "BoxCollider2D", "fields": {"size": [r4(w), r4(h)],
                                                    "offset": [r4((0.5 - pivot[0]) * w), r4((0.5 - pivot[1]) * h)]}}
    return transform, renderer, collider, (x, y)

def object_name(key):
    return key[3:] if key.startswith("HOG") and len(key) > 3 else key

def build(manifest, where, root):
    if not isinstance(manifest, dict):
        fail(where, "expected an object")
    unknown = set(manifest) - {"location", "background", "objects", "decoys"}
    if unknown:
        fail(where, "unknown keys %s" % ", ".join(sorted(unknown)))
    location = manifest.get("location")
    if location not in LOCATIONS:
        fail(where + ": location", "expected one of %s, got %r" % (", ".join(LOCATIONS), location))
    bw, bh, _ = svg_box(root, manifest.get("background"), where + ": background")
    objects = manifest.get("objects")
    if not isinstance(objects, list) or not objects:
        fail(where + ": objects", "expected a list of at least one object")
    decoys = manifest.get("decoys", [])
    if not isinstance(decoys, list):
        fail(where + ": decoys", "expected a list")

    object_nodes, names = [], []
    for i, entry in enumerate(objects):
        at = "%s: objects[%d]" % (where, i)
        transform, renderer, collider, (x, y) = placed(entry, at, root, 10)
        key = entry.get("key")
        if not isinstance(key, str) or not key.startswith("HOG"):
            fail(at + ".key", "expected a translation key starting with HOG, got %r" % (key,))
        difficulty = entry.get("difficulty", "Easy")
        if difficulty not in DIFFICULTIES:
            fail(at + ".difficulty", "expected one of %s, got %r" % (", ".join(DIFFICULTIES), difficulty))
        x0, x1, y0, y1 = OBJECTS_AREA
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            fail(at + ".position", "(%g, %g) lies outside x %g..%g, y %g..%g" % (x, y, x0, x1, y0, y1))
        name = object_name(key)
        if name in names:
            n = 2
            while "%s%d" % (name, n) in names: n += 1
            name = "%s%d" % (name, n)
        names.append(name)
        object_nodes.append({"name": name, "transform": transform, "components": [
            renderer, collider,
            {"type": "HOGObject", "fields": {"translationKey": key, "difficulty": difficulty}}]})
    decoy_nodes = []
    for i, entry in enumerate(decoys):
        transform, renderer, _, _ = placed(entry, "%s: decoys[%d]" % (where, i), root, 5)
        base = os.path.splitext(os.path.basename(entry["sprite"]))[0]
        decoy_nodes.append({"name": "%s_%d" % (base, i + 1), "transform": transform, "components": [renderer]})

    picture = [0, -ROOT_Y]
    return {
        "name": "Hog" + location,
        "components": [{"type": "HOGController", "fields": {
            "objects": ["Objects/" + n for n in names], "hintParticlePrefab": HINT}}],
        "children": [
            {"name": "Background", "transform": {"position": picture + [1]}, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": manifest["background"], "sortingOrder": 0}},
                {"type": "BoxCollider2D", "fields": {"size": [r4(bw), r4(bh)]}},
                {"type": "HOGBackground", "fields": {"controller": ""}}]},
            {"name": "Decoys", "transform": {"position": picture}, "children": decoy_nodes},
            {"name": "Objects", "transform": {"position": picture}, "children": object_nodes},
        ]}

def generate(layout, root, out_dir):
    where = os.path.relpath(layout)
    try:
        with open(layout, encoding="utf-8") as fh:
            manifest = json.load(fh)
    except OSError as e:
        fail(where, "cannot be read (%s)" % e.strerror)
    except json.JSONDecodeError as e:
        fail(where, "bad JSON at line %d: %s" % (e.lineno, e.msg))
    tree = build(manifest, where, root)
    name = os.path.basename(os.path.dirname(os.path.abspath(layout)))
    target = files.write_json(os.path.join(out_dir, name + ".json"), tree)
    return target, len(tree["children"][2]["children"]), len(tree["children"][1]["children"])

def main(argv):
    parser = argparse.ArgumentParser(description="hidden-object location templates from their manifests")
    parser.add_argument("--root", default=ASSETS, help="the assets root the sprite paths are under")
    parser.add_argument("--out", help="where the templates go (default: <root>/templates/hog)")
    parser.add_argument("layouts", nargs="*", help="manifests (default: every <root>/sprites/hog/*/layout.json)")
    args = parser.parse_args(argv)
    out = args.out or os.path.join(args.root, "templates", "hog")
    layouts = args.layouts
    if not layouts:
        folder = os.path.join(args.root, "sprites", "hog")
        layouts = sorted(os.path.join(folder, d, "layout.json") for d in os.listdir(folder)
                         if os.path.isfile(os.path.join(folder, d, "layout.json")))
        if not layouts:
            print("make_locations: no manifests under %s" % folder, file=sys.stderr)
            return 1
    try:
        for layout in layouts:
            target, objects, decoys = generate(layout, args.root, out)
            print("%s: %d objects, %d decoys" % (os.path.relpath(target), objects, decoys))
    except ManifestError as e:
        print("make_locations: %s" % e, file=sys.stderr)
        return 1
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
