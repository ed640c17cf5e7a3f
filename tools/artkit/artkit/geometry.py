"""Plane geometry the generators share: polygon clipping and boxes."""


def clip(poly, convex):
    """Sutherland-Hodgman: `poly` clipped to the convex polygon `convex` (either winding)."""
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
        src, out = out, []
        if not src: break
        for j in range(len(src)):
            p, q = src[j - 1], src[j]
            if inside(q):
                if not inside(p): out.append(cut(p, q))
                out.append(q)
            elif inside(p):
                out.append(cut(p, q))
    return out


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def overlaps(a, b):
    """Bounding boxes (x0, y0, x1, y1) overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
