#!/usr/bin/env python3
"""Simulation speed: tarnu-replay flies each benchmark script headless on the
virtual clock; game seconds per wall second, for the whole process (exec to
exit) and from the first command on (after start-up, as --timing reports).

Usage: simulation.py TARNU_REPLAY SCRIPT... (in a folder with the game's assets)
Each script runs RUNS times (default 5); the medians are printed.
"""
import os
import re
import statistics
import subprocess
import sys
import time

TIMING = re.compile(r"([\d.]+) s of game time in ([\d.]+) ms .* processor ([\d.]+) ms .* start-up ([\d.]+) ms")


def fly(replay, script):
    began = time.monotonic()
    done = subprocess.run([replay, "--timing", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    wall_ms = (time.monotonic() - began) * 1000.0
    found = TIMING.search(done.stderr)
    if done.returncode != 0 or not found:
        sys.exit(f"{script}: exit {done.returncode}: {done.stderr.strip()}")
    game_s, run_ms, cpu_ms, _ = (float(g) for g in found.groups())
    return done.stdout, game_s, wall_ms, run_ms, cpu_ms


def ending(trace):
    if " show bomba\n" in trace:
        return "award screen"
    if "notice \"Debes hacerlo a mucha más velocidad\"" in trace and trace.rstrip().endswith("quit 0"):
        return "end notice, quit 0"
    return "NOT the mission's end: " + trace.rstrip().splitlines()[-1]


def main():
    replay, scripts = sys.argv[1], sys.argv[2:]
    runs = int(os.environ.get("RUNS", "5"))
    print(f"simulation speed, median of {runs} runs each (goal >= 10000x):")
    for script in scripts:
        results = [fly(replay, script) for _ in range(runs)]
        trace, game_s = results[0][0], results[0][1]
        wall = statistics.median(r[2] for r in results)
        run = statistics.median(r[3] for r in results)
        cpu = statistics.median(r[4] for r in results)
        name = os.path.basename(script).removesuffix(".replay")
        print(f"  {name}: {game_s:.1f} s of game time to the {ending(trace)}; after start-up "
              f"{run:.1f} ms = {game_s * 1000 / run:.0f}x (processor {cpu:.1f} ms = {game_s * 1000 / cpu:.0f}x); "
              f"whole process {wall:.0f} ms = {game_s * 1000 / wall:.0f}x")


if __name__ == "__main__":
    main()
