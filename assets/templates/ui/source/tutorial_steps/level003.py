# Room 3's tutorial steps (see tutorial.py for the columns).
STEPS = [
    ("Level003Pick",         "TutorialLevel003Message01", (2.3, -5.7),   "down",  None,    560),
    ("Level003Select",       "TutorialLevel003Message02", (-3.95, -8.36), "down", None,    560),
    ("Level003Use",          "TutorialLevel003Message03", (2.2, 1.8),    "up",    None,    560),
    ("Level003Drag",         "TutorialLevel003Message04", (2.2, 3.3),    "down",  "arc",   560),
]
