#!/usr/bin/env python3
"""Resizes the game's real window as a hand dragging its border does, jumps between far sizes, and hides and shows
it, on a display whose screen Xvfb keeps in a file (its -fbdir); then, once the window has settled, compares what
the screen shows with the game's own full redraw, which showing the window again makes, but where something moves.

    window_resizes.py WINDOW PID SCREEN_FILE
"""
import mmap
import os
import random
import struct
import subprocess
import sys
import time

window, game, screen_file = sys.argv[1], int(sys.argv[2]), sys.argv[3]
chance = random.Random(1)
# Far apart, and past the screen's edges.
FAR_SIZES = [(1920, 1080), (320, 180), (1900, 180), (320, 1080), (1024, 768), (1680, 720), (2400, 1300), (90, 50)]
SHOTS, SHOT_SECONDS = 16, 0.25


def fail(why):
    print(f"real window: {why}")
    sys.exit(1)


def check_alive(doing):
    try:
        os.kill(game, 0)
    except ProcessLookupError:
        fail(f"the game ended {doing}")


def xdotool(doing, *words):
    done = subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, timeout=60)
    check_alive(doing)
    if done.returncode != 0:
        fail(f"xdotool failed {doing}: {done.stderr}")


def drag(size, to):
    """Small steps of one to eight pixels, a few milliseconds apart; the new size."""
    steps = []
    while size != to:
        size = tuple(s + max(-chance.randint(1, 8), min(chance.randint(1, 8), t - s)) for s, t in zip(size, to))
        steps += ["windowsize", window, *size, "sleep", chance.choice([0, 0.001, 0.003, 0.005, 0.008])]
    xdotool("while its border was dragged", *steps)
    return size


def storm(size):
    for _ in range(4):
        size = drag(size, (chance.randint(200, 1900), chance.randint(150, 1060)))
    jumps = []
    for _ in range(80):
        jumps += ["windowsize", window, *chance.choice(FAR_SIZES), "sleep", chance.choice([0, 0.002, 0.01, 0.03])]
    xdotool("while it jumped between far sizes", *jumps)
    for _ in range(6):
        hidden = ["windowsize", window, *chance.choice(FAR_SIZES)] if chance.random() < 0.5 else []
        xdotool("while it was hidden and shown", "windowunmap", window, "sleep", chance.choice([0, 0.05]), *hidden,
                "windowmap", window, "sleep", chance.choice([0, 0.02, 0.2]), "windowsize", window,
                *chance.choice(FAR_SIZES))


class Screen:
    """The screen in Xvfb's file, which it keeps up to date."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.file = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        # The file is an XWD dump: its header, a colour map, then the pixels.
        fields = struct.unpack(">25I", self.file[:100])
        self.width, self.height, self.row_bytes = fields[4], fields[5], fields[12]
        self.start = fields[0] + fields[19] * 12

    def window(self):
        """The window's rows of 32-bit pixels, within the screen."""
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], check=True, text=True,
                             capture_output=True).stdout
        box = dict(line.split("=") for line in out.split())
        x, y = int(box["X"]), int(box["Y"])
        right, bottom = min(x + int(box["WIDTH"]), self.width), min(y + int(box["HEIGHT"]), self.height)
        return [self.file[self.start + row * self.row_bytes + x * 4:self.start + row * self.row_bytes + right * 4]
                for row in range(y, bottom)]

    def shots(self):
        taken = []
        for _ in range(SHOTS):
            taken.append(self.window())
            time.sleep(SHOT_SECONDS)
        return taken


def wrong_pixels(settled, redrawn):
    """The pixels that stayed the same while the settled window was watched and that the redrawn one never
    showed: a moving thing takes other values over the shots, and comes back to a resting one."""
    wrong = []
    for row in range(len(settled[0])):
        was = [shot[row] for shot in settled]
        now = [shot[row] for shot in redrawn]
        if all(line == now[0] for line in was + now):
            continue
        was = [memoryview(line).cast("I") for line in was]
        now = [memoryview(line).cast("I") for line in now]
        for column in range(len(was[0])):
            pixel = was[0][column] & 0xFFFFFF
            if all(line[column] & 0xFFFFFF == pixel for line in was) and all(
                    line[column] & 0xFFFFFF != pixel for line in now):
                wrong.append((column, row))
    return wrong


def settle(screen, size):
    xdotool("as it settled", "windowsize", window, *size)
    time.sleep(1)
    settled = screen.shots()
    if len(settled[0]) != size[1] or len(settled[0][0]) != size[0] * 4:
        fail(f"the window did not settle at {size[0]}x{size[1]}")
    xdotool("as it was shown again", "windowunmap", window, "sleep", 0.2, "windowmap", window)
    time.sleep(1)
    wrong = wrong_pixels(settled, screen.shots())
    if wrong:
        xs, ys = [x for x, _ in wrong], [y for _, y in wrong]
        fail(f"settled at {size[0]}x{size[1]}, {len(wrong)} pixels in x {min(xs)} to {max(xs)}, "
             f"y {min(ys)} to {max(ys)} differed from a full redraw")


def main():
    screen = Screen(screen_file)
    size = (1280, 720)
    # At 16:9, then 4:3.
    for settled in [(1120, 630), (960, 720)]:
        storm(size)
        settle(screen, settled)
        size = settled
    print("real window: lived through the resizes and showed a full redraw")


main()
