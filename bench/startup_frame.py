"""What the player sees of the start-up: median milliseconds from the start
of the process to its main window mapped (X's MapNotify) and to its first
frame painted, for the game, for a window built like its main window from
Qt's widgets alone, and for an empty QMainWindow, run in turn by one binary
(the same libraries, the same loading).

    python3 bench/startup_frame.py <zemlok_startup_frame> [runs]

The verdict is the first frame against the comparable window: the game
within 1.05 times its time. Exits 1 when it is not, so that start-up work of
the game's own that grows is caught. Against the empty window the target is
1.3 times, shown met or missed: the empty window draws no text, so it never
waits for the font list nor loads a font, which a window with text cannot
skip. ZEMLOK_BENCH_LIMITS="comparable,empty" gives other limits."""
import os
import statistics
import subprocess
import sys
import time

program = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
kinds = ("game", "comparable", "empty")
limits = [float(x) for x in os.environ.get("ZEMLOK_BENCH_LIMITS", "1.05,1.3").split(",")]


def once(kind):
    """Milliseconds to the window mapped (None off X) and to its first frame."""
    start = time.monotonic_ns()
    process = subprocess.run([program, kind], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             timeout=60)
    assert process.returncode == 0, f"{kind} ended with {process.returncode}"
    moments = dict(line.split() for line in process.stdout.splitlines() if line.strip())
    mapped = moments.get("mapped")
    return (None if mapped is None else (int(mapped) - start) / 1e6), (int(moments["painted"]) - start) / 1e6


for _ in range(3):  # warm the file caches
    for kind in kinds:
        once(kind)
times = {kind: ([], []) for kind in kinds}
for _ in range(runs):
    for kind in kinds:
        mapped, painted = once(kind)
        if mapped is not None:
            times[kind][0].append(mapped)
        times[kind][1].append(painted)


def median(values):
    return statistics.median(values) if values else float("nan")


label = os.environ.get("ZEMLOK_BENCH_LABEL", os.environ.get("QT_QPA_PLATFORM", "default"))
mapped = {kind: median(times[kind][0]) for kind in kinds}
painted = {kind: median(times[kind][1]) for kind in kinds}
print(f"{label}: medians of {runs} runs each, ms from the process's start")
print(f"  {'':12}{'mapped':>9}{'painted':>9}")
for kind in kinds:
    print(f"  {kind:12}{mapped[kind]:9.1f}{painted[kind]:9.1f}")
to_comparable = painted["game"] / painted["comparable"]
to_empty = painted["game"] / painted["empty"]
print(f"  first frame: game / comparable {to_comparable:.3f} (limit {limits[0]}: "
      f"{'met' if to_comparable <= limits[0] else 'MISSED'}), "
      f"game / empty {to_empty:.3f} (target {limits[1]}: {'met' if to_empty <= limits[1] else 'missed'})")
if mapped["game"] == mapped["game"]:
    print(f"  mapped: game / comparable {mapped['game'] / mapped['comparable']:.3f}, "
          f"game / empty {mapped['game'] / mapped['empty']:.3f}")
sys.exit(0 if to_comparable <= limits[0] else 1)
