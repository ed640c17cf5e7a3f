"""The art kit shared by every SVG generator of the game: numbers and colours, the theme palettes,
gradients, documents, the house style (outline, contact shadow, highlight), path glyphs and props.

Generators put the folder above this package on sys.path and import what they need:

    sys.path.insert(0, os.path.join(REPO, "tools", "artkit"))
    from artkit import props, palettes
"""
