#!/usr/bin/env python3
"""The art kit: what its props and sheets write stays inside the SVG subset the game draws, every
gradient a shape names exists once, states differ by shape, and bad names are clear errors."""
import contextlib, io, os, re, sys, tempfile, unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "artkit"))
from artkit import markup, palettes, props, sheet  # noqa: E402
import make_props  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
DRAWN = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line",
         "linearGradient", "radialGradient", "stop"}
COLOUR_ATTRS = ("fill", "stroke", "stop-color")


def subset_problems(text):
    """What in an SVG text the game's rasteriser would not draw, or draw wrongly."""
    out = []
    root = ET.fromstring(text)
    ids, refs = [], set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in DRAWN:
            out.append("element <%s>" % tag)
        if "id" in el.attrib:
            ids.append(el.attrib["id"])
        for k, v in el.attrib.items():
            if "rgba(" in v or "hsla(" in v:
                out.append("%s colour %s" % (k, v))
            refs.update(re.findall(r"url\(#([^)]+)\)", v))
        if tag in ("linearGradient", "radialGradient") and el.attrib.get("gradientUnits") != "userSpaceOnUse":
            coords = [el.attrib[k] for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r") if k in el.attrib]
            if any(not c.endswith("%") for c in coords):
                out.append("bounding-box gradient %s in unitless coordinates" % el.attrib.get("id"))
    dup = sorted({i for i in ids if ids.count(i) > 1})
    if dup:
        out.append("ids used twice: %s" % ", ".join(dup))
    missing = sorted(refs - set(ids))
    if missing:
        out.append("references without a definition: %s" % ", ".join(missing))
    return out


def every_prop(theme):
    """(label, document) for every prop and state."""
    yield "key", props.key(theme)
    yield "key icon", props.key_icon(theme)
    for opened in (False, True):
        yield "padlock %s" % opened, props.padlock(theme, opened)
        yield "chest %s" % opened, props.chest(theme, opened)
    yield "keyhole", props.keyhole(theme)
    for state in (False, True):
        yield "button %s" % state, props.button(theme, state)
        yield "lever %s" % state, props.lever(theme, state)
        yield "cell %s" % state, props.cell(theme, state)
    for i in range(8):
        yield "symbol %d" % i, props.symbol_tile(theme, i)
    for k in range(10):
        yield "digit %d" % k, props.digit_tile(theme, k)
    yield "chain", props.chain(theme, 5)
    yield "chain vertical", props.chain(theme, 3, vertical=True)
    yield "handle", props.handle(theme)
    yield "wheel", props.wheel(theme, angle=30)
    yield "close control", props.close_control(theme)


def geometry(text):
    """The drawing with every colour and gradient reference taken out: what is left is shape."""
    return re.sub(r'(fill|stroke|stop-color)="[^"]*"', "", re.sub(r"<defs>.*?</defs>", "", text))


class SubsetTest(unittest.TestCase):
    def test_every_prop_and_sheet_stays_in_the_drawn_subset(self):
        for name in palettes.THEMES:
            for label, d in every_prop(name):
                with self.subTest(theme=name, prop=label):
                    self.assertEqual(subset_problems(d.markup()), [])
            with self.subTest(theme=name, prop="sheet"):
                # many props in one picture: their gradient ids must not collide
                self.assertEqual(subset_problems(sheet.sheet(name).markup()), [])

    def test_the_subset_check_itself_catches_each_fault(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">%s</svg>'
        cases = [
            ('<text x="1" y="1">7</text>', "element <text>"),
            ('<rect width="5" height="5" fill="rgba(0,0,0,0.5)"/>', "fill colour rgba(0,0,0,0.5)"),
            ('<defs><linearGradient id="a" x1="0" y1="0" x2="1" y2="0"/></defs>',
             "bounding-box gradient a in unitless coordinates"),
            ('<rect width="5" height="5" fill="url(#nope)"/>', "references without a definition: nope"),
            ('<defs><radialGradient id="b" gradientUnits="userSpaceOnUse" cx="1" cy="1" r="1"/>'
             '<radialGradient id="b" gradientUnits="userSpaceOnUse" cx="1" cy="1" r="1"/></defs>', "ids used twice: b"),
        ]
        for body, problem in cases:
            with self.subTest(problem=problem):
                self.assertEqual(subset_problems(head % body), [problem])


class GradientUnitsTest(unittest.TestCase):
    def test_percent_gradients_write_percentages_and_user_ones_their_units(self):
        st = [(0, "#ffffff"), (1, "#000000", 0.5)]
        pct = markup.linear("a", 0, 0, 100, 50, st, units="percent")
        self.assertNotIn("gradientUnits", pct)
        self.assertIn('x2="100%" y2="50%"', pct)
        self.assertIn('<stop offset="100%" stop-color="#000000" stop-opacity="0.5"/>', pct)
        user = markup.radial("b", 10.5, 20, 30, st)
        self.assertIn('gradientUnits="userSpaceOnUse" cx="10.5" cy="20" r="30"', user)
        with self.assertRaises(ValueError):
            markup.linear("c", 0, 0, 1, 1, st, units="objectBoundingBox")


class StatesTest(unittest.TestCase):
    def test_two_state_props_differ_by_shape_not_only_by_colour(self):
        pairs = {
            "cell": lambda t, s: props.cell(t, on=s),
            "button": lambda t, s: props.button(t, pressed=s),
            "lever": lambda t, s: props.lever(t, down=s),
            "padlock": lambda t, s: props.padlock(t, opened=s),
            "chest": lambda t, s: props.chest(t, opened=s),
        }
        for name, make in pairs.items():
            with self.subTest(prop=name):
                self.assertNotEqual(geometry(make("egypt", False).markup()), geometry(make("egypt", True).markup()))

    def test_a_wheel_the_game_turns_can_leave_its_floor_shadow_out(self):
        def ellipses(shadow):
            d = props.new_doc("england", 180, 180, "wheel")
            props.draw_wheel(d, "england", shadow=shadow)
            return d.markup().count("<ellipse")
        self.assertGreater(ellipses(True), 0)
        self.assertEqual(ellipses(False), 0)
        self.assertEqual(props.wheel("england").markup().count("<ellipse"), ellipses(True), "the default keeps its shadow")

    def test_the_eight_symbols_differ_from_each_other(self):
        shapes = [geometry(props.symbol_tile("maya", i).markup()) for i in range(8)]
        self.assertEqual(len(set(shapes)), 8)


class NamesTest(unittest.TestCase):
    def test_unknown_names_are_clear_errors(self):
        with self.assertRaisesRegex(KeyError, "unknown theme 'atlantis'.*egypt"):
            props.key("atlantis")
        with self.assertRaisesRegex(KeyError, "no path glyph for '#'"):
            props.digit_tile("egypt", "#")
        with self.assertRaisesRegex(KeyError, "unknown symbol 'comet'"):
            props.symbol_tile("egypt", "comet")
        self.assertIs(palettes.theme("Egypt"), palettes.theme("egypt"))

    def test_every_theme_outlines_in_one_of_its_own_colours(self):
        for name, th in palettes.THEMES.items():
            with self.subTest(theme=name):
                self.assertEqual(len(th.colours), 6)
                self.assertIn(th.darkest, th.colours.values())


class SheetCommandTest(unittest.TestCase):
    def test_writes_one_sheet_per_theme_and_refuses_an_unknown_one(self):
        out = tempfile.mkdtemp()
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(make_props.main(["--theme", "Pirate", "--out", out]), 0)
        self.assertEqual(os.listdir(out), ["props_pirate.svg"])
        with open(os.path.join(out, "props_pirate.svg")) as fh:
            self.assertEqual(subset_problems(fh.read()), [])
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            self.assertEqual(make_props.main(["--theme", "atlantis", "--out", out]), 2)
        self.assertIn("unknown theme 'atlantis'", err.getvalue())
        self.assertEqual(os.listdir(out), ["props_pirate.svg"])


if __name__ == "__main__":
    unittest.main()
