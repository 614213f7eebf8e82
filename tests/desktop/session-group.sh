# Sourced by the session scripts (xsession.sh, waylandsession.sh): the end
# of a session that runs in a process group of its own.
#   . "$(dirname "$0")/session-group.sh"; ...; setsid ... & sessionpid=$!
# The session runs in a process group of its own (the group of the
# background setsid the script starts; its id is in sessionpid): ended, every process in it goes, what the
# command left behind too, and what has not gone after two seconds is
# killed.
end_session() {
    [ -n "$sessionpid" ] || return 0
    kill -TERM -"$sessionpid" 2>/dev/null || true
    tries=0
    while kill -0 -"$sessionpid" 2>/dev/null && [ $tries -lt 40 ]; do
        tries=$((tries + 1))
        sleep 0.05
    done
    kill -KILL -"$sessionpid" 2>/dev/null || true
    sessionpid=""
}
