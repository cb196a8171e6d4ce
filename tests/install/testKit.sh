# Sourced by the install tests: a scratch folder removed at the end, failure reports, and runs
# of the game on the test display.
set -euo pipefail
work=$(mktemp -d /tmp/orlamInstallXXXXXX)
game_pid=""
# A game still running after a failure would stand in for the next test's window.
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_game COMMAND...: starts the game and waits for the browser's window; sets $game_pid (the
# process) and $window (the browser's X window).
start_game() {
    "$@" >"$work/out.txt" 2>"$work/err.txt" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --name '^Orlam$' | head -n 1) ||
        fail "no browser window: $(cat "$work/err.txt")"
    sleep 1
}

# leave_game: Escape in the browser; the game must end by itself with status 0.
leave_game() {
    xdotool key --window "$window" Escape 2>/dev/null || xdotool key Escape
    for _ in $(seq 1 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid"
        fail "the game did not end on Escape"
    fi
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" = 0 ] || fail "exit status $status: $(cat "$work/err.txt")"
}
