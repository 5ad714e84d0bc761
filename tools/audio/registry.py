"""Clip registry shared by the generators: name -> how to build it and what
audio.json says about it."""
import zlib

CLIPS = {}


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def register(name, kind, use, loop=False, **build):
    assert name not in CLIPS, name
    assert name == name.lower() and " " not in name, name
    CLIPS[name] = dict(name=name, kind=kind, use=use, loop=loop, **build)


def clip(name, use, loop=False, kind="effect"):
    """Decorator for a synthesised clip: fn(rng) -> samples."""
    def deco(fn):
        register(name, kind, use, loop, synth=fn, variant=None)
        return fn
    return deco


def variants(prefix, count, use, loop=False, kind="effect"):
    """Decorator for a family prefix_1..prefix_count: fn(rng, i) -> samples."""
    def deco(fn):
        for i in range(1, count + 1):
            register(f"{prefix}_{i}", kind, f"{use} (variant {i} of {count})",
                     loop, synth=fn, variant=i)
        return fn
    return deco
