#!/usr/bin/env python3
"""Writes room 40's template (assets/templates/levels/level040.json) from layout.py: the board with
its 19 cells linked side to side, the terminals with their fixed pieces, the tray with the
movable pieces and one hint per piece of the solution. Run from anywhere."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from layout import CELLS, DIRS, HINT_ORDER, OFFSETS, PIECES, SLOTS, TERMINALS, cell_name, centre  # noqa: E402

TEMPLATE = os.path.join(HERE, "..", "..", "..", "..", "templates", "levels", "level040.json")
SPRITES = "sprites/levels/level040/"
FIELD_AT = (0, 1.0)
TRAY_AT = (0, -4.2)


def piece_sprite(sides):
    return SPRITES + "piece_" + "_".join(s.lower() for s in sides) + ".svg"


def terminal_sprite(sides):
    return SPRITES + "terminal_" + sides[0].lower() + ".svg"


def main():
    solution = {cell: name for name, _, cell in PIECES if cell}
    cells = []
    for (q, r) in CELLS:
        x, y = centre(q, r)
        links = []
        for d in DIRS:
            dq, dr = OFFSETS[d]
            n = (q + dq, r + dr)
            links.append("Field/" + cell_name(*n) if n in CELLS else None)
        fields = {"links": links}
        children = []
        if (q, r) in TERMINALS:
            fields["state"] = "AlwaysTurnedOn"
            fields["item"] = "Field/%s/Terminal" % cell_name(q, r)
            children.append({"name": "Terminal", "transform": {"position": [0, 0, -0.1]}, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": terminal_sprite(TERMINALS[(q, r)]), "sortingOrder": 9}},
                {"type": "Level040Item", "enabled": False, "fields": {"field": "Field", "cell": "Field/" + cell_name(q, r),
                                                                     "openedDirections": TERMINALS[(q, r)]}}]})
        if (q, r) in solution:
            name = solution[(q, r)]
            fields["_hint"] = "Hints/Place" + name
            fields["hintPiece"] = "Tray/%s/%s" % (name, name)
        cells.append({"name": cell_name(q, r), "transform": {"position": [round(x, 4), round(y, 4), -0.05]}, "components": [
            {"type": "SpriteRenderer", "enabled": (q, r) in TERMINALS, "fields": {"sprite": SPRITES + "cell_lit.svg", "sortingOrder": 8}},
            {"type": "Level040Cell", "fields": fields}], "children": children})

    field = {"name": "Field", "transform": {"position": [FIELD_AT[0], FIELD_AT[1], -0.2]}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": SPRITES + "board.svg", "sortingOrder": 7}},
        {"type": "Level040Field", "fields": {"itemsColliders": ["Tray/%s/%s" % (n, n) for n, _, _ in PIECES],
                                             "shadowRenderer": "Shadow"}}], "children": cells}
    slots = []
    for (name, sides, _), (sx, sy) in zip(PIECES, SLOTS):
        slots.append({"name": name, "transform": {"position": [sx, sy, 0]}, "children": [
            {"name": name, "transform": {"position": [0, 0, -0.1]}, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": piece_sprite(sides), "sortingOrder": 10}},
                {"type": "BoxCollider2D", "fields": {"size": [0.95, 0.95]}},
                {"type": "Level040Item", "fields": {"dragTarget": "Tray/%s/%s" % (name, name), "dragDirection": "Both",
                                                    "horizontalLimits": [-20, 20], "verticalLimits": [-20, 20],
                                                    "field": "Field", "openedDirections": sides}}]}]})
    tray = {"name": "Tray", "transform": {"position": [TRAY_AT[0], TRAY_AT[1], -0.1]}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": SPRITES + "tray.svg", "sortingOrder": 5}}], "children": slots}

    hints = []
    cell_of = {name: cell for name, _, cell in PIECES}
    for name in HINT_ORDER:
        h = "Place" + name
        hints.append({"name": h, "components": [{"type": "HintAdapter"}, {"type": "DragHint", "fields": {
            "_fromPointTransform": "Tray/%s/%s" % (name, name), "_toPointTransform": "Field/" + cell_name(*cell_of[name]),
            "_circleEffectTransform": "Hints/%s/Circle" % h, "_circleEffect": "Hints/%s/Circle" % h}}],
            "children": [{"template": "templates/hints/circle_effect.json", "name": "Circle"}]})

    sounds = [{"name": n, "clip": "sounds/%s.wav" % n, "global": False} for n in ("ClickDown", "ClickUp")]
    room = {"name": "Level040", "components": [{"type": "LevelController", "fields": {
        "doorLeft": "Frame/Door/Left", "doorRight": "Frame/Door/Right", "type": "Pirate", "sounds": sounds}}],
        "children": [
            {"template": "templates/rooms/frames/pirate.json", "name": "Frame"},
            {"name": "Shadow", "transform": {"position": [FIELD_AT[0] + 0.12, FIELD_AT[1] - 0.14, -0.15]}, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": SPRITES + "board_shadow.svg", "sortingOrder": 6}}]},
            field, tray,
            {"name": "Hints", "components": [{"type": "HintsController"}], "children": hints}]}
    with open(TEMPLATE, "w", encoding="utf-8") as f:
        f.write(json.dumps(room, indent=1) + "\n")


if __name__ == "__main__":
    main()
