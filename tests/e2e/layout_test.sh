#!/usr/bin/env bash
# Both programs on another keyboard layout, on a real terminal: quilldrift
# with --layout dvorak names Dvorak's keys on its menu and on level 2's
# finger guide page, and its drill line is typed with the characters the
# Dvorak keys type; a keyhaven session with --layout colemak is recorded
# with its layout, which the JSON report shows beside a session of the US
# layout. --layout help lists the layouts; the game refuses those its
# levels are not made for.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

cp "$BIN_DIR/SCORE.DTA" "$E2E_WORK/SCORE.DTA"

# --- the list and the refusal, without a terminal --------------------------------
"$BIN_DIR/quilldrift" --layout help </dev/null >"$E2E_LOGS/list" || fail "--layout help: status $?"
[ "$(wc -l <"$E2E_LOGS/list")" = 6 ] || fail "quilldrift lists $(cat "$E2E_LOGS/list")"
grep -qE '^  colemak-dh +Colemak-DH' "$E2E_LOGS/list" || fail "no colemak-dh in the game's list"
"$BIN_DIR/keyhaven" --layout help </dev/null | grep -qE '^  fr +French AZERTY$' ||
    fail "no fr in keyhaven's list"
status=0
"$BIN_DIR/quilldrift" --layout de </dev/null >/dev/null 2>"$E2E_LOGS/err" || status=$?
[ "$status" = 2 ] || fail "quilldrift --layout de: status $status"
grep -qx "quilldrift: the game has no levels for layout 'de' (see '--layout help')" \
    "$E2E_LOGS/err" || fail "quilldrift --layout de said: $(cat "$E2E_LOGS/err")"
echo "ok: the list of layouts and the game's refusal"

# --- quilldrift on Dvorak: level 2 as a Beginning player -----------------------
start_program "$BIN_DIR/quilldrift" --layout dvorak
wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS"
keys Space
wait_for "17  Quit"
[ "$(screen_row 10)" = "1       aoeu htns             9      xm" ] || fail "menu row 10: $(screen_row 10)"
[ "$(screen_row 11)" = "2       id                   10      j w" ] || fail "menu row 11: $(screen_row 11)"
start_level 2 LEARNER B
wait_for "^  Always type i with your u-finger and d with your h-finger\.$"
[ "$(screen_row 5)" = "\`aoeu'  and the fingers of your right hand on the letters \`htns'." ] ||
    fail "placement row: $(screen_row 5)"
drill="uuu uiu iii uiu iii uuu iii uiu iii uiu uuu iii"
wait_for "^$drill$"
# The US key's character is a wrong key here: f is the u of Dvorak.
literal "f"
wait_for "Please press the correct key .u'\.$"
literal "$drill"
wait_for "Now try another exercise\.  Please type the following:"
wait_for "^hhh hdh ddd "
keys Escape
wait_for "17  Quit"
literal "17 "
expect_exit 0
echo "ok: Dvorak's level 2, its finger guide page and a drill line typed in Dvorak"

# --- keyhaven on Colemak: the record notes the layout --------------------------
# keyhaven from its title to its end, with `line` typed on the first line.
practise_and_close() {
    wait_for "Hit ◄─┘ to go on"
    keys Enter
    wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
    literal "$1"
    keys Enter
    wait_for "Accuracy +100\.00 %$"
    keys Escape
    wait_for "Thank you for using KEYHAVEN\."
    keys Enter
    expect_exit 0
}
printf 'arst neio\r\n' >"$E2E_WORK/keyhaven.fil"
start_program "$BIN_DIR/keyhaven" --layout colemak
practise_and_close "arst neio"
start_program "$BIN_DIR/keyhaven"
practise_and_close "arst neio"
"$BIN_DIR/keyhaven" --progress --json </dev/null >"$E2E_LOGS/report.json" ||
    fail "keyhaven --progress --json: status $?"
layouts=$(grep -oE '"layout": "[a-z-]+", "short"' "$E2E_LOGS/report.json" | head -n 2 | tr '\n' ' ')
[ "$layouts" = '"layout": "colemak", "short" "layout": "us", "short" ' ] ||
    fail "the sessions' layouts in the JSON: $layouts"
echo "ok: keyhaven's session on Colemak recorded with its layout"

e2e_done "layouts"
