#!/usr/bin/env python3
"""Writes the launcher's button-click sound: a short decaying two-tone blip,
44,100 Hz, mono, 16-bit PCM. Usage: make_click_wav.py [OUTPUT]
(default: assets/launcher/click.wav next to this folder)."""

import math
import os
import struct
import sys
import wave

RATE = 44100
SECONDS = 0.06


def samples():
    count = int(RATE * SECONDS)
    for i in range(count):
        t = i / RATE
        envelope = math.exp(-t * 70.0)
        value = 0.6 * math.sin(2 * math.pi * 1800 * t) + 0.25 * math.sin(2 * math.pi * 3600 * t)
        yield int(max(-1.0, min(1.0, value * envelope)) * 32767)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "launcher", "click.wav")
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", s) for s in samples()))


if __name__ == "__main__":
    main()
