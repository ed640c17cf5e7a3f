# Regenerates every interface template into the folder above this one:  python3 make_all.py
import dialogs, screens

dialogs.write_all()
screens.write_all()
