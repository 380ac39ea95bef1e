#!/usr/bin/env python3
"""Makes the Orvi music: short loops of four chords (a soft pad, a bass and a
plucked arpeggio, each note with its own envelope), written the same way
every run. The tail of the last bar wraps round onto the start, so a loop
plays on without a click.

    make_orvi_music.py [--home-only]

writes assets/launcher/orvi/ui/orvi_index_music.wav (the home screen's music,
a WAV as the packed content reads) and, with ffmpeg's libvorbis, the story
music assets/sample/music/bgm_soft.ogg and bgm_stroy_theme.ogg that
assets/sample/content.json bundles (then run make_sample_content.sh)."""

import math
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name, octave):
    """Equal-tempered frequency of a note (A4 = 440 Hz)."""
    semis = NOTE[name[0]] + (1 if name.endswith("#") else -1 if name.endswith("b") else 0)
    return 440.0 * 2 ** ((semis - 9) / 12 + (octave - 4))


def chord(root, minor=False, octave=3):
    r = hz(root, octave)
    third = 2 ** ((3 if minor else 4) / 12)
    return [r, r * third, r * 2 ** (7 / 12)]


def envelope(t, length, attack, release):
    if t < 0 or t >= length + release:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    if t > length:
        a *= 1.0 - (t - length) / release
    return a * a * (3 - 2 * a)  # smoothstep: no corners to click on


def render(song, rate):
    """song: (chords, bar seconds, volumes, arpeggio notes a bar). Returns
    the loop as floats."""
    chords, bar, pad_vol, bass_vol, arp_vol, steps = song
    n = int(round(rate * bar * len(chords)))
    out = [0.0] * n

    def add(start, seconds, voice):
        first = int(start * rate)
        for k in range(int(seconds * rate)):
            out[(first + k) % n] += voice(k / rate)

    for index, notes in enumerate(chords):
        start = index * bar
        # The pad: two slightly detuned voices a note, with a soft second
        # harmonic, swelling in and fading into the next chord.
        for f in notes:
            for detune in (0.9985, 1.0015):
                w = 2 * math.pi * f * detune

                def pad(t, w=w):
                    e = envelope(t, bar - 0.1, min(0.35, bar / 3), min(0.6, bar / 2))
                    return pad_vol * e * (math.sin(w * t) + 0.25 * math.sin(2 * w * t))

                add(start, bar + min(0.6, bar / 2), pad)
        # The bass: the root an octave down on beats one and three (once a
        # bar in short bars).
        wb = 2 * math.pi * notes[0] / 2
        for beat in (0, 2) if bar >= 1.5 else (0,):

            def bass(t, wb=wb):
                return bass_vol * math.exp(-t * 2.2) * min(1.0, t / 0.01) * math.sin(wb * t)

            add(start + beat * bar / 4, bar / 2, bass)
        # The arpeggio: up and down the chord an octave higher.
        order = [0, 1, 2, 1, 0, 1, 2, 1][:steps]
        step = bar / steps
        for i, which in enumerate(order):
            wa = 2 * math.pi * notes[which] * 2

            def pluck(t, wa=wa):
                e = math.exp(-t * 7.0) * min(1.0, t / 0.005)
                return arp_vol * e * (math.sin(wa * t) + 0.3 * math.sin(2 * wa * t) + 0.1 * math.sin(3 * wa * t))

            add(start + i * step, 0.7, pluck)
    peak = max(abs(v) for v in out) or 1.0
    return [0.7 * v / peak for v in out]


def write_wav(path, rate, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in samples)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(frames)) + frames)


def write_ogg(path, rate, samples):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, rate, samples)
        # bitexact: a fixed stream serial and no encoder tag, so the bytes
        # only change when the music does.
        subprocess.run(
            ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", wav, "-map_metadata", "-1", "-fflags", "+bitexact",
             "-flags:a", "+bitexact", "-c:a", "libvorbis", "-q:a", "2", path],
            check=True,
        )


# C - Am - F - G, unhurried: the home screen.
HOME = ([chord("C"), chord("A", True, 2), chord("F", False, 2), chord("G", False, 2)], 2.0, 0.16, 0.45, 0.22, 8)
# F - G - Em - Am, a little brighter: the agency's first days.
SOFT = ([chord("F", False, 2), chord("G", False, 2), chord("E", True, 2), chord("A", True, 2)], 2.0, 0.16, 0.4, 0.25, 8)
# Am - F - C - G, slower and lower: the theme of the story with the cut.
THEME = ([chord("A", True, 2), chord("F", False, 2), chord("C"), chord("G", False, 2)], 2.4, 0.18, 0.5, 0.18, 8)


def main():
    write_wav(os.path.join(ASSETS, "launcher", "orvi", "ui", "orvi_index_music.wav"), 16000, render(HOME, 16000))
    if "--home-only" in sys.argv:
        return
    music = os.path.join(ASSETS, "sample", "music")
    os.makedirs(music, exist_ok=True)
    write_ogg(os.path.join(music, "bgm_soft.ogg"), 22050, render(SOFT, 22050))
    write_ogg(os.path.join(music, "bgm_stroy_theme.ogg"), 22050, render(THEME, 22050))


if __name__ == "__main__":
    main()
