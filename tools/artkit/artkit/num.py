"""Numbers as the SVG files write them: at most two decimals, no trailing zeros, never "-0"."""


def fnum(x):
    """A float with at most two decimals; an int as it stands."""
    if isinstance(x, float):
        s = ("%.2f" % x).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(x)


def pts(points):
    """A list of (x, y) as a points attribute: "x,y x,y ..."."""
    return " ".join("%s,%s" % (fnum(float(x)), fnum(float(y))) for x, y in points)
