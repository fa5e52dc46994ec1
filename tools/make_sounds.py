#!/usr/bin/env python3
"""Writes the game's sounds as small 8-bit mono WAV files at 22,050 Hz:

    assets/sounds/door_open.wav     a wooden door creaking open, ending in a soft bump
    assets/sounds/click_snd.wav     a soft click for picking something up
    assets/sounds/door_rattle.wav   a locked door shaken on its latch: three quick knocks
    assets/sounds/nothing_here.wav  a soft, falling two-note "nope" for a prop that hides nothing

    python3 tools/make_sounds.py

The sounds are synthesised, so they are the game's own; the generator is
seeded, so the files come out the same on every run. Eight bits a sample
keep each sound's shape and halve the bytes (a phone fetches them before
its first room), and every player reads 8-bit PCM WAV.
"""

import math
import os
import random
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    # Unsigned 8-bit PCM: silence is 128.
    data = bytes(int(round(128 + max(-1.0, min(1.0, s / peak * 0.85)) * 127)) for s in samples)
    path = os.path.join(ROOT, "assets", "sounds", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


def lowpass(samples, k):
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def door_open():
    rnd = random.Random(7)
    n = int(RATE * 1.3)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        # Stick-slip friction: a rasping pulse train whose rate wanders and rises.
        rate = 70 + 90 * t + 25 * math.sin(t * 9.0) + 12 * math.sin(t * 23.0)
        phase += rate / RATE
        pulse = (phase % 1.0)
        rasp = (1.0 - pulse) ** 6
        body = math.sin(2 * math.pi * 180 * t) * 0.3 + math.sin(2 * math.pi * 410 * t) * 0.15
        env = min(1.0, t / 0.08) * max(0.0, 1.0 - max(0.0, t - 0.95) / 0.2)
        out.append((rasp * (0.7 + 0.3 * body) + rnd.uniform(-0.05, 0.05)) * env)
    out = lowpass(out, 0.35)
    # The door settling against its stop.
    for i in range(int(RATE * 0.25)):
        t = i / RATE
        bump = math.sin(2 * math.pi * 70 * t) * math.exp(-t * 22) * 0.9
        out.append(bump + rnd.uniform(-0.02, 0.02) * math.exp(-t * 30))
    return out


def click():
    rnd = random.Random(3)
    n = int(RATE * 0.06)
    out = []
    for i in range(n):
        t = i / RATE
        ping = math.sin(2 * math.pi * 1650 * t) * math.exp(-t * 90)
        tick = rnd.uniform(-1, 1) * math.exp(-t * 400)
        out.append(ping * 0.7 + tick * 0.5)
    return lowpass(out, 0.6)


def door_rattle():
    # The latch knocking in its keeper three times, each a short woody thump
    # with a metallic tick on top, the last one weakest.
    rnd = random.Random(11)
    out = []
    for k, (gap, strength) in enumerate(((0.0, 1.0), (0.09, 0.85), (0.085, 0.6))):
        for i in range(int(RATE * gap)):
            out.append(0.0)
        for i in range(int(RATE * 0.07)):
            t = i / RATE
            thump = math.sin(2 * math.pi * (120 - 200 * t) * t) * math.exp(-t * 45)
            tick = math.sin(2 * math.pi * 2300 * t) * math.exp(-t * 160) * 0.35
            out.append((thump + tick + rnd.uniform(-0.15, 0.15) * math.exp(-t * 120)) * strength)
    return lowpass(out, 0.5)


def nothing_here():
    # Two soft notes a fourth apart, the second lower: a shrug, not an alarm.
    out = []
    for freq, length in ((520, 0.09), (390, 0.14)):
        for i in range(int(RATE * length)):
            t = i / RATE
            env = min(1.0, t / 0.008) * math.exp(-t * 18)
            out.append((math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(2 * math.pi * 2 * freq * t)) * env)
    return lowpass(out, 0.4)


if __name__ == "__main__":
    write("door_open.wav", door_open())
    write("click_snd.wav", click())
    write("door_rattle.wav", door_rattle())
    write("nothing_here.wav", nothing_here())
