# Helpers for end-to-end tests: each test runs a built program in a private
# tmux server, whose socket is in the test's own folder, on a fixed pane
# (80x25 unless WIDTH and HEIGHT say otherwise),
# types with send-keys and reads the screen with capture-pane, polling for
# expected text with a deadline. Every wait ends as soon as what it waits
# for is there; its deadline (E2E_PATIENCE seconds) only bounds how long a
# broken program is waited for, so a slow or busy machine costs time and
# never a failure. Everything the program sends to its terminal is also kept
# raw, so a test can look for bytes that must never reach it; sanitizer
# reports of an instrumented build fail the test. The test runs in
# surroundings of its own, which go with it: a home, a runtime folder and a
# temporary folder, and no sound server or sound card.
set -euo pipefail

BIN_DIR=${BIN_DIR:?BIN_DIR names the folder with the built programs}
export LC_ALL=C.UTF-8
E2E_ROOT=$(mktemp -d)
# Each program gets a tmux server of its own (see start_program).
E2E_SOCKETS="$E2E_ROOT/tmux"
E2E_SERVERS=1
E2E_SERVER="$E2E_SOCKETS/1"
E2E_WORK="$E2E_ROOT/work"
E2E_LOGS="$E2E_ROOT/logs"
E2E_PANE="main"
E2E_PATIENCE=${E2E_PATIENCE:-60}
mkdir -p "$E2E_WORK" "$E2E_LOGS" "$E2E_SOCKETS"
mkdir -m 700 "$E2E_ROOT/home" "$E2E_ROOT/run"
mkdir -m 1777 "$E2E_ROOT/tmp"

# Nothing of the tester's is read or written: no shell history, no files of
# a sound server in the home, and no beep or tune on the tester's sound
# server or speakers. ALSA's library reads a configuration that names no
# device, so the beeps ring the bell; without it (the sound-server test)
# no server answers where the programs look, none is started in its place,
# and no sound card has the name they are given. The programs record
# progress into a database of the test's own.
export HOME="$E2E_ROOT/home" HISTFILE="$E2E_ROOT/home/.bash_history"
export XDG_RUNTIME_DIR="$E2E_ROOT/run" TMPDIR="$E2E_ROOT/tmp"
: >"$E2E_ROOT/alsa.conf"
export ALSA_CONFIG_PATH="$E2E_ROOT/alsa.conf"
export PULSE_SERVER="unix:$E2E_ROOT/run/no-sound-server" ALSA_CARD=no-such-card
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export XDG_STATE_HOME="$E2E_ROOT/state"

# An instrumented build writes its reports here instead of onto the pane.
export ASAN_OPTIONS="log_path=$E2E_LOGS/sanitizer:detect_leaks=1"
export UBSAN_OPTIONS="log_path=$E2E_LOGS/sanitizer:print_stacktrace=1"

# The pane's commands run in /bin/sh whatever the user's login shell is (a
# service account's nologin would refuse them).
tmx() { SHELL=/bin/sh tmux -u -S "$E2E_SERVER" -f /dev/null "$@"; }

e2e_cleanup() {
    local server
    for server in $(seq 1 "$E2E_SERVERS"); do
        E2E_SERVER="$E2E_SOCKETS/$server" tmx kill-server 2>/dev/null || true
    done
    rm -rf "$E2E_ROOT"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    screen_text >&2 || true
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts `command` in a new session of the given size, in the work folder.
# The program starts only once its output is being recorded. After it ends
# the pane shows "[exit N]" and the terminal's icanon and echo modes.
# E2E_PREFIX is shell text run before the program (a trap, say).
start_program() {
    local width=${WIDTH:-80} height=${HEIGHT:-25}
    local go="$E2E_LOGS/go"
    # A server of its own: one just told to stop (kill-server) may still
    # hold its socket for a moment, and a new session there would die with
    # it ("server exited unexpectedly").
    E2E_SERVERS=$((E2E_SERVERS + 1))
    E2E_SERVER="$E2E_SOCKETS/$E2E_SERVERS"
    rm -f "$go"
    tmx new-session -d -s "$E2E_PANE" -x "$width" -y "$height" -c "$E2E_WORK" \
        "trap : INT; while [ ! -e '$go' ]; do sleep 0.01; done; ${E2E_PREFIX:-} env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 $*; echo \"[exit \$?]\"; printf 'modes: '; stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(echo|icanon)' | tr '\n' ' '; echo; sleep 30"
    tmx set-option -t "$E2E_PANE" remain-on-exit on >/dev/null
    tmx pipe-pane -t "$E2E_PANE" "cat >> '$E2E_LOGS/raw'"
    touch "$go"
}

screen_text() { tmx capture-pane -p -t "$E2E_PANE"; }

# The screen with its attributes as escape sequences.
screen_with_attributes() { tmx capture-pane -e -p -t "$E2E_PANE"; }

# Row r (1-based) of the pane.
screen_row() { screen_text | sed -n "${1}p"; }

# `length` characters of row `row` from column `column`, all 1-based.
text_at() {
    local line
    line=$(screen_row "$1")
    printf '%s' "${line:$(($2 - 1)):$3}"
}

# A value of the pane, such as cursor_flag or alternate_on.
pane_value() { tmx display-message -p -t "$E2E_PANE" "#{$1}"; }

# Waits until the command succeeds; `what` names the wait in the failure.
wait_until() {
    local what=$1 end
    shift
    end=$(($(now_ms) + E2E_PATIENCE * 1000))
    until "$@"; do
        [ "$(now_ms)" -lt "$end" ] || fail "$what: not within ${E2E_PATIENCE}s"
        sleep 0.02
    done
}

# Waits until the screen holds the text (a grep -E pattern).
wait_for() {
    local pattern=$1 limit=${2:-$E2E_PATIENCE} end
    end=$(($(now_ms) + limit * 1000))
    while [ "$(now_ms)" -lt "$end" ]; do
        if screen_text | grep -qE -- "$pattern"; then
            return 0
        fi
        sleep 0.02
    done
    fail "no '$pattern' on the screen within ${limit}s"
}

# Waits until the screen no longer holds the text.
wait_gone() {
    local pattern=$1 limit=${2:-$E2E_PATIENCE} end
    end=$(($(now_ms) + limit * 1000))
    while [ "$(now_ms)" -lt "$end" ]; do
        if ! screen_text | grep -qE -- "$pattern"; then
            return 0
        fi
        sleep 0.02
    done
    fail "'$pattern' still on the screen after ${limit}s"
}

keys() { tmx send-keys -t "$E2E_PANE" "$@"; }
# Types the text as it stands. tmux reads a ";" that ends an argument as
# the end of its command, so that one goes escaped.
literal() {
    local text=$1
    [[ $text == *";" ]] && text="${text%;}\\;"
    tmx send-keys -t "$E2E_PANE" -l -- "$text"
}

# The pid of the program `name` in the pane (a child of the pane's shell),
# once it has started.
program_pid() {
    local shell_pid pid end
    shell_pid=$(pane_value pane_pid)
    end=$(($(now_ms) + E2E_PATIENCE * 1000))
    while [ "$(now_ms)" -lt "$end" ]; do
        pid=$(pgrep -P "$shell_pid" -x "$1" | head -n 1 || true)
        [ -n "$pid" ] && echo "$pid" && return 0
        sleep 0.02
    done
    fail "no $1 process in the pane"
}

# Whether the process runs (a zombie no longer does).
process_running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "${state:0:1}" != Z ]
}

# Waits until the process has ended, `limit_ms` milliseconds at most.
wait_process_gone() {
    local pid=$1 limit_ms=$2 end
    end=$(($(now_ms) + limit_ms))
    while [ "$(now_ms)" -lt "$end" ]; do
        process_running "$pid" || return 0
        sleep 0.02
    done
    process_running "$pid" && fail "process $pid still runs ${limit_ms} ms later"
    return 0
}

# keyhaven's practice line, without the blanks that centre it on row 14.
practice_line() {
    local row
    row=$(screen_row 14)
    row=${row#"${row%%[! ]*}"}
    printf '%s' "$row"
}

# keyhaven is halted: the "F1" of its key help line (row 20) blinks.
keyhaven_halted() { screen_with_attributes | sed -n 20p | grep -qE $'\e\\[5m(\e\\[[0-9;]*m)*F1'; }

# Waits for the program's end and checks the status it ended with.
expect_exit() {
    wait_for "^\[exit [0-9]+\]"
    local status
    status=$(screen_text | sed -nE 's/^\[exit ([0-9]+)\].*/\1/p' | tail -n 1)
    [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

# After the program ended: echo and canonical mode are back, the cursor is
# shown, the normal screen is in use and the shell writes in plain colours.
expect_terminal_restored() {
    wait_for "^modes: "
    screen_text | grep -qE '^modes: icanon echo ?$' || fail "terminal modes not restored"
    [ "$(pane_value cursor_flag)" = 1 ] || fail "cursor left hidden"
    [ "$(pane_value alternate_on)" = 0 ] || fail "alternate screen left on"
    # Only resets to the default colours may stand before the shell's line.
    screen_with_attributes | grep -qE $'^(\e\\[(0|39|49)m)*\\[exit [0-9]+\\]$' ||
        fail "the shell's next line is not in plain colours"
}

# The raw output never held these bytes (a printf format).
expect_never_sent() {
    local bytes
    # shellcheck disable=SC2059
    bytes=$(printf "$1")
    if LC_ALL=C grep -qF -- "$bytes" "$E2E_LOGS/raw" 2>/dev/null; then
        fail "the terminal received the raw bytes $1"
    fi
}

# Ends a test: an instrumented build must have reported nothing.
e2e_done() {
    if compgen -G "$E2E_LOGS/sanitizer*" >/dev/null; then
        cat "$E2E_LOGS"/sanitizer* >&2
        fail "sanitizer report"
    fi
    echo "PASS: $1"
}
