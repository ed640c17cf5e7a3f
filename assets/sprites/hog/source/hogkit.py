# Drawing kit of the hidden-object art, on the shared art kit (tools/artkit): one document per
# sprite with gradients of their own ids, a dark outline on every shape, a soft offset shadow under
# the silhouette, highlight strokes; and the layout writer.
import math, os, sys  # noqa: F401  (math for the locations that import this module whole)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(ROOT, "..", "..", "..", "tools", "artkit"))
from artkit import doc as _doc, palettes  # noqa: E402,F401
from artkit.files import write_json  # noqa: E402
from artkit.colour import mix, tint as light, shade as dark  # noqa: E402,F401
from artkit.num import fnum as f, pts  # noqa: E402,F401
from artkit.shapes import arc_pts, star_pts, gear_pts  # noqa: E402,F401


class Doc(_doc.Doc):
    """A sprite of a location, saved under sprites/hog/; outlines at 80 %."""

    def __init__(self, w, h, comment, outline="#2e2216", shadow="#1a120a", pivot=None, fit=None):
        super().__init__(w, h, comment, outline, shadow, pivot, fit, outline_opacity=0.8)

    def save(self, rel):
        return super().save(os.path.join(ROOT, rel))


def doc_maker(outline, shadow):
    """The location's document factory: its outline and shadow colours, objects at least 120 px."""
    def doc(w, h, comment, pivot=None):
        return Doc(w, h, comment, outline=outline, shadow=shadow, pivot=pivot, fit=(120, 120))
    return doc


def write_layout(location, folder, objects, decoys):
    """objects: (key, file, x, y, rotation, scale, order, difficulty); decoys: (file, x, y, rotation, scale, order)."""
    data = {
        "location": location,
        "background": "sprites/hog/%s/background.svg" % folder,
        "objects": [{"key": k, "sprite": "sprites/hog/%s/%s.svg" % (folder, s), "position": [x, y], "rotation": r,
                     "scale": sc, "order": o, "difficulty": d} for (k, s, x, y, r, sc, o, d) in objects],
        "decoys": [{"sprite": "sprites/hog/%s/%s.svg" % (folder, s), "position": [x, y], "rotation": r, "scale": sc, "order": o}
                   for (s, x, y, r, sc, o) in decoys],
    }
    write_json(os.path.join(ROOT, folder, "layout.json"), data, indent=1)
