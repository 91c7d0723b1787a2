#!/usr/bin/env bash
# The background job of scripts/test (scripts/lib/background.sh), with a stand-in for the Qt
# build: a job that prints progress lines among others and waits for a child of its own, as
# setup-windows waits for ninja. Its progress is shown, its failure fails the script with the
# log's end, and a failure in the foreground, Ctrl+C or a TERM ends the job with its child.
set -euo pipefail
lib="$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/background.sh"
work="$(mktemp -d)"
started=()
# After a failure, whatever still runs: each script with its foreground command, each job.
cleanup() {
    for script in "${started[@]}"; do kill -- "-$script" 2>/dev/null || true; done
    cat "$work"/*/pids 2>/dev/null | xargs -r kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$state/out" ] && sed 's/^/  | /' "$state/out" >&2
    exit 1
}

cat >"$work/job" <<'EOF'
#!/usr/bin/env bash
nice >"$JOB_STATE/nice"
echo "job: 10%" >&2
echo "compiler chatter"
sleep "$JOB_SECONDS" &
echo "$$ $!" >"$JOB_STATE/pids"
wait
echo "job: 100%" >&2
echo "job: last words"
exit "$JOB_STATUS"
EOF
# started [FILE]: waits until the job and its child run (and FILE exists).
cat >"$work/started" <<'EOF'
#!/usr/bin/env bash
for _ in $(seq 100); do [ -s "$JOB_STATE/pids" ] && [ -e "${1:-/}" ] && exit 0; sleep 0.05; done
exit 1
EOF
cat >"$work/script" <<EOF
#!/usr/bin/env bash
set -euo pipefail
source "$lib"
background_start "\$JOB_STATE/log" "$work/job"
sh -c "\$FOREGROUND"
background_wait '^job: '
echo "script: done"
EOF
chmod +x "$work/job" "$work/started"

# start NAME FOREGROUND JOB_SECONDS JOB_STATUS: starts the script as a terminal would, in a
# process group of its own, and with SIGINT's default even when this test was started with it
# ignored (in the background of a script), as a shell cannot trap a signal ignored at its start.
start() {
    state="$work/$1"
    mkdir "$state"
    set -m
    JOB_STATE="$state" FOREGROUND="$2" JOB_SECONDS="$3" JOB_STATUS="$4" \
        env --default-signal=INT bash "$work/script" >"$state/out" 2>&1 &
    script=$!
    set +m
    started+=("$script")
}

# ends_with STATUS: the script ends within 10 s with STATUS.
ends_with() {
    local status=0
    for _ in $(seq 100); do
        kill -0 "$script" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$script" 2>/dev/null && fail "$(basename "$state"): the script still runs after 10 s"
    wait "$script" || status=$?
    [ "$status" -eq "$1" ] || fail "$(basename "$state"): the script ended with $status, not $1"
}

# A process that has ended but is not yet reaped (a zombie) counts as gone.
alive() {
    local stat
    stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
    stat="${stat##*) }"
    [ "${stat:0:1}" != Z ]
}

# The job and its child are gone within 5 s.
job_gone() {
    [ -s "$state/pids" ] || fail "$(basename "$state"): the job never started"
    local pids alive_pids
    read -ra pids <"$state/pids"
    for _ in $(seq 50); do
        alive_pids=()
        for pid in "${pids[@]}"; do alive "$pid" && alive_pids+=("$pid"); done
        [ ${#alive_pids[@]} -eq 0 ] && return
        sleep 0.1
    done
    fail "$(basename "$state"): still running: ${alive_pids[*]}"
}

shows() { grep -qF -- "$1" "$state/out" || fail "$(basename "$state"): no \"$1\" in the output"; }
hides() { ! grep -qF -- "$1" "$state/out" || fail "$(basename "$state"): \"$1\" in the output"; }

# The job ends before the script waits: its progress lines are shown then, and nothing else.
start success "sleep 0.5" 0.1 0
ends_with 0
shows "job: 10%"
shows "job: 100%"
shows "script: done"
hides "compiler chatter"
hides "stopped"
expected_nice=$(($(nice) + 10 > 19 ? 19 : $(nice) + 10))
[ "$(cat "$state/nice")" -eq "$expected_nice" ] ||
    fail "success: the job ran at nice $(cat "$state/nice"), not $expected_nice"
echo "ok: the job's progress is shown and its success lets the script go on"

# The job fails after the script began to wait: the script fails with the log's end.
start failure true 0.5 3
ends_with 3
shows "job: 10%"
shows "job failed with status 3"
shows "compiler chatter"
shows "job: last words"
hides "script: done"
echo "ok: the job's failure fails the script with its log's end"

start foreground_fails "$work/started && false" 300 0
ends_with 1
shows "stopped job"
job_gone
echo "ok: a failure in the foreground ends the job and its child"

# Ctrl+C: the terminal sends SIGINT to the script's group, which holds the foreground command;
# this one takes it as its cue to end cleanly, with 0, and the script still ends.
# shellcheck disable=SC2016 # expanded by the script's shell
start ctrl_c 'trap "kill \$!; exit 0" INT; sleep 300 & touch "$JOB_STATE/foreground"; wait' 300 0
JOB_STATE="$state" "$work/started" "$state/foreground" || fail "ctrl_c: the job never started"
kill -INT -- "-$script"
ends_with 130
job_gone
echo "ok: Ctrl+C during the foreground work ends the job and its child"

# A TERM to the script alone while it waits for the job.
start term_while_waiting true 300 0
# Once the job runs its child: it prints its progress before it starts it, and a TERM between
# the two would find no child to end.
JOB_STATE="$state" "$work/started" || fail "term_while_waiting: the job never started"
for _ in $(seq 100); do grep -q "job: 10%" "$state/out" && break; sleep 0.05; done
shows "job: 10%"
kill -TERM "$script"
ends_with 143
job_gone
echo "ok: a TERM while waiting ends the job and its child"
