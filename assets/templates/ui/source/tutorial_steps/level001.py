# Room 1's tutorial steps (see tutorial.py for the columns).
STEPS = [
    ("Level001TapOnRing",    "TutorialLevel001Message01", (2.2, 1.4),    "up",    None,    560),
    ("Level001TapDoor",      "TutorialLevel001Message02", (0.0, 1.4),    "up",    None,    560),
]
