# Regenerates every hidden-object sprite and layout one folder up: python3 make_all.py
import davinci, england, maya, steampunk

if __name__ == "__main__":
    for location in (maya, england, davinci, steampunk):
        location.main()
