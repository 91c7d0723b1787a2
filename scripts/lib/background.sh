# shellcheck shell=bash
# One long job beside a script's own work: started at low priority with its output in a log,
# waited for later while its progress lines are shown, and ended with everything it started
# when the script ends first, whether by an error, Ctrl+C or a TERM. Sourced, not run.

# background_start LOG COMMAND...: runs COMMAND in the background.
background_start() {
    background_log="$1"
    shift
    background_name="$(basename "$1")"
    # Job control gives the job a process group of its own, so that one kill reaches its children
    # too (ninja and the compilers), and Ctrl+C, which the terminal sends to its foreground group
    # alone, leaves the job to the traps below. No stdin: a prompt would stop a background job.
    set -m
    nice -n 10 "$@" </dev/null >"$background_log" 2>&1 &
    background_pid=$!
    set +m
    trap background_stop EXIT
    # Exiting runs the EXIT trap; bash runs these once the foreground command has ended.
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}

# Ends the job and its process group, if it still runs.
background_stop() {
    [ -n "${background_pid:-}" ] || return 0
    if kill -TERM -- "-$background_pid" 2>/dev/null; then
        echo "$(basename "$0"): stopped $background_name (its log: $background_log)" >&2
        wait "$background_pid" 2>/dev/null || true
    fi
    background_pid=""
}

# background_wait PATTERN: waits for the job, showing the log's lines that match PATTERN (those
# so far, then each new one). When the job fails, shows the log's end and returns its status.
background_wait() {
    local status=0 shower
    # tail ends by itself about a second after the job has.
    tail -n +1 -f --pid="$background_pid" "$background_log" | grep --line-buffered -e "$1" >&2 &
    shower=$!
    wait "$background_pid" || status=$?
    background_pid=""
    # grep's 1 only says that no line matched.
    wait "$shower" || true
    if [ "$status" -ne 0 ]; then
        echo "$(basename "$0"): $background_name failed with status $status; the end of its log ($background_log):" >&2
        tail -n 40 "$background_log" >&2
    fi
    return "$status"
}
