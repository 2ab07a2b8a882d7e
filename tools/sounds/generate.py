#!/usr/bin/env python3
"""Synthesises the game's sounds into content/sounds. Every run gives the same files.

A signal is a list of samples. Frequencies are in hertz and times in seconds; a pitch or a cutoff
is a list of values that the signal glides through from its start to its end.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"


# Sources


def glide(values, count):
    """Yields `count` values that pass through `values` in even musical steps."""
    for index in range(count):
        step, fraction = divmod(index / count * (len(values) - 1), 1)
        start = values[int(step)]
        end = values[min(int(step) + 1, len(values) - 1)]
        yield start * (end / start) ** fraction


def sine(phase):
    return math.sin(math.tau * phase)


def saw(phase):
    return 2 * (phase % 1) - 1


def reed(phase):
    """A square wave with soft edges."""
    return math.tanh(3 * sine(phase))


def tone(seconds, pitch, shape=sine, vibrato=0.0, vibrato_rate=7):
    signal, phase = [], 0.0
    for index, frequency in enumerate(glide(pitch, int(seconds * RATE))):
        signal.append(shape(phase))
        phase += frequency * (1 + vibrato * sine(vibrato_rate * index / RATE)) / RATE
    return signal


def noise(seconds, cutoff, resonance=0.0):
    hiss = [random.uniform(-1, 1) for _ in range(int(seconds * RATE))]
    return normalise(low_pass(hiss, cutoff, resonance))


# Shaping


def low_pass(signal, cutoff, resonance=0.0):
    """A two-pole filter. A resonance near 1 makes it ring at the cutoff, like a vowel."""
    result, band, low = [], 0.0, 0.0
    damping = 2 - 2 * resonance
    for sample, frequency in zip(signal, glide(cutoff, len(signal))):
        gain = math.tan(math.pi * frequency / RATE)
        middle = (band + gain * (sample - low)) / (1 + gain * (gain + damping))
        output = low + gain * middle
        band, low = 2 * middle - band, 2 * output - low
        result.append(output)
    return result


def fade(signal, steepness=3.0, attack=0.001):
    """Rises during the attack and then dies away to silence, the sooner the steeper."""
    return [
        sample * min(1, index / (attack * RATE)) * (1 - index / len(signal)) ** steepness
        for index, sample in enumerate(signal)
    ]


def normalise(signal, peak=1.0):
    scale = peak / max(map(abs, signal))
    return [sample * scale for sample in signal]


def drive(signal, amount):
    """Soft clipping. Its overtones let a phone's speaker carry low sounds."""
    return [math.tanh(sample * amount) for sample in signal]


def layer(signal, gain=1.0, delay=0.0):
    return [0.0] * int(delay * RATE) + [sample * gain for sample in signal]


def mix(*signals):
    result = [0.0] * max(map(len, signals))
    for signal in signals:
        for index, sample in enumerate(signal):
            result[index] += sample
    return result


# Building blocks


def thump(seconds, *pitch):
    return fade(tone(seconds, pitch))


def burst(seconds, *cutoff, resonance=0.0):
    return fade(noise(seconds, cutoff, resonance))


def scatter(count, seconds, make_piece):
    """Falling debris: `count` pieces, each later and quieter than the one before."""
    pieces = []
    for index in range(count):
        delay = seconds * (index + random.random()) / count
        pieces.append(layer(make_piece(), 0.7 * (1 - index / count), delay))
    return mix(*pieces)


def shot(seconds, cutoff, pitch):
    crack = burst(0.02, 9000)
    return drive(mix(crack, burst(seconds, *cutoff), layer(thump(seconds / 2, *pitch), 0.7)), 2.2)


def tune(notes, shape):
    """Plays (pitch, seconds) pairs one after another, each ringing into the next."""
    voices, time = [], 0.0
    for pitch, seconds in notes:
        voice = tone(seconds + 0.08, pitch, shape, vibrato=0.008)
        voices.append(layer(fade(voice, 1.0, attack=0.01), delay=time))
        time += seconds
    return low_pass(mix(*voices), [2600])


# The sounds


def pistol():
    return shot(0.2, [6000, 900], [520, 110])


def rifle():
    report = shot(0.15, [9000, 2400, 1200], [260, 80])
    return mix(report, layer(low_pass(report, [1500]), 0.25, 0.09))


def shotgun():
    pump = [layer(burst(0.05, pitch, resonance=0.8), 0.4, delay) for pitch, delay in ((1500, 0.4), (2300, 0.52))]
    return mix(shot(0.5, [5000, 1100, 300], [170, 45]), *pump)


def minigun():
    return mix(shot(0.07, [4000, 1500], [330, 150]), layer(fade(tone(0.08, [140], saw), 1.0), 0.35))


def rpg():
    whoosh = fade(noise(0.75, [500, 2600, 1500], 0.65), 1.5, attack=0.08)
    return drive(mix(thump(0.14, 240, 60), whoosh), 1.8)


def laser():
    return fade(mix(tone(0.26, [2600, 700, 260], reed), layer(tone(0.26, [2700, 740, 250]), 0.6)), 1.6)


def cannon():
    barrel = mix(thump(0.5, 410), thump(0.35, 655))
    return drive(mix(shot(0.95, [2800, 420, 140], [130, 32]), layer(barrel, 0.1)), 1.5)


def explosion():
    rubble = scatter(14, 0.9, lambda: burst(0.06, random.uniform(700, 2200)))
    blast = mix(burst(1.4, 3200, 600, 240, 110), thump(0.7, 95, 28), layer(rubble, 0.2, 0.15))
    return drive(blast, 3.0)


def thud():
    return drive(mix(thump(0.14, 190, 65), layer(burst(0.07, 900, 300), 0.6)), 1.8)


def wood_break():
    snaps = scatter(9, 0.28, lambda: burst(0.07, random.uniform(500, 1500), resonance=0.93))
    return drive(mix(burst(0.09, 5000, 1500), layer(thump(0.12, 260, 140), 0.6), snaps), 1.8)


def stone_break():
    pebbles = scatter(16, 0.42, lambda: burst(0.035, random.uniform(1200, 3400), resonance=0.5))
    return drive(mix(thump(0.2, 130, 55), burst(0.45, 1600, 400), layer(pebbles, 0.7)), 1.8)


def glass_break():
    shards = scatter(18, 0.42, lambda: thump(0.16, random.uniform(2400, 7000)))
    return mix(burst(0.16, 8000, 6000, resonance=0.6), layer(shards, 0.6))


def splat():
    drops = scatter(4, 0.16, lambda: thump(0.05, random.uniform(250, 450), 900))
    return mix(burst(0.22, 2800, 350, resonance=0.8), layer(thump(0.1, 170, 70), 0.5), layer(drops, 0.4, 0.05))


def punch():
    return drive(mix(burst(0.06, 3600, 1100, resonance=0.4), thump(0.17, 280, 90, 60)), 3.0)


def bounce():
    return mix(fade(tone(0.2, [170, 330, 380], vibrato=0.08, vibrato_rate=28), 2.0), layer(burst(0.02, 1500), 0.3))


def click():
    return mix(thump(0.06, 620, 1100), layer(burst(0.008, 5000), 0.3))


def stretch():
    creak = low_pass(tone(0.4, [45, 130], saw, vibrato=0.1, vibrato_rate=19), [600, 1400], 0.88)
    return fade(creak, 0.6, attack=0.06)


def launch():
    twang = fade(tone(0.3, [150, 260, 230], reed, vibrato=0.1, vibrato_rate=32))
    return mix(layer(twang, 0.6), fade(noise(0.4, [700, 3000, 900], 0.7), 1.5, attack=0.07))


def win():
    return tune([([523], 0.11), ([659], 0.11), ([784], 0.11), ([1047], 0.2), ([880], 0.11), ([1047], 0.55)], reed)


def lose():
    return tune([([330], 0.22), ([294], 0.22), ([262], 0.22), ([247, 240, 175], 0.7)], saw)


def cluck():
    def call(seconds, *pitch):
        voice = tone(seconds, pitch, saw, vibrato=0.04, vibrato_rate=55)
        return fade(low_pass(voice, [1000, 1700, 1200], 0.85), 1.0, attack=0.008)

    return mix(call(0.07, 420, 330), layer(call(0.07, 440, 340), delay=0.12), layer(call(0.24, 480, 800, 720, 600), delay=0.25))


def roar():
    throat = mix(tone(0.9, [75, 125, 105, 60], saw, vibrato=0.25, vibrato_rate=31), noise(0.9, [1800]))
    return fade(drive(low_pass(throat, [400, 1100, 800, 350], 0.75), 2.0), 0.8, attack=0.09)


def zap():
    arc = tone(0.28, [900, 500], saw, vibrato=0.7, vibrato_rate=63)
    return mix(fade(arc, 1.2), scatter(10, 0.24, lambda: burst(0.015, 9000)))


# Each sound with its peak level. Those that repeat quickly are the quieter ones.
SOUNDS = {
    pistol: 0.7, rifle: 0.65, shotgun: 0.85, minigun: 0.45, rpg: 0.75, laser: 0.45, cannon: 0.9,
    explosion: 0.9, thud: 0.6, wood_break: 0.7, stone_break: 0.7, glass_break: 0.6, splat: 0.65,
    punch: 0.7, bounce: 0.5, click: 0.4, stretch: 0.45, launch: 0.65, win: 0.55, lose: 0.55,
    cluck: 0.55, roar: 0.7, zap: 0.5,
}


def write(path, signal):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * 32767) for sample in signal)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for sound, peak in SOUNDS.items():
        random.seed(sound.__name__)  # so that changing one sound leaves the others as they are
        write(OUTPUT / f"{sound.__name__}.wav", normalise(sound(), peak))


if __name__ == "__main__":
    main()
