"""Median wall time of Zemlok's start-up to its main window shown, against
the smallest Qt Widgets program that shows one empty window, run in
alternation by the same driver binary (same libraries, same loading).

    python3 bench/startup_times.py <zemlok_driver> [runs]

Exits 1 when Zemlok takes more than 1.3 times as long."""
import os
import statistics
import subprocess
import sys
import time

driver = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30


def once(scenario):
    """Milliseconds from the start of the process to its main window shown
    (the driver's "shown" line); the program's own ending is not counted."""
    start = time.perf_counter()
    process = subprocess.Popen([driver, scenario], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    elapsed = None
    for line in process.stdout:
        if line.strip() == "shown":
            elapsed = (time.perf_counter() - start) * 1000
    assert process.wait() == 0 and elapsed is not None, scenario
    return elapsed


for _ in range(3):  # warm the file caches
    once("startup")
    once("minimal")
zemlok, minimal = [], []
for _ in range(runs):
    zemlok.append(once("startup"))
    minimal.append(once("minimal"))
z, m = statistics.median(zemlok), statistics.median(minimal)
platform = os.environ.get("ZEMLOK_BENCH_LABEL", os.environ.get("QT_QPA_PLATFORM", "default"))
print(f"{platform:12} zemlok {z:6.1f} ms   empty window {m:6.1f} ms   ratio {z / m:.2f}  ({runs} runs each)")
sys.exit(0 if z <= 1.3 * m else 1)
