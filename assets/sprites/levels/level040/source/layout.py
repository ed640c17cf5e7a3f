"""Room 40's field, shared by make.py (the sprites) and write_template.py (the room template): a
hexagon of 19 flat-topped cells in axial coordinates (q to the right, r up the column), five
terminals on its corners, and the pieces in the tray below it with the cell each belongs on."""
import math

R = 0.55                 # a cell's corner radius, world units
PIECE_R = 0.42           # a piece's corner radius: the lit rim of its cell shows round it
DIRS = ["Top", "LeftTop", "LeftBottom", "Bottom", "RightBottom", "RightTop"]
OFFSETS = {"Top": (0, 1), "LeftTop": (-1, 1), "LeftBottom": (-1, 0), "Bottom": (0, -1), "RightBottom": (1, -1), "RightTop": (1, 0)}
ANGLES = {"Top": 90, "LeftTop": 150, "LeftBottom": 210, "Bottom": 270, "RightBottom": 330, "RightTop": 30}

CELLS = [(q, r) for q in range(-2, 3) for r in range(-2, 3) if abs(q + r) <= 2]
TERMINALS = {(0, 2): ["Bottom"], (-2, 2): ["RightBottom"], (-2, 0): ["RightTop"], (0, -2): ["Top"], (2, -2): ["LeftTop"]}

# Pieces in the tray, in slot order: name, open sides, the cell of the authored solution (None:
# the decoy, which fits nowhere in it).
PIECES = [
    ("SlantUp", ["LeftBottom", "RightTop"], (-1, 0)),
    ("Star", ["Top", "LeftTop", "LeftBottom", "Bottom", "RightBottom"], (0, 0)),
    ("Bend", ["Top", "RightTop"], None),
    ("StraightA", ["Top", "Bottom"], (0, 1)),
    ("SlantDownA", ["LeftTop", "RightBottom"], (-1, 1)),
    ("StraightB", ["Top", "Bottom"], (0, -1)),
    ("SlantDownB", ["LeftTop", "RightBottom"], (1, -1)),
]
SLOTS = [(-1.95, 0.6), (-0.65, 0.6), (0.65, 0.6), (1.95, 0.6), (-1.3, -0.6), (0.0, -0.6), (1.3, -0.6)]
# The order a player meets the steps (the hub needs its neighbours to light): the hint order.
HINT_ORDER = ["StraightA", "SlantDownA", "SlantUp", "StraightB", "SlantDownB", "Star"]


def centre(q, r, radius=R):
    return 1.5 * radius * q, math.sqrt(3) * radius * (r + 0.5 * q)


def cell_name(q, r):
    return "Cell%d" % CELLS.index((q, r))
