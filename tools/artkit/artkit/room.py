"""A room's own drawing: what `assets/sprites/levels/levelNNN/source/make.py` needs around the
props of the kit. `Room(__file__)` knows the room's sprite folder (one up from the script) and
writes its pictures there, each with its comment; `linear` and `radial` are gradient definitions
with the numbers written as given; `Room.edge` and `Room.shadow` are the room's outline and contact
shadow for hand-written markup.

    room = Room(__file__, outline="#3d2a17")
    room.svg("stone.svg", 120, 80, "A loose stone", body, defs=linear("s", 0, 0, 0, 80, STONE))
    room.save(props.key("egypt"), "key.svg")
"""
import os

from .files import write


def _stops(stops):
    # (offset in percent, colour[, opacity]); an opacity of None is left out.
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        extra = f' stop-opacity="{opacity}"' if opacity is not None else ""
        out.append(f'<stop offset="{offset}%" stop-color="{colour}"{extra}/>')
    return "".join(out)


def linear(gid, x1, y1, x2, y2, stops):
    """A linear gradient in user space from (x1, y1) to (x2, y2); stops are (percent, colour[, opacity])."""
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" '
            f'y2="{y2}">{_stops(stops)}</linearGradient>')


def radial(gid, cx, cy, r, stops):
    """A radial gradient in user space about (cx, cy); stops are (percent, colour[, opacity])."""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
            f'r="{r}">{_stops(stops)}</radialGradient>')


class Room:
    """The room whose script is `script`: its pictures go one folder up from it.

    `outline` is the colour of `edge` strokes, `shadow` that of `shadow` ellipses; `note` is added
    to every comment that `svg` and `svg_blocks` write."""

    def __init__(self, script, outline="#2e2216", shadow="#1a1008", note=""):
        self.out = os.path.dirname(os.path.dirname(os.path.abspath(script)))
        self.outline = outline
        self.shadow_colour = shadow
        self.note = note

    def path(self, name):
        return os.path.join(self.out, name)

    def save(self, doc, name):
        """Writes a kit document (`props.new_doc`, any prop) as `name`."""
        return doc.save(self.path(name))

    def _head(self, w, h, comment):
        about = f"{comment} {self.note}" if self.note else comment
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n<!-- {about} -->\n'

    def svg(self, name, w, h, comment, body, defs=""):
        """A picture of `w` x `h` px: its comment, `<defs>` when there are any, and `body` as it
        stands (it brings its own line ends)."""
        text = self._head(w, h, comment)
        if defs:
            text += f"<defs>{defs}</defs>\n"
        return write(self.path(name), text + body + "</svg>\n")

    def svg_blocks(self, name, w, h, comment, defs, body):
        """A picture whose `defs` (None for none) and `body` are blocks of lines without a final
        line end: each gets lines of its own."""
        text = self._head(w, h, comment)
        if defs is not None:
            text += f"<defs>\n{defs}\n</defs>\n"
        return write(self.path(name), text + body + "\n</svg>\n")

    def edge(self, width=3):
        """The outline's stroke attributes."""
        return f'stroke="{self.outline}" stroke-width="{width}" stroke-opacity="0.7"'

    def shadow(self, cx, cy, rx, ry, opacity=0.3):
        """A flat contact shadow under what stands, as one line of markup."""
        return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{self.shadow_colour}" opacity="{opacity}"/>\n'
