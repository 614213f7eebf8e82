"""Start-up soak: starts the real program many times, in parallel, and ends
each start with SIGTERM, SIGINT or SIGHUP at a random moment, from the very
start of the process through its start-up into the running program; then
counts how every start ended.

    python3 bench/startup_soak.py <program> [--starts N] [--jobs J]
        [--spread MS] [--slow MS] [--seed S] [--unmasked]

It runs on whatever display the environment gives (QT_QPA_PLATFORM=offscreen,
or an X display: tests/desktop/xsession.sh gives one with a window manager
and a session bus). Every start must end with exit code 0 within --slow
milliseconds of its signal, and must have its own signal handlers once Qt's
platform plugin is loaded (read from /proc as each signal is sent); the
script exits 1 otherwise and prints the standard error of the first few
starts that did not.

Each program is started with the three signals blocked, as the kernel holds
a blocked signal until it is unblocked: a signal sent while the dynamic
loader is still mapping the libraries, before any of the program's own code
runs (where no program can catch one), then waits for the program's handlers,
which unblock them as they are installed. Everything after that first
instruction is the program's own."""
import argparse
import collections
import os
import random
import select
import signal
import sys
import tempfile
import threading
import time

SIGNALS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]


def describe(status):
    if os.WIFEXITED(status):
        return f"exit {os.WEXITSTATUS(status)}"
    if os.WIFSIGNALED(status):
        return f"killed by {signal.Signals(os.WTERMSIG(status)).name}"
    return f"status {status}"


def wait_for(pid, timeout):
    """The process's wait status, or None when it is still running after
    `timeout` seconds (it is then killed and reaped)."""
    fd = os.pidfd_open(pid)
    try:
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            return None
        return os.waitpid(pid, 0)[1]
    finally:
        os.close(fd)


def handlers_late(pid, sig):
    """True when the process has loaded its Qt platform plugin (the
    application object is being made, or exists) while `sig` has no handler
    of its own yet: the handlers were not installed first."""
    try:
        with open(f"/proc/{pid}/maps") as f:
            if "/platforms/libq" not in f.read():
                return False
        with open(f"/proc/{pid}/status") as f:
            caught = next(line for line in f if line.startswith("SigCgt:"))
        return not (int(caught.split()[1], 16) >> (sig - 1)) & 1
    except (OSError, StopIteration):
        return False  # ended meanwhile


def start(program, errors_path, masked):
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, "/dev/null", os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, errors_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600),
    ]
    return os.posix_spawn(program, [program], os.environ, file_actions=actions,
                          setsigmask=SIGNALS if masked else [], setsigdef=SIGNALS + [signal.SIGPIPE])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--starts", type=int, default=int(os.environ.get("ZEMLOK_SOAK_STARTS", 1000)))
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--spread", type=float, default=150, help="latest signal moment, ms after the start")
    parser.add_argument("--slow", type=float, default=1000, help="longest allowed end after the signal, ms")
    parser.add_argument("--unmasked", action="store_true",
                        help="start the programs with the signals unblocked, to see the loader's own window")
    parser.add_argument("--seed", type=int, default=int(os.environ.get("ZEMLOK_SEED", time.time_ns() % 1000000)))
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    print(f"soak of {args.starts} starts of {program}, {args.jobs} at a time, signals from 0 to "
          f"{args.spread:g} ms, platform {os.environ.get('QT_QPA_PLATFORM', 'default')}, seed {args.seed} "
          f"(ZEMLOK_SEED={args.seed} replays the moments)", flush=True)

    plan = random.Random(args.seed)
    moments = [(i, plan.uniform(0, args.spread) / 1000, plan.choice(SIGNALS)) for i in range(args.starts)]
    lock = threading.Lock()
    outcomes = collections.Counter()
    failures = []
    slowest = [0.0, None]
    work = tempfile.mkdtemp(prefix="zemlok-soak-")

    def worker(slot):
        errors = os.path.join(work, f"stderr-{slot}")
        while True:
            with lock:
                if not moments:
                    return
                index, delay, sig = moments.pop()
            began = time.monotonic()
            pid = start(program, errors, not args.unmasked)
            time.sleep(max(0.0, began + delay - time.monotonic()))
            late = handlers_late(pid, sig)
            sent = time.monotonic()
            os.kill(pid, sig)
            status = wait_for(pid, max(10.0, args.slow * 5 / 1000))
            ended = (time.monotonic() - sent) * 1000
            outcome = describe(status) if status is not None else "did not end"
            if late:
                outcome += ", its handlers not yet installed after Qt's platform plugin was loaded"
            with lock:
                outcomes[outcome] += 1
                if ended > slowest[0]:
                    slowest[:] = [ended, f"start {index}, {sig.name} at {delay * 1000:.1f} ms"]
                if outcome != "exit 0" or ended > args.slow:
                    with open(errors, errors="replace") as f:
                        text = f.read().strip()
                    failures.append(f"start {index}: {sig.name} at {delay * 1000:.1f} ms: {outcome}, "
                                    f"ended {ended:.0f} ms after the signal" + (f"\n    {text}" if text else ""))
                    if len(failures) >= 10:
                        moments.clear()  # enough seen; the rest would say the same

    threads = [threading.Thread(target=worker, args=(slot,)) for slot in range(args.jobs)]
    began = time.monotonic()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for name in os.listdir(work):
        os.unlink(os.path.join(work, name))
    os.rmdir(work)

    print(f"{sum(outcomes.values())} starts in {time.monotonic() - began:.1f} s:")
    for outcome, count in sorted(outcomes.items(), key=lambda item: -item[1]):
        print(f"  {outcome}: {count}")
    crashes = sum(count for outcome, count in outcomes.items() if outcome.startswith("killed by") and
                  outcome[10:] not in ("SIGTERM", "SIGINT", "SIGHUP"))
    print(f"  crashes: {crashes}")
    print(f"  slowest end after the signal: {slowest[0]:.0f} ms ({slowest[1]})")
    for failure in failures[:10]:
        print(failure)
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
