#!/usr/bin/env python3
"""Renders effects.ini and tunes.ini to Ogg files with FluidSynth and SoX (see README.md)."""

import argparse
import array
import configparser
import re
import struct
import subprocess
import sys
import tempfile
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean

SCORES = Path(__file__).resolve().parent
SOUNDS = SCORES.parent / "sounds"
MUSIC = SCORES.parent / "music"
DEFAULT_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

RATE = 44100
FLOAT = ("-e", "floating-point", "-b", 32)
TICKS_PER_SECOND = 2000
TAIL_SECONDS = 3  # time for the last notes to ring out
BEND_RANGE = 24  # semitones
LAYER_DB = -26  # leaves room to add layers together
EFFECT_DB = -18
MUSIC_DB = -27.5
CEILING_DB = -2  # Vorbis overshoots a little

# General MIDI programs, and keys of the drum kit.
INSTRUMENTS = {
    "keys": 4, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49,
    "voices": 53, "trumpet": 56, "tuba": 58, "bassoon": 70, "clarinet": 71, "flute": 73,
    "whistle": 78, "ocarina": 79, "kalimba": 108, "steelpan": 114, "woodblock": 115,
    "applause": 126, "drums": 0,
}
DRUMS = {
    "kick": 36, "rim": 37, "clap": 39, "tambourine": 54, "bongo": 60, "lowbongo": 61, "conga": 64,
    "cabasa": 69, "guiro": 73, "longguiro": 74, "claves": 75, "tick": 76, "tock": 77,
    "triangle": 81, "shaker": 82, "jingle": 83, "belltree": 84, "castanet": 85,
}
DRUM_CHANNEL = 9

Note = namedtuple("Note", "start end key glide velocity")
Levels = namedtuple("Levels", "peak average loudest seconds")


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed: {result.stderr.decode()}")
    return result


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise and Ogg serial number every time


def measure(path):
    """Peak, RMS of the whole and RMS of the loudest 50 ms, in dB below full scale."""
    report = sox(path, "-n", "stats").stderr.decode()
    peak, average, seconds = (read_stat(report, name) for name in ("Pk lev dB", "RMS lev dB", "Length s"))
    padded = sox(path, "-n", "pad", 0.3, 0.3, "stats").stderr.decode()  # the meter needs a run-up
    return Levels(peak, average, read_stat(padded, "RMS Pk dB"), seconds)


def read_stat(report, name):
    return float(re.search(name + r"\s+(\S+)", report)[1])


def read_scores(file_name):
    scores = configparser.ConfigParser(delimiters="=", interpolation=configparser.ExtendedInterpolation())
    scores.optionxform = str
    scores.read_string((SCORES / file_name).read_text(encoding="utf-8"))
    return [scores[name] for name in scores.sections()]


def words(text):
    """Splits a line of music, writing out `(...)*n` and dropping bar lines."""
    text = re.sub(r"\(([^()]*)\)\*(\d+)", lambda found: f" {found[1]} " * int(found[2]), text)
    return text.replace("|", " ").split()


def pitch_class(name):
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")


def key_of(name, chord):
    if name in DRUMS:
        return DRUMS[name]
    letter, octave = name[:-1], 12 * (int(name[-1]) + 1)
    if letter[0].isupper():
        return octave + pitch_class(letter)
    third = 3 if chord.endswith("m") else 4
    triad = [(pitch_class(chord) + interval) % 12 for interval in (0, third, 7)]
    return octave + dict(zip("rtfxyz", triad + sorted(triad)))[letter]


def read_notes(score, text):
    """The notes of one layer. In a tune the layer repeats until the chords run out."""
    step, swing = score.getfloat("step"), score.getfloat("swing", 0)
    chords, bar = words(score.get("chords", "")), score.getint("bar", 1)
    items = [(names, float(steps or 1)) for names, _, steps in (w.partition(":") for w in words(text))]
    if chords:
        repeats, remainder = divmod(len(chords) * bar, sum(steps for _, steps in items))
        if remainder:
            sys.exit(f"{score.name}: this layer does not fill its bars: {text}")
        items *= int(repeats)

    def seconds(position):
        return (position + swing * (position % 2 == 1)) * step

    notes, position = [], 0
    for names, steps in items:
        chord = chords[int(position // bar)] if chords else None
        velocity = 88 if position % 2 == 0 else 78
        for name in names.split("+") if names != "-" else []:
            keys = [key_of(part, chord) for part in name.split(">")]
            start, end = seconds(position), seconds(position + steps)
            notes.append(Note(start, end - 0.05 * (end - start), keys[0], keys[-1] - keys[0], velocity))
        position += steps
    return notes


def variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)


def midi_file(instrument, notes):
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    off, on, control, program, bend = (status | channel for status in (0x80, 0x90, 0xB0, 0xC0, 0xE0))
    reverb, bend_range = [(91, 50)], [(101, 0), (100, 0), (6, BEND_RANGE)]
    events = [(0, [program, INSTRUMENTS[instrument]])]
    events += [(0, [control, *setting]) for setting in reverb + bend_range]
    for note in notes:
        slices = 60 if note.glide else 1
        for part in (i / slices for i in range(slices)):
            amount = 8192 + round(8191 * part * note.glide / BEND_RANGE)
            events.append((note.start + part * (note.end - note.start), [bend, amount & 0x7F, amount >> 7]))
        events += [(note.start, [on, note.key, note.velocity]), (note.end, [off, note.key, 0])]
    events.append((notes[-1].end + TAIL_SECONDS, [0xFF, 0x2F, 0]))  # end of track

    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_PER_SECOND)
        track += variable_length(tick - now) + bytes(message)
        now = tick
    ticks_per_beat = TICKS_PER_SECOND // 2  # MIDI's default tempo is two beats a second
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def mix_layers(score, folder, font):
    """Renders every layer alone, so that its level in the score holds whatever the instrument."""
    inputs = []
    layers = [(key.split(), text) for key, text in score.items() if " " in key]
    for index, ((instrument, level, *_), text) in enumerate(layers):
        wav, midi = folder / f"{index}.wav", folder / f"{index}.mid"
        if instrument == "synth":
            sox("-r", RATE, "-n", *FLOAT, wav, "synth", *text.split(), "channels", 2)
        else:
            midi.write_bytes(midi_file(instrument, read_notes(score, text)))
            run("fluidsynth", "-niq", "-C0", "-r", RATE, "-O", "float", "-F", wav,
                "-o", "synth.dynamic-sample-loading=1", font, midi)
        inputs += ["-v", 10 ** ((LAYER_DB + float(level) - measure(wav).loudest) / 20), wav]
    mix = folder / "mix.wav"
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, mix, "highpass", 45, "treble", -4, 7000)
    return mix


def render_effect(score, folder, font):
    length, cut = score.getfloat("length"), folder / "cut.wav"
    sox(mix_layers(score, folder, font), cut, "channels", 1, "highpass", 110, "pad", 0, length,
        "fade", "h", 0.004, length, 0.35 * length)
    levels = measure(cut)
    # The ear judges a short sound partly by its loudest moment and partly by the whole of it.
    gain = EFFECT_DB + score.getfloat("level", 0) - mean([levels.average, levels.loudest])
    sox(cut, "-C", 4, SOUNDS / f"{score.name}.ogg", "gain", min(gain, CEILING_DB - levels.peak))


def render_tune(score, folder, font):
    samples = round(len(words(score["chords"])) * score.getint("bar") * score.getfloat("step") * RATE)
    mix = mix_layers(score, folder, font)
    body, tail, loop = (folder / f"{name}.wav" for name in ("body", "tail", "loop"))
    sox(mix, body, "trim", 0, f"{samples}s")
    sox(mix, tail, "trim", f"{samples}s")
    sox("-m", body, tail, loop)  # the last notes ring on under the first
    sox(loop, "-C", 3, MUSIC / f"{score.name}.ogg", "gain", MUSIC_DB - measure(loop).average)


def render(renderer, score, font):
    with tempfile.TemporaryDirectory() as folder:
        renderer(score, Path(folder), font)


def loops_cleanly(path):
    """True if the end joins the start with no jump in the wave and no silence on either side."""
    wave = array.array("f", sox(path, "-t", "f32", "-").stdout)
    for channel in (wave[0::2], wave[1::2]):
        end, start = channel[-RATE // 100:], channel[:RATE // 100]
        usual_step = max(abs(a - b) for side in (end, start) for a, b in zip(side, side[1:]))
        if abs(end[-1] - start[0]) > 1.5 * usual_step or min(max(end), max(start)) < 0.001:
            return False
    return True


def check(effect_scores, tune_scores):
    """Prints the measurements of the Ogg files and returns what is wrong with them."""
    effect_paths = [SOUNDS / f"{score.name}.ogg" for score in effect_scores]
    tune_paths = [MUSIC / f"{score.name}.ogg" for score in tune_scores]
    levels = {path: measure(path) for path in effect_paths + tune_paths}
    faults = [f"{path.name} has no score" for path in SCORES.parent.glob("*/*.ogg") if path not in levels]
    for path, level in levels.items():
        print("peak {:6.1f}  average {:6.1f}  loudest {:6.1f}  {:6.2f} s ".format(*level), path.stem)
        if level.average < -40 or level.peak > -0.5:
            faults.append(f"{path.name} is silent or clips")
    for kind in ("average", "loudest"):
        values = [getattr(levels[path], kind) for path in effect_paths]
        spread = max(values) - min(values)
        print(f"effects, {kind}: within {spread:.1f} dB")
        if spread > 6:
            faults.append(f"the effects' {kind} levels are more than 6 dB apart")
    effect_level = mean(levels[path].average for path in effect_paths)
    for path in tune_paths:
        below = effect_level - levels[path].average
        print(f"{path.stem}: {below:.1f} dB below the effects")
        if not 5 <= below <= 10:
            faults.append(f"{path.name} is not about half as loud as the effects")
        if levels[path].seconds < 30 or not loops_cleanly(path):
            faults.append(f"{path.name} is too short or its end does not meet its start")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="effects and tunes to render (default: all)")
    parser.add_argument("--check", action="store_true", help="measure the Ogg files instead")
    parser.add_argument("--font", default=DEFAULT_FONT, help="the FluidR3 General MIDI sound font")
    options = parser.parse_args()
    effects, tunes = read_scores("effects.ini"), read_scores("tunes.ini")
    if options.check:
        sys.exit("\n".join(check(effects, tunes)) or 0)

    jobs = {score.name: (render_tune, score) for score in tunes}
    jobs |= {score.name: (render_effect, score) for score in effects}
    if unknown := set(options.names) - set(jobs):
        parser.error("no score for " + ", ".join(sorted(unknown)))
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda name: render(*jobs[name], options.font), options.names or jobs))


if __name__ == "__main__":
    main()
