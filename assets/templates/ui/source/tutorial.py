# The tutorial overlay: one picture per step that the first levels ask for. Each picture holds a
# pointer at the step's target, an arrow for drags, and a message plate with the step's text and its
# continue button. Only the plate and the button take the pointer: the room under the picture stays
# playable, the target included.
#
# The step table. Targets are world points with the camera at (0, 0) (the room root sits at
# (0, 1.4)); 100 canvas units make one world unit.
#   name, message key, target (x, y), pointer (the way the finger points, up, down or left: up = hand
#   below the target, left = hand beside it on the right, clear of a chain or rope it points at),
#   drag (the arrow: right, down, or arc for a lever turned about a pivot 1.5 units below the
#   target, or None), plate (the plate's centre height in canvas units above the screen's centre)
from tpl import *
import math

# Each room's steps live in tutorial_steps/levelNNN.py (a list STEPS of rows as above); the
# overlay lists none of them: it finds a room's step by its name (its picture is
# templates/ui/tutorial/<name in lower case>.json), so a room adds its file and touches nothing else.
import glob, os, runpy

def room_steps():
    here = os.path.dirname(os.path.abspath(__file__))
    steps = []
    for file in sorted(glob.glob(os.path.join(here, "tutorial_steps", "level*.py"))):
        steps.extend(runpy.run_path(file)["STEPS"])
    return steps

STEPS = room_steps()

UNITS = 100.0
# The finger's tip in the pointer picture (150 x 156), from the picture's centre, canvas units up.
FINGER_TIP = (-3.0, 50.0)
ROTATION = {"up": 0, "down": 180, "left": 90}
ARROWS = {"right": ("tutorial_arrow_right.svg", (240, 110)), "down": ("tutorial_arrow_down.svg", (110, 240)),
          "arc": ("tutorial_arrow_arc.svg", (260, 260))}
ARROW_GAP = 150  # from the target to the arrow's centre
PLATE_W, PLATE_H = 900, 330

def rotated(px, py, degrees):
    a = math.radians(degrees)
    return (px * math.cos(a) - py * math.sin(a), px * math.sin(a) + py * math.cos(a))

def placed(name, pos, size, comps, degrees=0):
    n = node(name, rect((0.5, 0.5), (0.5, 0.5), pos, size), comps)
    if degrees:
        n["transform"] = {"rotation": degrees}
    return n

def pointer(target, direction):
    degrees = ROTATION[direction]
    tx, ty = rotated(FINGER_TIP[0], FINGER_TIP[1], degrees)
    pos = (round(target[0] - tx, 1), round(target[1] - ty, 1))
    return placed("Pointer", pos, (150, 156), [image("tap_pointer.svg", preserve=True)], degrees)

def arrow(target, direction):
    # One picture per direction (the interface draws quarter-turned images badly).
    sprite, size = ARROWS[direction]
    # The arc's picture has the pivot at (200, 200) of its 260 x 260, the knob (the target) 150 above it.
    dx, dy = {"right": (ARROW_GAP, 0), "down": (0, -ARROW_GAP), "arc": (-70, -80)}[direction]
    pos = (round(target[0] + dx, 1), round(target[1] + dy, 1))
    return placed("Arrow", pos, size, [image(sprite, preserve=True)])

def plate(key_name, y):
    text = label("Message", stretch(50, 130, 50, 28), key_name, 44, CREAM, bold=True, best=(26, 44), spacing=1.1)
    cont = button("TutorialContinue", rect((0.5, 0), (0.5, 0.5), (0, 72), (380, 118)), "button_primary.svg",
                  "TutorialContinue", DARK, 44, handler={"type": "UITutorialContinue"})
    return node("Plate", rect((0.5, 0.5), (0.5, 0.5), (0, y), (PLATE_W, PLATE_H)),
                [image("message_plate.svg", "Sliced", raycast=True)], [text, cont])

def step_picture(name, key_name, target, direction, drag, plate_y):
    t = (target[0] * UNITS, target[1] * UNITS)
    kids = [pointer(t, direction)]
    if drag:
        kids.append(arrow(t, drag))
    kids.append(plate(key_name, plate_y))
    return node(name, stretch(), [{"type": "CanvasGroup", "fields": {"alpha": 0}}], kids)

def step_path(name):
    return "templates/ui/tutorial/%s.json" % name.lower()

def overlay():
    states = []  # room steps are found by name
    return node("Tutorial", stretch(), [{"type": "UITutorialController", "fields": {"states": states, "container": "Steps"}}],
                [node("Steps", stretch())])

def write_all():
    for s in STEPS:
        write("tutorial/%s.json" % s[0].lower(), step_picture(*s))
    write("tutorial.json", overlay())

if __name__ == "__main__":
    write_all()
