# Room 2's tutorial steps (see tutorial.py for the columns).
STEPS = [
    ("Level002Drag",         "TutorialLevel002Message01", (-2.1, 2.6),   "left",  "down",  -420),
]
