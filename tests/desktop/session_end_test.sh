#!/bin/sh
# A session script's end takes its whole session with it: the server, the
# window manager or compositor, the buses, the command and what the command
# started. Checked twice: the script sent TERM while its command runs, and
# ctest's own time limit on a test that runs the script with a command that
# never ends. Every process of the session carries a mark in its
# environment; none may be left afterwards.
#   tests/desktop/session_end_test.sh <session script>
set -eu
script=$1
mark="zemlok-session-end-$$"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

marked() { # the processes that carry the mark
    for environ in /proc/[0-9]*/environ; do
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "ZEMLOK_SESSION_MARK=$mark" && echo "${environ%/environ}"
    done
    return 0
}
none_left() { # none_left <what>: none marked, within five seconds
    tries=0
    while [ -n "$(marked)" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 50 ]; then
            echo "FAIL: $1; left running:" >&2
            for p in $(marked); do echo "  $({ tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null)" >&2; done
            exit 1
        fi
        sleep 0.1
    done
}

# The command runs a child of its own in the background as well.
ZEMLOK_SESSION_MARK=$mark sh "$script" -- sh -c 'sleep 600 & sleep 600' >"$work/out" 2>&1 &
scriptpid=$!
tries=0
until [ "$(marked | while read -r p; do { tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null; echo; done | grep -c '^sleep 600')" -ge 2 ]; do
    tries=$((tries + 1))
    if ! kill -0 "$scriptpid" 2>/dev/null; then
        status=0; wait "$scriptpid" || status=$?
        [ $status -ne 77 ] || { cat "$work/out"; exit 77; }
        echo "FAIL: the session ended by itself with $status:" >&2; cat "$work/out" >&2; exit 1
    fi
    [ $tries -le 300 ] || { echo "FAIL: the command did not start:" >&2; cat "$work/out" >&2; exit 1; }
    sleep 0.1
done
kill -TERM "$scriptpid"
tries=0
while kill -0 "$scriptpid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "FAIL: the script did not end within 10 s of TERM" >&2; exit 1; }
    sleep 0.1
done
status=0; wait "$scriptpid" || status=$?
[ $status -eq 143 ] || { echo "FAIL: the script ended with $status after TERM, not 143" >&2; cat "$work/out" >&2; exit 1; }
none_left "the session outlived its script's TERM"
echo "TERM: the script ended with 143 and its whole session with it"

# ctest's time limit on a test of the script.
mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(session_end NONE)
enable_testing()
add_test(NAME hung COMMAND env ZEMLOK_SESSION_MARK=$mark sh "$(cd "$(dirname "$script")" && pwd)/$(basename "$script")"
  -- sh -c "sleep 600 & sleep 600")
set_tests_properties(hung PROPERTIES TIMEOUT 5)
CMAKE
cmake -S "$work/project" -B "$work/project/build" >/dev/null
start=$(date +%s)
ctest --test-dir "$work/project/build" >"$work/ctest.out" 2>&1 || true
took=$(($(date +%s) - start))
grep -q 'Timeout' "$work/ctest.out" || { echo "FAIL: ctest did not time the test out:" >&2; cat "$work/ctest.out" >&2; exit 1; }
[ $took -le 30 ] || { echo "FAIL: ctest took $took s over a 5 s limit" >&2; exit 1; }
none_left "the session outlived ctest's time limit"
echo "ctest's time limit: the test ended after $took s of a 5 s limit, its whole session with it"
