#!/usr/bin/env bash
# keyhaven on a real terminal in a UTF-8 locale, with a practice file of
# its own written on Unix in UTF-8: a German and a French line are shown
# with their accented letters, typed as they stand, and the panel counts
# their keys with no error. A letter typed without its accent is one.
source "$(dirname "$0")/lib.sh"

german="Grüße aus Köln"
french="Ça fait déjà l'été"
printf '%s\n%s\n' "$german" "$french" >"$E2E_WORK/keyhaven.fil"

start_program "$BIN_DIR/keyhaven"
wait_for "Hit ◄─┘ to go on$"
keys Enter

wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
[ "$(practice_line)" = "$german" ] || fail "German line '$(practice_line)'"
literal "$german"
wait_for "^Keystrokes +${#german} "
wait_for "^ +${german}_$"
keys Enter
wait_for "^ +${french}$"
literal "$french"
keystrokes=$((${#german} + ${#french}))
wait_for "^Keystrokes +$keystrokes "
wait_for "^ +${french}_$"
keys Enter
wait_for "^ +${german}$"
[ "$(text_at 23 1 16)" = "Errors         0" ] || fail "errors after the lines typed right"
[ "$(text_at 22 72 6)" = "100.00" ] || fail "accuracy '$(text_at 22 72 6)'"

# A letter typed without its accent is an error: "Gru" for "Grü".
literal "Gru"
wait_for "^Keystrokes +$((keystrokes + 3)) "
[ "$(text_at 23 1 16)" = "Errors         1" ] || fail "u typed for ü is no error"

keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
expect_terminal_restored
e2e_done "keyhaven own text"
