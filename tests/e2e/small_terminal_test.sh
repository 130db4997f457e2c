#!/usr/bin/env bash
# Windows smaller than 80x25: at the start and when shrunk while the program
# runs, both programs show the size message and wait; when the window grows
# back the screen is drawn again as it was, and the program goes on.
source "$(dirname "$0")/lib.sh"

cp "$BIN_DIR/SCORE.DTA" "$E2E_WORK/SCORE.DTA"
printf 'asdf jkl;\r\n' >"$E2E_WORK/keyhaven.fil"

size_message="Please make this window at least 80 columns wide and 25 rows high"

resize() { tmx resize-window -t "$E2E_PANE" -x "$1" -y "$2"; }

# The message fits in the window, wrapped at its edge (so it is compared
# without its blanks).
expect_size_message() {
    local width=$1 height=$2 expected
    wait_for "\(it is ${width}x${height}|${width}x${height} now"
    expected=$(tr -d ' ' <<<"$size_message(itis${width}x${height}now).")
    screen_text | tr -d ' \n' | grep -qF "$expected" || fail "no size message at ${width}x${height}"
}

# At 80x24 and at 40 columns the message breaks at blanks, no word cut.
expect_size_message_rows() {
    local width=$1 height=$2
    shift 2
    expect_size_message "$width" "$height"
    [ "$(screen_text | head -n $#)" = "$(printf '%s\n' "$@")" ] ||
        fail "the size message at ${width}x${height} is not broken at blanks"
}

# The screen without the row of the live clock (keyhaven's row 22).
steady_screen() { screen_text | sed '22d'; }

# Shrinks the window to each size in turn and back to 80x25; the screen must
# come back as it was.
shrink_and_grow() {
    local before size
    before=$(steady_screen)
    for size in 79x25 80x24 40x10 5x2; do
        resize "${size%x*}" "${size#*x}"
        case $size in
        80x24)
            expect_size_message_rows 80 24 \
                "Please make this window at least 80 columns wide and 25 rows high (it is 80x24" "now)."
            ;;
        40x10)
            expect_size_message_rows 40 10 "Please make this window at least 80" \
                "columns wide and 25 rows high (it is" "40x10 now)."
            ;;
        # Five columns hold only the start of the message.
        5x2) wait_for "^Pleas$" ;;
        *) expect_size_message "${size%x*}" "${size#*x}" ;;
        esac
        resize 80 25
        wait_for "$(head -n 1 <<<"$before" | sed 's/[][\.*^$()+?{}|]/\\&/g')"
        [ "$(steady_screen)" = "$before" ] || fail "the screen is not restored after $size"
    done
}

# quilldrift started in a small window waits with the message, then plays
# its title when the window grows.
WIDTH=60 HEIGHT=20 start_program "$BIN_DIR/quilldrift"
expect_size_message 60 20
sleep 0.5
screen_text | grep -q "Q U I L L" && fail "the title was drawn in a small window"
resize 80 25
wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS"
keys Space
wait_for "17  Quit"
shrink_and_grow
# Shrunk during the letter race: the race waits unseen while its clock runs
# on, and comes back when the window grows.
literal "1 "
wait_for "Type in your \(first or last\) name"
literal "SMALL "
wait_for "\(B/I/A\)\?"
keys A
wait_for "Press .f' to begin\.$"
keys f
wait_for "seconds remain\."
resize 80 20
expect_size_message 80 20
sleep 1
resize 80 25
wait_for "seconds remain\.|You scored"
wait_for "^ +====== . ======$|You scored"
keys Escape
wait_for "17  Quit"
literal "17 "
expect_exit 0
expect_terminal_restored
echo "ok: quilldrift"

# keyhaven shrunk during practice; keys typed while it is small count once
# it can be seen again.
tmx kill-server
WIDTH=70 HEIGHT=30 start_program "$BIN_DIR/keyhaven"
expect_size_message 70 30
resize 80 25
wait_for "Hit ◄─┘ to go on  +Hit F1"
keys Enter
wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
literal "as"
wait_for "^Keystrokes     2 "
shrink_and_grow
resize 50 25
expect_size_message 50 25
literal "d"
resize 80 25
wait_for "^Keystrokes     3 "
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
expect_terminal_restored
echo "ok: keyhaven"

e2e_done "small terminals"
