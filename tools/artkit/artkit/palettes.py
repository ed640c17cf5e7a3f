"""The seven room themes: six colours each, in the order the style guide lists them, and the roles
the props paint with. Mix tints and shades of these rather than inventing new colours."""
from .colour import tint, shade


class Theme:
    """A theme's colours by name, plus roles:
    `stone` walls and plinths, `wood` boxes and handles, `metal` keys, locks and fittings,
    `accent` and `accent2` the lit or coloured parts, `light` paper and glints, `darkest` outlines
    and engraved ink."""

    def __init__(self, name, colours, stone, wood, metal, accent, accent2, light, darkest):
        self.name = name
        self.colours = dict(colours)
        self.order = [c for c, _ in colours]
        self.stone = self.colours[stone]
        self.wood = self.colours[wood]
        self.metal = self.colours[metal]
        self.accent = self.colours[accent]
        self.accent2 = self.colours[accent2]
        self.light = self.colours[light]
        # named, not computed: by luminance alone Egypt's lapis would outline its props in blue
        self.darkest = self.colours[darkest]

    def __getitem__(self, name):
        return self.colours[name]

    def in_order(self):
        """The six colours in the style guide's order, to unpack into a generator's own names."""
        return tuple(self.colours[n] for n in self.order)

    def tint(self, name_or_colour, t=0.35):
        return tint(self.colours.get(name_or_colour, name_or_colour), t)

    def shade(self, name_or_colour, t=0.35):
        return shade(self.colours.get(name_or_colour, name_or_colour), t)

    @property
    def shadow(self):
        """The colour of contact shadows: the darkest colour pushed almost to black."""
        return shade(self.darkest, 0.6)


THEMES = {
    "egypt": Theme("Egypt", [("sandstone", "#d9b56c"), ("ochre", "#b8894a"), ("umber", "#6b4a2b"), ("turquoise", "#2fa39a"),
                             ("lapis", "#2a4d8f"), ("gold", "#e8c547")],
                   stone="sandstone", wood="ochre", metal="gold", accent="turquoise", accent2="lapis", light="sandstone", darkest="umber"),
    "maya": Theme("Maya", [("stone", "#8a9a6b"), ("moss", "#4f6b3a"), ("jungle shade", "#2e3b2a"), ("clay", "#b5653a"),
                           ("jade", "#3fa37a"), ("sun", "#f2b233")],
                  stone="stone", wood="clay", metal="sun", accent="jade", accent2="clay", light="sun", darkest="jungle shade"),
    "davinci": Theme("DaVinci", [("parchment", "#e9d8b4"), ("sienna", "#a0522d"), ("walnut", "#5e3b22"), ("bronze", "#b08d57"),
                                 ("sky", "#7fa6c9"), ("ink", "#3b2f2f")],
                     stone="parchment", wood="walnut", metal="bronze", accent="sky", accent2="sienna", light="parchment", darkest="ink"),
    "england": Theme("England", [("wallpaper green", "#3e5f4a"), ("mahogany", "#5c2e1f"), ("burgundy", "#7b1e2b"), ("brass", "#c9a54a"),
                                 ("slate", "#4a5566"), ("cream", "#efe6d2")],
                     stone="slate", wood="mahogany", metal="brass", accent="wallpaper green", accent2="burgundy", light="cream", darkest="mahogany"),
    "magic": Theme("Magic", [("violet", "#3b2a5a"), ("indigo", "#2b3a7a"), ("night", "#1a1530"), ("arcane teal", "#3fc1c9"),
                             ("rose", "#c45b9b"), ("candle", "#ffcf6b")],
                   stone="indigo", wood="violet", metal="candle", accent="arcane teal", accent2="rose", light="candle", darkest="night"),
    "pirate": Theme("Pirate", [("ship wood", "#8b5a2b"), ("rope", "#c9a46b"), ("tar", "#3a2a1a"), ("sea", "#2d6f8f"),
                               ("rust red", "#a33b2b"), ("brass", "#d4a73c")],
                    stone="rope", wood="ship wood", metal="brass", accent="sea", accent2="rust red", light="rope", darkest="tar"),
    "steampunk": Theme("Steampunk", [("copper", "#b87333"), ("leather", "#6b3f22"), ("iron", "#4a4f55"), ("brass", "#c9a54a"),
                                     ("gauge green", "#6fa36b"), ("steam", "#d8dde2")],
                       stone="iron", wood="leather", metal="brass", accent="gauge green", accent2="copper", light="steam", darkest="leather"),
}


def theme(name):
    """A theme by its name in any case ("Egypt", "egypt"); an unknown name is a clear error."""
    if isinstance(name, Theme):
        return name
    key = str(name).lower()
    if key not in THEMES:
        raise KeyError("unknown theme %r (known: %s)" % (name, ", ".join(sorted(THEMES))))
    return THEMES[key]
