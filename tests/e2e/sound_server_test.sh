#!/usr/bin/env bash
# quilldrift's speaker through a real sound server: a PulseAudio server of
# the test's own (no configuration, one null sink, a private runtime folder)
# plays the title while parec records the sink's monitor, and the recording
# must hold the title tune's notes at the PC timer's pitches, then the
# subtitle tune's, then the beep of a refused menu choice. Started again
# with the server gone, the program rings the terminal bell for that beep.
# The programs reach the server as a desktop program does: ALSA's default
# device goes to the running PulseAudio server through ALSA's plugin.
source "$(dirname "$0")/lib.sh"

TONE_RUNS=${TONE_RUNS:?TONE_RUNS names the tone_runs tool}
for tool in pulseaudio parec; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

sound_root="$E2E_ROOT/sound"
mkdir -p "$sound_root/home" "$sound_root/run"
chmod 700 "$sound_root/run"
socket="$sound_root/run/native"
# A private home and runtime folder: no server or cookie of the user's is
# found, and none is left behind.
export HOME="$sound_root/home" XDG_RUNTIME_DIR="$sound_root/run" PULSE_SERVER="unix:$socket"
# ALSA's own configuration, whose default device reaches the server through
# the plugin; never a sound card of the machine's, with or without the
# server.
unset ALSA_CONFIG_PATH
export ALSA_CARD=no-such-card

server_pid=""
recorder_pid=""
stop_sound() {
    for pid in $recorder_pid $server_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    recorder_pid=""
    server_pid=""
}
trap 'stop_sound; e2e_cleanup' EXIT

start_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
        --realtime=no --high-priority=no --log-target=stderr \
        -L "module-null-sink sink_name=tutor rate=48000 channels=1" \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
        2>"$E2E_LOGS/pulseaudio" &
    server_pid=$!
    local end=$(($(now_ms) + 10000))
    until pactl info >/dev/null 2>&1; do
        [ "$(now_ms)" -lt "$end" ] || fail "the sound server did not start: $(cat "$E2E_LOGS/pulseaudio")"
        sleep 0.05
    done
}

# The PC timer's pitch for a frequency: its clock over a whole divisor.
timer_pitch() { awk -v f="$1" 'BEGIN { d = int(1193182 / f + 0.5); printf "%.1f", 1193182 / d }'; }

# The frequencies of the runs of sound recorded so far, one a line.
recorded_pitches() { "$TONE_RUNS" "$E2E_LOGS/recording" | cut -d' ' -f1; }

# Whether the pitches are the expected ones, each within 1 %.
pitches_match() {
    local expected=$1 recorded=$2
    [ "$(wc -l <<<"$expected")" = "$(wc -l <<<"$recorded")" ] || return 1
    paste -d' ' <(echo "$expected") <(echo "$recorded") |
        awk '{ if ($2 < $1 * 0.99 || $2 > $1 * 1.01) bad = 1 } END { exit bad }'
}

# quilldrift from its title to the main menu, where "99" is refused with a
# beep; choice 17 then ends it.
play_title_and_refused_choice() {
    start_program "$BIN_DIR/quilldrift"
    wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS" 30
    keys Space
    wait_for "Enter the number of your choice" 10
    literal 99
    keys Space
    wait_for "YOU MUST ENTER A NUMBER FROM 1 TO 17" 10
}

# --- With the server ------------------------------------------------------
start_server
parec --format=s16le --rate=48000 --channels=1 --raw --latency-msec=20 -d tutor.monitor \
    >"$E2E_LOGS/recording" 2>"$E2E_LOGS/parec" &
recorder_pid=$!
# The title tune starts with the program: the recorder must be listening first.
end=$(($(now_ms) + 10000))
until [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; do
    [ "$(now_ms)" -lt "$end" ] || fail "parec did not start recording: $(cat "$E2E_LOGS/parec")"
    sleep 0.05
done

play_title_and_refused_choice
expected=""
for note in 1760 1976 1047 1976 1047 1760 1397 1568 1319 1568 1397 1319 1760 1976 1047 \
    1397 1568 1568 1397 800; do
    expected+="$(timer_pitch "$note")"$'\n'
done
expected=${expected%$'\n'}
# The two tunes take 9.5 s, the beep 0.22 s after them.
end=$(($(now_ms) + 30000))
until pitches_match "$expected" "$(recorded_pitches)"; do
    if [ "$(now_ms)" -ge "$end" ]; then
        echo "expected:" "$expected" >&2
        echo "recorded:" "$("$TONE_RUNS" "$E2E_LOGS/recording")" >&2
        fail "the recording does not hold the title tunes and the beep"
    fi
    sleep 0.2
done
[ "$(pane_value window_bell_flag)" = 0 ] || fail "the bell rang although the beep was heard"
literal 17
keys Space
expect_exit 0
tmx kill-server
stop_sound

# --- Without it -----------------------------------------------------------
play_title_and_refused_choice
end=$(($(now_ms) + 10000))
until [ "$(pane_value window_bell_flag)" = 1 ]; do
    [ "$(now_ms)" -lt "$end" ] || fail "no bell for the beep with no sound server"
    sleep 0.05
done
literal 17
keys Space
expect_exit 0

e2e_done "quilldrift's title tunes and beep through a sound server, the bell without one"
