# Building blocks of the interface templates: nodes with a rectangle, images, labels, buttons.
import os, sys

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
S = "sprites/ui/"

# colours of the kit: the interface art's palette (tools/artkit), and a few for text only
sys.path.insert(0, os.path.join(OUT, "..", "..", "..", "tools", "artkit"))
from artkit import files, interface as _ui  # noqa: E402
CREAM = _ui.CREAM; GOLD = _ui.GOLD_L; TITLE = _ui.GOLD_HL; INK = _ui.INK
DARK = "#3a2410"; MUTED = "#b9cfcb"; RED = "#ffb4a8"

def rect(anchor=(0.5, 0.5), pivot=None, pos=(0, 0), size=(100, 100), anchor_max=None):
    f = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot or (0.5, 0.5)),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    return {"type": "RectTransform", "fields": f}

def stretch(l=0, b=0, r=0, t=0, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": list(pivot),
                                                "offsetMin": [l, b], "offsetMax": [-r, -t]}}

def node(name, rt, comps=(), children=(), active=True, scale=None):
    n = {"name": name}
    if not active: n["active"] = False
    if scale is not None: n["transform"] = {"scale": scale}
    n["components"] = [rt] + list(comps)
    if children: n["children"] = list(children)
    return n

def image(sprite, kind=None, color=None, raycast=False, preserve=False, **extra):
    f = {}
    if sprite: f["sprite"] = S + sprite
    if kind: f["type"] = kind
    if color: f["color"] = color
    if preserve: f["preserveAspect"] = True
    f["raycastTarget"] = raycast
    f.update(extra)
    return {"type": "Image", "fields": f}

# Nothing a player must read is drawn smaller than this (design pixels): a text that shrinks to fit
# stops here, and its rectangle is made to hold it.
MIN_READABLE = 32

def text_comp(size, color=CREAM, bold=False, align="MiddleCenter", text=None, wrap=True, best=None, spacing=None):
    size = max(size, MIN_READABLE)
    if best: best = (max(best[0], MIN_READABLE), max(best[1], MIN_READABLE))
    f = {"fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold: f["fontStyle"] = "Bold"
    if text is not None: f["text"] = text
    if not wrap: f["wrap"] = False
    if best: f.update({"bestFit": True, "minSize": best[0], "maxSize": best[1]})
    if spacing: f["lineSpacing"] = spacing
    return {"type": "Text", "fields": f}

def key(k):
    return {"type": "UILocalizedText", "fields": {"key": k}}

def label(name, rt, k, size, color=CREAM, bold=False, align="MiddleCenter", best=None, shadow=False, active=True, spacing=None,
          wrap=True):
    """A translated caption; with shadow a dark copy sits one step below it."""
    comps = [text_comp(size, color, bold, align, best=best, spacing=spacing, wrap=wrap), key(k)]
    if not shadow:
        return node(name, rt, comps, active=active)
    sh = node("Shadow", stretch(0, 0, 0, 0), [text_comp(size, "#06100f", bold, align, best=best, spacing=spacing, wrap=wrap), key(k)])
    sh["components"][0]["fields"]["offsetMin"] = [0, -3]; sh["components"][0]["fields"]["offsetMax"] = [0, -3]
    face = node("Face", stretch(0, 0, 0, 0), comps)
    return node(name, rt, [], [sh, face], active=active)

def plain_label(name, rt, txt, size, color=CREAM, bold=False, align="MiddleCenter", best=None, active=True):
    return node(name, rt, [text_comp(size, color, bold, align, text=txt, best=best)], active=active)

def calls(*c):
    return [{"target": t, "component": comp, "method": m} for (t, comp, m) in c]

def button(name, rt, sprite, caption=None, caption_color=DARK, size=48, onclick=None, children=(), sliced=True,
           sub=None, sub_color=None, sub_size=34, active=True, caption_rt=None, handler=None):
    """A framed button. `onclick` binds the click to methods; `handler` is a component that acts on
    the click by itself (a show-dialog button, a link), which then replaces the plain Button."""
    comps = [image(sprite, "Sliced" if sliced else None, raycast=True)]
    comps.append(handler or {"type": "Button", "fields": {"onClick": onclick or []}})
    comps.append({"type": "UIButton"})
    kids = []
    if caption:
        crt = caption_rt or (stretch(40, 60, 40, 12) if sub else stretch(36, 14, 36, 10))
        kids.append(label("Caption", crt, caption, size, caption_color, bold=True, best=(24, size), wrap=False))
    if sub:
        kids.append(sub if isinstance(sub, dict) else
                    label("Detail", stretch(40, 26, 40, 92), sub, sub_size, sub_color or caption_color, best=(20, sub_size)))
    kids += list(children)
    return node(name, rt, comps, kids, active=active)

def icon_button(name, rt, sprite, onclick=None, children=(), active=True, handler=None):
    return node(name, rt, [image(sprite, raycast=True, preserve=True), handler or {"type": "Button", "fields": {"onClick": onclick or []}},
                           {"type": "UIButton"}], children, active=active)

def show_dialog(dtype):
    return {"type": "UIShowDialogButton", "fields": {"type": dtype}}

def write(relpath, tree):
    return files.write_json(os.path.join(OUT, relpath), tree)
