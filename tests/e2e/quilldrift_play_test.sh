#!/usr/bin/env bash
# quilldrift on a real terminal: title, start prompt, the four instructions
# pages, the menu, and level 1 played through both races by an Advanced
# player who reads each letter and word off the screen; then the replay
# question, the top-ten table and SCORE.DTA holding the result, and choice
# 17 ending the program with the terminal restored. One name in SCORE.DTA
# carries terminal escape sequences: they are drawn as glyphs and never
# reach the terminal raw.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

# Rank 1 of the delivered table gets a name with an escape sequence in it.
cp "$BIN_DIR/SCORE.DTA" "$E2E_WORK/SCORE.DTA"
{
    printf '"ZQ\033[31mZQZ\033]2;OWNED\007",1,0,0\r\n'
    tail -n +2 "$BIN_DIR/SCORE.DTA"
} >"$E2E_WORK/SCORE.DTA"

start_program "$BIN_DIR/quilldrift"
wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS" 20
read_instructions
start_level 1 TESTER A

# The letter race: the target letter stands at row 20, column 36.
play_letter_race() {
    local sent="" hits=0 end row target
    end=$(($(now_ms) + 45000))
    while [ "$(now_ms)" -lt "$end" ]; do
        screen=$(screen_text)
        if grep -q "You scored" <<<"$screen"; then
            letter_hits=$hits
            return 0
        fi
        row=$(sed -n 20p <<<"$screen")
        target=${row:35:1}
        # Level 1 drops only "asdfjkl;"; the hit arrow passes the slot too.
        if [ -n "$target" ] && [[ "asdfjkl;" == *"$target"* ]] && [ "$target" != "$sent" ]; then
            literal "$target"
            sent=$target
            hits=$((hits + 1))
        fi
        sleep 0.01
    done
    fail "the letter race did not end"
}

# The word race: the word stands at row 20 from column 39; what is typed is
# echoed on row 21 from column 39, which is blank again when the next word
# comes.
play_word_race() {
    local end row word echo typed=0
    words=0
    end=$(($(now_ms) + 45000))
    while [ "$(now_ms)" -lt "$end" ]; do
        screen=$(screen_text)
        if grep -q "You scored" <<<"$screen"; then
            typed_characters=$typed
            return 0
        fi
        row=$(sed -n 20p <<<"$screen")
        word=${row:38:8}
        word=${word%% *}
        echo=$(sed -n 21p <<<"$screen")
        echo=${echo:38:18}
        echo=${echo// /}
        if [ -n "$word" ] && [ -z "$echo" ]; then
            literal "$word "
            words=$((words + 1))
            last_word_characters=$((${#word} + 1))
            typed=$((typed + last_word_characters))
            wait_echo
        fi
        sleep 0.01
    done
    fail "the word race did not end"
}

# Until the keys just sent show on the echo row (or the race is over).
wait_echo() {
    local end echo
    end=$(($(now_ms) + 3000))
    while [ "$(now_ms)" -lt "$end" ]; do
        echo=$(screen_row 21)
        echo=${echo:38:18}
        [ -n "${echo// /}" ] && return 0
        screen_text | grep -q "You scored" && return 0
        sleep 0.01
    done
}

wait_for "Press .f' to begin\.$"
keys f
wait_for "LEVEL  1   LETTERS" 5
play_letter_race
# Every letter sent was the one on screen. On a loaded machine a letter can
# land while its key is on the way, and that key then counts as an error
# on the next letter: the score is then read off the page, within what was
# sent, and the practice pause follows instead of the congratulations. The
# next item comes at once after a hit, so the last key sent may also reach
# the game only after its race has ended, and count for nothing.
scored() { screen_text | sed -nE "s/^ *You scored ([0-9]+) and the maximum .*/\1/p" | head -n 1; }
wait_for "^You scored [0-9]+ and the maximum you have obtained on this level is [0-9]+ \.$"
letter_score=$(scored)
if screen_text | grep -q "You made"; then
    [ "$letter_score" -le $((letter_hits * 2)) ] || fail "letter score $letter_score"
else
    [ "$letter_score" -eq $((letter_hits * 2)) ] || [ "$letter_score" -eq $((letter_hits * 2 - 2)) ] ||
        fail "letter score $letter_score, $letter_hits hits"
    wait_for "Congratulations, you made no errors, TESTER\."
fi
[ "$letter_score" -gt 0 ] || fail "no letter was typed in time"
after_results

wait_for "Press .f' to begin or .i' for additional instructions\."
keys f
wait_for "LEVEL  1   WORDS" 5
play_word_race
[ "$words" -gt 0 ] || fail "no word was typed"
wait_for "^  You scored [0-9]+ and the maximum you have obtained on this level is [0-9]+ \.$"
score=$(scored)
wait_for "^  You typed at [0-9]+  words per minute\.$"
wpm=$(screen_text | sed -nE 's/^  You typed at ([0-9]+)  words per minute\.$/\1/p')
if screen_text | grep -q "You made"; then
    [ "$score" -gt "$letter_score" ] && [ "$score" -le $((letter_score + words * 10)) ] ||
        fail "word score $score"
else
    # Words per minute: the characters of the words and their spaces x 0.444.
    if [ "$score" -eq $((letter_score + words * 10 - 10)) ]; then
        typed_characters=$((typed_characters - last_word_characters))
    else
        [ "$score" -eq $((letter_score + words * 10)) ] || fail "score $score, $words words"
    fi
    [ "$wpm" -eq "$(awk -v c="$typed_characters" 'BEGIN { printf "%d", c * 0.444 + 0.5 }')" ] ||
        fail "$wpm words per minute for $typed_characters characters"
fi
after_results

wait_for "Would you like to play again \(Y/N\)\?"
keys N
wait_for "THE TOP TEN SCORES"
# Rank 1 marked, with the digits one column right of each tab column.
marked=$(printf '     ******** %-15s%-8s%-11s%s  **********' TESTER " 1" " $score" " $wpm")
[ "$(screen_row 11)" = "$marked" ] || fail "rank 1 reads '$(screen_row 11)'"
# The name with escapes moved to rank 2, drawn with the glyphs of its
# control bytes (ESC is an arrow, BEL a dot), on a screen not cleared.
[ "$(text_at 12 15 21)" = "ZQ←[31mZQZ←]2;OWNED•" ] || fail "rank 2 reads '$(screen_row 12)'"
screen_text | grep -q "THE TOP TEN SCORES" || fail "the table was cleared"
wait_for "PRESS THE SPACE BAR TO CONTINUE"
expect_never_sent '\033[31mZQZ'
expect_never_sent '\033]2;OWNED'
[ "$(pane_value pane_title)" != OWNED ] || fail "a name set the window title"

# SCORE.DTA: the result at rank 1, the name with escapes kept byte for byte
# at rank 2, the old rank 10 gone, whole 128-byte blocks.
expected_records=$(
    printf '"TESTER",1,%d,%d\r\n"ZQ\033[31mZQZ\033]2;OWNED\007",1,0,0\r\n' "$score" "$wpm"
    for _ in 1 2 3 4 5 6 7 8; do printf '"QUILLDRIFT",1,0,0\r\n'; done
)
LC_ALL=C
records=$(head -c "${#expected_records}" "$E2E_WORK/SCORE.DTA")
[ "$records" = "$expected_records" ] || fail "SCORE.DTA holds: $(od -c "$E2E_WORK/SCORE.DTA" | head)"
[ $(($(stat -c %s "$E2E_WORK/SCORE.DTA") % 128)) -eq 0 ] || fail "SCORE.DTA not in whole blocks"
LC_ALL=C.UTF-8

keys Space
wait_for "Enter the number of your choice"
literal "17 "
expect_exit 0
expect_terminal_restored
e2e_done "quilldrift played through level 1"
