#!/usr/bin/env bash
# The record of progress on a real terminal, in a database of the test's
# own: one letter race of quilldrift with a wrong key (its results shown
# again from the word practice page), practice lines of keyhaven (ended on
# the closing screen; ended by SIGTERM; typed with --no-history), and what `--progress` of each program then shows: the
# races and sessions, the keys missed and the confusions. A damaged
# database, or a FIFO in its place, leaves the practice as it was, is left
# as it was, and costs one line on standard error after the end; the report
# of a FIFO says so at once. --adapt without a record says so after the end,
# and with one practises its focus key.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

cp "$BIN_DIR/SCORE.DTA" "$E2E_WORK/SCORE.DTA"
printf 'asdf jkl;\r\n' >"$E2E_WORK/keyhaven.fil"
database="$XDG_STATE_HOME/typing-tutors/progress.db"

# The report of `program` as a pipe gets it: plain text.
report() { "$BIN_DIR/$1" --progress "${@:2}" </dev/null; }

expect_report_line() {
    local program=$1 pattern=$2
    report "$program" >"$E2E_LOGS/report" || fail "$program --progress ended with status $?"
    grep -qE -- "$pattern" "$E2E_LOGS/report" || {
        cat "$E2E_LOGS/report" >&2
        fail "no '$pattern' in the report of $program"
    }
}

# keyhaven from its title to its end: `line` typed on the first practice
# line and Enter, the panel's accuracy then `accuracy`; ESC, and Enter on
# the closing screen.
practise_line_and_close() {
    local line=$1 accuracy=$2
    wait_for "Hit ◄─┘ to go on"
    keys Enter
    wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
    literal "$line"
    keys Enter
    wait_for "Accuracy +$accuracy %$"
    keys Escape
    wait_for "Thank you for using KEYHAVEN\."
    keys Enter
    expect_exit 0
}

# --- quilldrift: one letter race ----------------------------------------------
report quilldrift | grep -qx "No progress recorded yet for quilldrift." || fail "a record before the first race"
start_program "$BIN_DIR/quilldrift 2>$E2E_LOGS/quilldrift-errors"
wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS"
keys Space
wait_for "17  Quit"
start_level 1 LEARNER B
# F1 through the four exercises to the letter section's introduction.
for drill in "aaa sss ddd fff" "asa sds dfd" "asd sdf dfj" "adj sfk djl"; do
    wait_for "$drill"
    keys F1
done
wait_for "Press .f' to begin\.$"
keys f
wait_for "seconds remain\."

# A Beginning letter falls for about four seconds: "x" (no letter of level
# 1), then the letter itself.
target=""
until [[ -n "$target" && "asdfjkl;" == *"$target"* ]]; do
    row=$(screen_row 20)
    target=${row:35:1}
    target=${target// /}
done
literal "x"
literal "$target"
wait_for "^    Your score is 2 "
keys F1
wait_for "^You made 1 error\(s\) LEARNER\.$"
wait_for "If you would like to practice these letters"
keys Enter
wait_for "words will appear"
keys F2  # the letter results once more
wait_for "If you would like to practice these letters"
keys Escape
wait_for "17  Quit"
literal "17 "
expect_exit 0
[ ! -s "$E2E_LOGS/quilldrift-errors" ] || fail "quilldrift said: $(cat "$E2E_LOGS/quilldrift-errors")"
[ "$(stat -c %a "$database")" = 600 ] || fail "database mode $(stat -c %a "$database")"
[ "$(stat -c %a "$(dirname "$database")")" = 700 ] || fail "database folder mode"

expect_report_line quilldrift "^quilldrift progress: 1 race since [0-9]{4}-[0-9]{2}-[0-9]{2}$"
# Two keys: a race left in its first seconds, marked as short.
expect_report_line quilldrift "^[0-9-]+ [0-9:]+ \* L1  score 2 "
expect_report_line quilldrift "^  typed \`x\` for \`$target\`: 1 time$"
# Too few keys for the worst keys; the JSON still has the key's figures
# (each letter of level 1 is typed by the finger of its name).
report quilldrift --json | grep -qF "}, \"finger\": \"$target-finger\", \"typed\": 2, \"wrong\": 1, \"error_rate\": 50.00}" ||
    fail "no 1 wrong of 2 for $target in the JSON"
expect_report_line quilldrift "^ +1 +2 +- +-$"
expect_report_line quilldrift "^Highest level reached: 1$"
report quilldrift --json | grep -q '"program": "quilldrift"' || fail "no JSON report"
echo "ok: quilldrift's letter race recorded once"

# --- the report's colours: as the terminal's type has them, or as asked -------
report quilldrift | grep -q $'\e' && fail "colour codes in a pipe"
report quilldrift --color=always | grep -q $'^\e\\[1mquilldrift progress' ||
    fail "no colour in a pipe with --color=always"
rm -f "$E2E_LOGS/raw"
start_program "$BIN_DIR/quilldrift" --progress
expect_exit 0
LC_ALL=C grep -q $'\e\\[1mquilldrift progress' "$E2E_LOGS/raw" || fail "no colour on a terminal with colours"
rm -f "$E2E_LOGS/raw"
start_program env TERM=vt100 "$BIN_DIR/quilldrift" --progress
expect_exit 0
wait_for "^Highest level reached: 1$"
expect_never_sent '\033[1m'
echo "ok: the report's colour follows the terminal and --color"

# --- keyhaven: a session ended on the closing screen ---------------------------
start_program "$BIN_DIR/keyhaven 2>$E2E_LOGS/keyhaven-errors"
practise_line_and_close "asdx jkl;" "88\.89"
[ ! -s "$E2E_LOGS/keyhaven-errors" ] || fail "keyhaven said: $(cat "$E2E_LOGS/keyhaven-errors")"
expect_report_line keyhaven "^keyhaven progress: 1 session since "
expect_report_line keyhaven "^[0-9-]+ [0-9:]+ .* 88\.89%$"
expect_report_line keyhaven "^  typed \`x\` for \`f\`: 1 time$"
expect_report_line quilldrift "^quilldrift progress: 1 race since "
echo "ok: keyhaven's session recorded once"

# --- keyhaven ended by a signal: the lines finished until then -----------------
start_program "$BIN_DIR/keyhaven"
wait_for "Hit ◄─┘ to go on"
keys Enter
wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
literal "asdf jkl;"
wait_for "^Keystrokes     9 "
keys Enter
wait_for "Accuracy     100\.00 %$"
literal "as"  # an unfinished line
wait_for "^Keystrokes    11 "
kill -TERM "$(program_pid keyhaven)"
expect_exit 143
expect_terminal_restored
expect_report_line keyhaven "^keyhaven progress: 2 sessions since "
report keyhaven --json | grep -q '"keystrokes": 9, "errors": 0' || fail "the signal's session is not that of the last Enter"
echo "ok: keyhaven ended by SIGTERM recorded the finished line"

# --- --no-history ------------------------------------------------------------
start_program "$BIN_DIR/keyhaven" --no-history
practise_line_and_close "asdf" "100\.00"
expect_report_line keyhaven "^keyhaven progress: 2 sessions since "
echo "ok: --no-history recorded nothing"

# --- a damaged database --------------------------------------------------------
damaged="$E2E_ROOT/damaged"
mkdir -p "$damaged/typing-tutors"
printf 'these bytes are no database\n%.0s' {1..200} >"$damaged/typing-tutors/progress.db"
cp "$damaged/typing-tutors/progress.db" "$E2E_LOGS/damaged-before"
start_program "XDG_STATE_HOME=$damaged $BIN_DIR/keyhaven 2>$E2E_LOGS/damaged-errors"
practise_line_and_close "asdf jkl;" "100\.00"
expect_terminal_restored
[ "$(wc -l <"$E2E_LOGS/damaged-errors")" = 1 ] || fail "standard error: $(cat "$E2E_LOGS/damaged-errors")"
grep -qE "^keyhaven: progress was not saved: .+" "$E2E_LOGS/damaged-errors" ||
    fail "standard error: $(cat "$E2E_LOGS/damaged-errors")"
cmp -s "$damaged/typing-tutors/progress.db" "$E2E_LOGS/damaged-before" || fail "the damaged database was changed"
echo "ok: a damaged database costs one line after the end"

# --- a FIFO in the place of the database ---------------------------------------
fifo_state="$E2E_ROOT/fifo"
mkdir -p "$fifo_state/typing-tutors"
mkfifo "$fifo_state/typing-tutors/progress.db"
start_program "XDG_STATE_HOME=$fifo_state $BIN_DIR/keyhaven 2>$E2E_LOGS/fifo-errors"
practise_line_and_close "asdf jkl;" "100\.00"
expect_terminal_restored
grep -qx "keyhaven: progress was not saved: $fifo_state/typing-tutors/progress.db is not a regular file but a FIFO; .*" \
    "$E2E_LOGS/fifo-errors" || fail "standard error: $(cat "$E2E_LOGS/fifo-errors")"
status=0
XDG_STATE_HOME=$fifo_state timeout "$E2E_PATIENCE" "$BIN_DIR/keyhaven" --progress </dev/null \
    >"$E2E_LOGS/fifo-report" 2>"$E2E_LOGS/fifo-report-errors" || status=$?
[ "$status" = 1 ] || fail "keyhaven --progress of a FIFO ended with status $status"
grep -q "^keyhaven: the progress report cannot be shown: .* is not a regular file but a FIFO" \
    "$E2E_LOGS/fifo-report-errors" || fail "report: $(cat "$E2E_LOGS/fifo-report-errors")"
[ -p "$fifo_state/typing-tutors/progress.db" ] || fail "the FIFO was replaced"
echo "ok: a FIFO database costs one line and never keeps the program waiting"

# --- --adapt: practice made from the record -------------------------------------
adapt_state="$E2E_ROOT/adapt"
start_program "XDG_STATE_HOME=$adapt_state $BIN_DIR/quilldrift --adapt 2>$E2E_LOGS/adapt-errors"
wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS"
keys Space
wait_for "17  Quit"
literal "17 "
expect_exit 0
grep -qx "quilldrift: --adapt: there is no record of progress of the last 30 days yet, so the practice was as without it" \
    "$E2E_LOGS/adapt-errors" || fail "standard error: $(cat "$E2E_LOGS/adapt-errors")"
[ ! -e "$adapt_state" ] || fail "--adapt made a database where there was none"

# A session in which f is mistyped on twenty lines makes f the focus key.
start_program "XDG_STATE_HOME=$adapt_state $BIN_DIR/keyhaven"
wait_for "Hit ◄─┘ to go on"
keys Enter
wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
for typed in $(seq 9 9 180); do
    literal "asdx jkl;"
    wait_for "^Keystrokes +$typed "
    keys Enter
done
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0

start_program "XDG_STATE_HOME=$adapt_state $BIN_DIR/keyhaven --adapt --no-history 2>$E2E_LOGS/adapt-errors"
wait_for "Hit ◄─┘ to go on"
keys Enter
wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
line=$(practice_line)
# The one line of the file holds too few f: the line is made of words with f.
[ "$line" != "asdf jkl;" ] && [ "${#line}" -le 79 ] || fail "the line shown: '$line'"
for word in $line; do
    [[ "$word" == *f* ]] || fail "a word without the focus key in '$line'"
done
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
[ ! -s "$E2E_LOGS/adapt-errors" ] || fail "keyhaven said: $(cat "$E2E_LOGS/adapt-errors")"
echo "ok: --adapt says when the record gives no focus key, and practises the one it gives"

e2e_done "progress"
