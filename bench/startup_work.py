"""The start-up's work, counted: the instructions the program runs, every
thread together, from the start of the process to its first frame painted
(where the bench binary ends it), for the game, for a window built like its
main window from Qt's widgets alone, and for an empty QMainWindow, each run
once under valgrind's callgrind, which counts instructions rather than
seconds: the same binary on the same machine gives the same count to about
a thousandth, however busy the machine is.

    python3 bench/startup_work.py <zemlok_startup_frame>

The verdict: the game's count within 1.05 times the comparable window's
(ZEMLOK_BENCH_WORK_LIMIT gives another). Exits 1 when it is not, so that
start-up work of the game's own that grows is caught even where the times
are too noisy to show it."""
import os
import subprocess
import sys
import tempfile

program = sys.argv[1]
limit = float(os.environ.get("ZEMLOK_BENCH_WORK_LIMIT", "1.05"))
kinds = ("game", "comparable", "empty")


def instructions(kind, folder):
    """The instructions callgrind counted for one start of this kind."""
    out = os.path.join(folder, f"{kind}.out")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program, kind],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=True)
    with open(out, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("summary:"):
                return int(line.split()[1])
    raise SystemExit(f"startup_work: no summary line in callgrind's output for {kind}")


with tempfile.TemporaryDirectory() as folder:
    counts = {kind: instructions(kind, folder) for kind in kinds}
label = os.environ.get("ZEMLOK_BENCH_LABEL", os.environ.get("QT_QPA_PLATFORM", "default"))
print(f"{label}: instructions to the first frame (callgrind), millions")
for kind in kinds:
    print(f"  {kind:12}{counts[kind] / 1e6:9.1f}")
to_comparable = counts["game"] / counts["comparable"]
print(f"  work: game / comparable {to_comparable:.3f} (limit {limit}: {'met' if to_comparable <= limit else 'MISSED'}), "
      f"game / empty {counts['game'] / counts['empty']:.3f}")
sys.exit(0 if to_comparable <= limit else 1)
