# Room 6's tutorial steps (see tutorial.py for the columns).
STEPS = [
    ("Level006Rotate",       "TutorialLevel006Message01", (0.0, -1.0),   "up",    None,    560),
]
