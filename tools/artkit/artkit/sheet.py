"""The sample sheet: every prop in every state, in one theme, on a wall of that theme."""
from . import props
from .glyphs import SYMBOL_NAMES
from .palettes import theme as _theme


def _entries():
    """(label, draw(doc, theme), (w, h)) in reading order."""
    S = props.SIZES
    out = [
        ("key", lambda d, t: props.draw_key(d, t), S["key"]),
        ("key icon", lambda d, t: props.draw_key_icon(d, t), S["key_icon"]),
        ("padlock", lambda d, t: props.draw_padlock(d, t), S["padlock"]),
        ("padlock open", lambda d, t: props.draw_padlock(d, t, opened=True), S["padlock"]),
        ("keyhole", lambda d, t: props.draw_keyhole(d, t), S["keyhole"]),
        ("button up", lambda d, t: props.draw_button(d, t), S["button"]),
        ("button down", lambda d, t: props.draw_button(d, t, pressed=True), S["button"]),
        ("lever up", lambda d, t: props.draw_lever(d, t), S["lever"]),
        ("lever down", lambda d, t: props.draw_lever(d, t, down=True), S["lever"]),
        ("chest", lambda d, t: props.draw_chest(d, t), S["chest"]),
        ("chest open", lambda d, t: props.draw_chest(d, t, opened=True), S["chest"]),
        ("cell off", lambda d, t: props.draw_cell(d, t), S["cell"]),
        ("cell on", lambda d, t: props.draw_cell(d, t, on=True), S["cell"]),
        ("handle", lambda d, t: props.draw_handle(d, t), S["handle"]),
        ("wheel", lambda d, t: props.draw_wheel(d, t), S["wheel"]),
        ("close control", lambda d, t: props.draw_close_control(d, t), S["close_control"]),
        ("chain", lambda d, t: props.draw_chain(d, t, 6), props.chain_size(6)),
        ("chain vertical", lambda d, t: props.draw_chain(d, t, 4, vertical=True), props.chain_size(4, True)),
    ]
    for name in SYMBOL_NAMES:
        out.append(("symbol " + name, (lambda n: lambda d, t: props.draw_symbol_tile(d, t, n))(name), S["symbol_tile"]))
    for k in range(10):
        out.append(("digit %d" % k, (lambda n: lambda d, t: props.draw_digit_tile(d, t, n))(k), S["digit_tile"]))
    return out


def sheet(theme, width=1200, gap=28):
    """One document holding every prop, laid out in rows on a wall of the theme."""
    th = _theme(theme)
    placed, x, y, row_h = [], gap, gap, 0
    for label, draw, (w, h) in _entries():
        if x + w > width - gap and x > gap:
            x, y, row_h = gap, y + row_h + gap, 0
        placed.append((label, draw, x, y))
        x += w + gap
        row_h = max(row_h, h)
    height = y + row_h + gap
    d = props.new_doc(th, width, height, "Prop sample sheet (%s)" % th.name)
    d.rect(0, 0, width, height, fill=d.lg([th.tint(th.stone, 0.15), th.shade(th.stone, 0.35)], 0, 0, width * 0.4, height), sw=0)
    for label, draw, px, py in placed:
        d.open_group("translate(%d %d)" % (px, py))
        draw(d, th)
        d.close_group()
    return d
