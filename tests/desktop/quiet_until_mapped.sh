#!/bin/sh
# The program tells the accessibility bridge nothing before its main window
# is mapped: Qt's first accessibility notification starts the bridge, whose
# round trips to the session bus would otherwise hold the map up.
#   quiet_until_mapped.sh <zemlok>      (on an X display with a session bus)
# The program is run under gdb, stopped at the first notification
# (QAccessible::updateAccessibility) and at every map request
# (xcb_map_window, which Qt follows with a round trip to the X server); the
# map must come first, and a notification must come at all.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/order.gdb" <<'GDB'
set pagination off
set confirm off
set breakpoint pending on
break xcb_map_window
commands
  silent
  echo ORDER map\n
  continue
end
break QAccessible::updateAccessibility
commands
  silent
  echo ORDER notification\n
  bt 12
  kill
  quit
end
run
GDB
timeout 60 gdb -batch -nx -x "$work/order.gdb" --args "$program" >"$work/out" 2>&1 || true
first=$(sed -n 's/^ORDER //p' "$work/out" | head -n 1)
if ! grep -q '^ORDER notification' "$work/out"; then
    cat "$work/out"
    echo "quiet_until_mapped: the program sent no accessibility notification at all" >&2
    exit 1
fi
if [ "$first" != map ]; then
    sed -n '/^ORDER notification/,$p' "$work/out" | head -n 20
    echo "quiet_until_mapped: an accessibility notification came before the main window was mapped" >&2
    exit 1
fi
echo "quiet_until_mapped: the main window was mapped before the first accessibility notification"
