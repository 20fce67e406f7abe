#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/ (small mono 16-bit WAV files)."""
import math
import os
import struct
import wave

RATE = 16000
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def write(name, samples):
    os.makedirs(HERE, exist_ok=True)
    with wave.open(os.path.join(HERE, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def tone(freq, secs, vol=0.5, decay=8.0, shape="sine"):
    out = []
    for i in range(int(RATE * secs)):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, t * 400)
        ph = 2 * math.pi * freq * t
        v = math.sin(ph) if shape == "sine" else (1 if math.sin(ph) > 0 else -1) * 0.5
        out.append(vol * env * v)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts):
    return [s for p in parts for s in p]


write("button.wav", tone(880, 0.08, 0.4, 40))
write("merge.wav", seq(tone(523, 0.07, 0.4, 20), tone(659, 0.07, 0.4, 20), tone(784, 0.16, 0.45, 12)))
write("fight.wav", mix(tone(110, 0.25, 0.6, 14, "square"), tone(220, 0.12, 0.3, 30)))
write("hurt.wav", seq(tone(330, 0.08, 0.5, 20, "square"), tone(220, 0.18, 0.5, 14, "square")))
write("coin.wav", seq(tone(988, 0.05, 0.35, 30), tone(1319, 0.2, 0.35, 14)))

# A calm looping tune in A minor pentatonic.
notes = [57, 60, 62, 64, 67, 64, 62, 60, 57, 60, 64, 67, 69, 67, 64, 62]
bar = []
for n in notes:
    f = 440 * 2 ** ((n - 69) / 12)
    bar += mix(tone(f, 0.5, 0.22, 3.5), tone(f / 2, 0.5, 0.12, 2.5))
write("bgm.wav", bar)
