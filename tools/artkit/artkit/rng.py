"""A small deterministic generator, so generated art is the same on every run and machine."""


class Rng:
    """A small deterministic generator so the art is the same on every run."""
    def __init__(self, seed):
        self.v = seed * 2654435761 % 2 ** 32 or 1
    def next(self):
        self.v ^= (self.v << 13) & 0xffffffff; self.v ^= self.v >> 17; self.v ^= (self.v << 5) & 0xffffffff
        return self.v / 2 ** 32
    def uniform(self, a, b):
        return a + (b - a) * self.next()
