# Room 4's tutorial steps (see tutorial.py for the columns).
STEPS = [
    ("Level004Notification", "TutorialLevel004Message01", (0.0, 0.93),   "up",    "right", 560),
]
