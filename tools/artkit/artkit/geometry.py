"""Plane geometry the generators share: polygon clipping and boxes."""


def _clip_step(src, inside, cut):
    """One Sutherland-Hodgman pass: the part of polygon `src` where `inside` holds."""
    out = []
    for j in range(len(src)):
        p, q = src[j - 1], src[j]
        if inside(q):
            if not inside(p): out.append(cut(p, q))
            out.append(q)
        elif inside(p):
            out.append(cut(p, q))
    return out


def clip(poly, convex):
    """`poly` clipped to the convex polygon `convex` (either winding)."""
    area = sum(convex[i][0] * convex[(i + 1) % len(convex)][1] - convex[(i + 1) % len(convex)][0] * convex[i][1]
               for i in range(len(convex)))
    ccw = area > 0
    out = list(poly)
    for i in range(len(convex)):
        a, b = convex[i], convex[(i + 1) % len(convex)]
        def inside(p):
            c = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
            return c >= -1e-9 if ccw else c <= 1e-9
        def cut(p, q):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ex, ey = b[0] - a[0], b[1] - a[1]
            den = dx * ey - dy * ex
            if abs(den) < 1e-12: return q
            t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / den
            return (p[0] + dx * t, p[1] + dy * t)
        if not out: break
        out = _clip_step(out, inside, cut)
    return out


def clip_box(pts, x0, y0, x1, y1):
    """`pts` clipped to the box x0..x1, y0..y1 (left, right, then the two other sides)."""
    def ix(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))
    def iy(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)
    for inside, cut in ((lambda p: p[0] >= x0, ix(x0)), (lambda p: p[0] <= x1, ix(x1)),
                        (lambda p: p[1] >= y0, iy(y0)), (lambda p: p[1] <= y1, iy(y1))):
        if not pts: break
        pts = _clip_step(pts, inside, cut)
    return pts


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def overlaps(a, b):
    """Bounding boxes (x0, y0, x1, y1) overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
