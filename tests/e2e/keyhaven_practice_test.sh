#!/usr/bin/env bash
# keyhaven on a real terminal: the title screen and go-on prompt, two
# practice lines read off row 14 and typed (one right, one with errors),
# the panel's totals and accuracy, the F1 halt blinking on row 20 and the
# restart, ESC to the closing screen, Enter to the end, and the final
# statistics still on the terminal afterwards with its modes restored.
source "$(dirname "$0")/lib.sh"

printf 'asdf jkl;\r\nthe fox ran far\r\n' >"$E2E_WORK/keyhaven.fil"

start_program "$BIN_DIR/keyhaven"
wait_for "^KEYHAVEN -{28} Program to help you practice touch-typing$"
wait_for "Hit ◄─┘ to go on  +Hit F1 to Halt/Restart  +Hit ESC to stop"
wait_for "^Keystrokes     0 .* Accuracy     100\.00 %$"
[ "$(text_at 13 33 16)" = "Hit ◄─┘ to go on" ] || fail "no go-on prompt on row 13"
keys Enter

wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
first=$(practice_line)
[ "$first" = "asdf jkl;" ] || fail "first practice line '$first'"
literal "$first"
wait_for "^Keystrokes     ${#first} "
keys Enter
wait_for "^ +the fox ran far$"
second=$(practice_line)
# The second line with two wrong keys: "thx fox rxn far".
typed=${second/the/thx}
typed=${typed/ran/rxn}
literal "$typed"
keystrokes=$((${#first} + ${#typed}))
wait_for "^Keystrokes +$keystrokes "
keys Enter
wait_for "^ +asdf jkl;$"

# (keystrokes - errors) x 100 / keystrokes, with two decimals.
accuracy=$(awk -v k="$keystrokes" 'BEGIN { printf "%6.2f", (k - 2) * 100 / k }')
[ "$(text_at 22 1 16)" = "$(printf 'Keystrokes %5d' "$keystrokes")" ] || fail "keystroke total"
[ "$(text_at 23 1 16)" = "Errors         2" ] || fail "error total"
[ "$(text_at 22 72 6)" = "$accuracy" ] || fail "accuracy '$(text_at 22 72 6)', expected '$accuracy'"

# F1 halts: the "F1" on row 20 blinks; keys are dropped until F1 again.
# The keys reach the program in order, so once F1 has stopped blinking the
# "a" and the Enter typed before the second F1 were read during the halt.
# (ESC in a halt is left to the key reader's unit tests.)
keyhaven_running() { ! keyhaven_halted; }
keys F1
wait_until "F1 blinking during the halt" keyhaven_halted
literal "a"
keys Enter
keys F1
wait_until "F1 steady after the restart" keyhaven_running
[ "$(text_at 22 1 16)" = "$(printf 'Keystrokes %5d' "$keystrokes")" ] || fail "a key counted while halted"
screen_text | grep -qE "^ +asdf jkl;$" || fail "Enter ended the line during the halt"
literal "a"
wait_for "^Keystrokes +$((keystrokes + 1)) "

keys Escape
wait_for "Thank you for using KEYHAVEN\."
wait_for "just hit ◄─┘\)"
keys Enter
expect_exit 0
expect_terminal_restored
# The last statistics stay on the terminal, in its scroll-back at least.
tmx capture-pane -p -S -50 -t "$E2E_PANE" | grep -qE "^Keystrokes +$((keystrokes + 1)) .*Accuracy +$accuracy %$" ||
    fail "the final statistics are gone"
tmx capture-pane -p -S -50 -t "$E2E_PANE" | grep -qE "^Errors +2 " || fail "the final error total is gone"
e2e_done "keyhaven practice"
