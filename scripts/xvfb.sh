# Sourced: start_xvfb starts a private Xvfb display and exports DISPLAY; stop_xvfb stops it.
# -noreset keeps the server up when its last client leaves, so the next window still opens.
start_xvfb() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
        Xvfb ":${n}" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":${n}"
        local i
        for i in $(seq 1 50); do
            if xdpyinfo >/dev/null 2>&1; then return 0; fi
            if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
    done
    echo "could not start Xvfb" >&2
    return 1
}

stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}
