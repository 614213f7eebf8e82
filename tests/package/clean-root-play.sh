#!/bin/sh
# mmdebstrap's customize hook of clean-root.sh, run on the host with the
# fresh root as $1 (its /dev, /proc and /sys mounted by mmdebstrap) and the
# session of tests/desktop/xsession.sh in the environment.
#   clean-root-play.sh <root> <.deb> <atspi_play.py> <work folder>
set -eu
root=$1
deb=$2
player=$3
work=$4
name=$(basename "$deb")

# Every file of the root but the kernel's, the temporary ones, apt's
# download cache, lists and its record of what was installed by hand, and
# the logs.
files() {
    chroot "$root" find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /var/cache/apt -o -path /var/lib/apt/lists -o -path /var/lib/apt/extended_states \
        -o -path /var/log \) -prune -o -print | LC_ALL=C sort
}

cp "$deb" "$root/tmp/$name"
files >"$work/before"
echo "Installing $name with apt from $(cat "$root/etc/apt/sources.list" | tr '\n' ' ')"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$name" \
    >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
echo "apt installed $(grep -c '^Setting up' "$work/install.log") packages: zemlok and the libraries it depends on"
chroot "$root" dpkg -L zemlok | grep -q '^/usr/games/zemlok$' || { echo "FAIL: no /usr/games/zemlok installed"; exit 1; }

# The program runs in the root, as it was installed there; its display, its
# session bus and the accessibility bus are the host's, whose sockets are
# in /tmp (the display's also in the abstract namespace).
# Read-only, so that nothing done in the root (its clean-up of /tmp
# included) can remove a file of the host's; detached whatever holds it.
unshare_tmp() { umount "$root/tmp" 2>/dev/null || umount -l "$root/tmp"; }
mount --bind /tmp "$root/tmp"
trap unshare_tmp EXIT
mount -o remount,bind,ro "$root/tmp"
program=$XDG_RUNTIME_DIR/zemlok-in-root
printf '#!/bin/sh\nexec chroot "%s" env HOME="%s" /usr/games/zemlok "$@"\n' "$root" "$XDG_RUNTIME_DIR" >"$program"
chmod +x "$program"
status=0
timeout 300 /usr/bin/python3 "$player" "$program" || status=$?
unshare_tmp
trap - EXIT
[ $status -eq 0 ] || { echo "FAIL: the installed program was not played to its end (status $status)"; exit 1; }

chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q zemlok >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; exit 1; }
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q >>"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; exit 1; }
echo "purged $(grep -c '^Removing' "$work/purge.log") packages: zemlok and all that came with it"
rm -f "$root/tmp/$name"
files >"$work/after"
if ! diff -u "$work/before" "$work/after" >"$work/left"; then
    echo "FAIL: the root's files differ from before the install (+ left behind, - gone):"
    grep '^[-+]/' "$work/left"
    exit 1
fi
echo "no file left behind: the root holds the same $(wc -l <"$work/after") files as before"
