# Read by the package tests that make fresh Debian 12 roots (clean-root.sh,
# setup-root.sh): where the roots come from, and their work folder made
# anew, or the test skipped (exit 77) where Debian's archive cannot be
# reached.
#   . debian-root.sh; fresh_work <work folder>    sets work to its full path
mirror=http://deb.debian.org/debian
suite=bookworm
# The host's apt settings do not reach the root; the archive may answer
# with a Release file older than its Valid-Until, as a snapshot does.
root_options="--variant=apt --mode=root --quiet --aptopt=Acquire::Check-Valid-Until=false"

fresh_work() {
    # A leftover of a run that was killed may still have mounts inside:
    # never remove across them.
    rm -rf --one-file-system "$1"
    mkdir -p "$1"
    work=$(cd "$1" && pwd)
    if ! timeout 20 /usr/lib/apt/apt-helper download-file "$mirror/dists/$suite/InRelease" "$work/InRelease" \
        >/dev/null 2>&1; then
        echo "SKIPPED: Debian's archive ($mirror) cannot be reached"
        exit 77
    fi
}
