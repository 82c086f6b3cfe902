#!/usr/bin/env python3
"""Start-up: wall time from exec to the first presented frame, the game's main
menu against the bare SDL2 program, taken in turns in the same run.

Usage: startup.py GAME BARE [RUNS]  (in the game's runtime folder, with DISPLAY set)

Both programs write the moment of their first presented frame on stderr
(CLOCK_MONOTONIC, microseconds) and the processor time they had used by then,
and end; the game does so when started with TARNU_EXIT_AFTER_FIRST_FRAME=1.
Prints the medians and their ratio, of the wall time to the first frame, of
the processor time to the first frame (the steadier reading on a busy machine)
and of the processor time of the whole run (user + system, to its exit:
closing down included).
"""
import os
import re
import resource
import statistics
import subprocess
import sys
import time


def processor_ms():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (used.ru_utime + used.ru_stime) * 1000.0


def first_frame_ms(program, env):
    """Wall time to the first frame, processor time to it and of the whole run, in ms."""
    cpu_before = processor_ms()
    start_us = time.monotonic_ns() // 1000
    done = subprocess.run([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=60)
    found = re.search(r"first frame at (\d+) us, processor ([\d.]+) ms", done.stderr)
    if done.returncode != 0 or not found:
        sys.exit(f"{program} ended with {done.returncode} and no first frame: {done.stderr.strip()}")
    return (int(found.group(1)) - start_us) / 1000.0, float(found.group(2)), processor_ms() - cpu_before


def main():
    game, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    env = dict(os.environ, TARNU_EXIT_AFTER_FIRST_FRAME="1")
    first_frame_ms(bare, env), first_frame_ms(game, env)  # warm the file cache
    times = {"game": [], "bare": []}
    cpu = {"game": [], "bare": []}
    whole = {"game": [], "bare": []}
    for _ in range(runs):
        for name, program in (("bare", bare), ("game", game)):
            wall, used, run = first_frame_ms(program, env)
            times[name].append(wall)
            cpu[name].append(used)
            whole[name].append(run)
    g, b = statistics.median(times["game"]), statistics.median(times["bare"])
    gc, bc = statistics.median(cpu["game"]), statistics.median(cpu["bare"])
    gw, bw = statistics.median(whole["game"]), statistics.median(whole["bare"])
    print(f"start-up to the first frame, median of {runs}: game {g:.1f} ms, bare SDL2 window {b:.1f} ms, "
          f"ratio {g / b:.2f} (goal <= 1.5)")
    print("  game: " + " ".join(f"{t:.0f}" for t in times["game"]))
    print("  bare: " + " ".join(f"{t:.0f}" for t in times["bare"]))
    print(f"processor time to the first frame, median of {runs}: game {gc:.1f} ms, bare SDL2 window {bc:.1f} ms, "
          f"ratio {gc / bc:.2f} (goal <= 1.5)")
    print(f"processor time of the whole run, to its exit, median of {runs}: game {gw:.1f} ms, "
          f"bare SDL2 window {bw:.1f} ms, ratio {gw / bw:.2f}")


if __name__ == "__main__":
    main()
