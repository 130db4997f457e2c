#!/usr/bin/env bash
# Signals and a terminal that goes away, on a real terminal. SIGINT (Ctrl-C
# and kill), SIGTERM and SIGHUP at a few screens of both programs end them
# by that signal with the terminal restored: echo and canonical mode back,
# the cursor shown, the normal screen and plain colours. A hang-up (the pane
# killed, so the pseudo-terminal closes) ends the program by itself, also
# when it ignores SIGHUP, and a wait for a key does not spin.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

cp "$BIN_DIR/SCORE.DTA" "$E2E_WORK/SCORE.DTA"
printf 'asdf jkl;\r\n' >"$E2E_WORK/keyhaven.fil"

# One run: start the program, bring it to a screen, stop it by `how`.
# The shell reports a death by signal n as status 128 + n.
stop_at() {
    local program=$1 screen=$2 how=$3 status=$4 pid
    tmx kill-server 2>/dev/null || true
    start_program "$BIN_DIR/$program"
    "$screen"
    pid=$(program_pid "$program")
    case $how in
        ctrl-c) keys C-c ;;
        *) kill "-$how" "$pid" ;;
    esac
    expect_exit "$status"
    expect_terminal_restored
    process_running "$pid" && fail "$program still runs after $how"
    echo "ok: $program at $screen, $how"
}

quilldrift_title() { wait_for "Q U I L L D R I F T"; }
quilldrift_menu() {
    wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS"
    keys Space
    wait_for "17  Quit"
}
quilldrift_race() {
    quilldrift_menu
    start_level 1 RUNNER A
    wait_for "Press .f' to begin\.$"
    keys f
    wait_for "seconds remain\."
}
keyhaven_prompt() { wait_for "Hit ◄─┘ to go on  +Hit F1"; }
keyhaven_practice() {
    keyhaven_prompt
    keys Enter
    wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
    literal "asd"
    wait_for "^Keystrokes     3 "
}
keyhaven_halt() {
    keyhaven_practice
    keys F1
    wait_until "F1 blinking during the halt" keyhaven_halted
}

stop_at quilldrift quilldrift_title ctrl-c 130
stop_at quilldrift quilldrift_menu TERM 143
stop_at quilldrift quilldrift_race HUP 129
stop_at quilldrift quilldrift_race INT 130
stop_at keyhaven keyhaven_prompt ctrl-c 130
stop_at keyhaven keyhaven_practice TERM 143
stop_at keyhaven keyhaven_halt HUP 129

# Waiting for a key sleeps in the operating system: a few seconds at the
# menu or the go-on prompt cost well under a tenth of the processor.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
expect_idle() {
    local pid=$1 before after
    before=$(cpu_ticks "$pid")
    sleep 2
    after=$(cpu_ticks "$pid")
    [ $((after - before)) -lt 20 ] || fail "$((after - before)) ticks of processor in 2 s of waiting"
}

# A hang-up: the pane goes, its pseudo-terminal closes, and the program
# must end (at once on a quiet machine; the deadline allows for a busy one).
# With SIGHUP ignored (as under nohup) the closed terminal alone has to end
# it.
hang_up_at() {
    local program=$1 screen=$2 pid
    tmx kill-server 2>/dev/null || true
    start_program "$BIN_DIR/$program"
    "$screen"
    pid=$(program_pid "$program")
    expect_idle "$pid"
    tmx kill-server
    wait_process_gone "$pid" $((E2E_PATIENCE * 1000))
    echo "ok: $program at $screen, hang-up${E2E_PREFIX:+ with SIGHUP ignored}"
}

hang_up_at quilldrift quilldrift_menu
hang_up_at keyhaven keyhaven_prompt
E2E_PREFIX="trap '' HUP;"
hang_up_at quilldrift quilldrift_race
hang_up_at keyhaven keyhaven_halt
E2E_PREFIX=

# Input that is not a terminal: both programs refuse at once.
for program in quilldrift keyhaven; do
    status=0
    message=$(cd "$E2E_WORK" && timeout 5 "$BIN_DIR/$program" </dev/null 2>&1 >/dev/null) || status=$?
    [ "$status" -ne 0 ] || fail "$program ran without a terminal"
    [ "$status" -ne 124 ] || fail "$program waited without a terminal"
    grep -q "runs full-screen: start it in a terminal" <<<"$message" || fail "$program said: $message"
done
echo "ok: input that is not a terminal"

e2e_done "signals and hang-ups"
