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
wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS"
read_instructions
start_level 1 TESTER A

# The score on the status line (row 23) of a race screen.
status_score() { sed -nE 's/^    Your score is +([0-9]+) .*/\1/p' <<<"$1"; }

# After an item's keys are sent: until the status line shows more points (a
# hit), the target slot holds another item (the old one landed first), or
# the race is over. An item whose end was never seen is `in_flight`: the
# race may have ended before its keys were read, so it may not have counted.
await_item() {
    local sent=$1 score=$2 slot=$3 end screen
    end=$(($(now_ms) + E2E_PATIENCE * 1000))
    in_flight=1
    while [ "$(now_ms)" -lt "$end" ]; do
        screen=$(screen_text)
        grep -q "You scored" <<<"$screen" && return 0
        if [ "$(status_score "$screen")" != "$score" ] || [ "$("$slot" "$screen")" != "$sent" ]; then
            in_flight=0
            return 0
        fi
        sleep 0.01
    done
    fail "the item '$sent' neither went nor counted"
}

# The target letter stands at row 20, column 36.
letter_slot() {
    local row
    row=$(sed -n 20p <<<"$1")
    printf '%s' "${row:35:1}"
}

# The word stands at row 20 from column 39.
word_slot() {
    local row word
    row=$(sed -n 20p <<<"$1")
    word=${row:38:8}
    printf '%s' "${word%% *}"
}

# The letter race: every letter on the slot is typed once.
play_letter_race() {
    local hits=0 end screen target
    in_flight=0
    end=$(($(now_ms) + 45000))
    while [ "$(now_ms)" -lt "$end" ]; do
        screen=$(screen_text)
        if grep -q "You scored" <<<"$screen"; then
            letter_hits=$hits
            return 0
        fi
        target=$(letter_slot "$screen")
        # Level 1 drops only "asdfjkl;"; the hit arrow passes the slot too.
        if [ -n "$target" ] && [[ "asdfjkl;" == *"$target"* ]]; then
            literal "$target"
            hits=$((hits + 1))
            await_item "$target" "$(status_score "$screen")" letter_slot
        fi
        sleep 0.01
    done
    fail "the letter race did not end"
}

# The word race: what is typed is echoed on row 21 from column 39, which is
# blank again when the next word comes.
play_word_race() {
    local end screen word echo typed=0
    words=0
    in_flight=0
    end=$(($(now_ms) + 45000))
    while [ "$(now_ms)" -lt "$end" ]; do
        screen=$(screen_text)
        if grep -q "You scored" <<<"$screen"; then
            typed_characters=$typed
            return 0
        fi
        word=$(word_slot "$screen")
        echo=$(sed -n 21p <<<"$screen")
        echo=${echo:38:18}
        echo=${echo// /}
        if [ -n "$word" ] && [ -z "$echo" ]; then
            literal "$word "
            words=$((words + 1))
            typed=$((typed + ${#word} + 1))
            last_word=$word
            await_item "$word" "$(status_score "$screen")" word_slot
        fi
        sleep 0.01
    done
    fail "the word race did not end"
}

# The settled results page of a race: its prompts come after the score.
wait_results() {
    wait_for "^ *You scored [0-9]+ and the maximum you have obtained on this level is [0-9]+ \.$"
    wait_for "Congratulations, you made no errors|If you would like to practice these letters"
}

wait_for "Press .f' to begin\.$"
keys f
wait_for "LEVEL  1   LETTERS"
play_letter_race
# Every letter sent was the one on screen. On a loaded machine a letter can
# land while its key is on the way, and that key then counts as an error
# on the next letter: the score is then read off the page, within what was
# sent, and the practice pause follows instead of the congratulations.
# Without errors every letter sent counted, except perhaps the last one
# when the race ended before its key was read.
scored() { screen_text | sed -nE "s/^ *You scored ([0-9]+) and the maximum .*/\1/p" | head -n 1; }
wait_results
letter_score=$(scored)
if screen_text | grep -q "You made"; then
    [ "$letter_score" -le $((letter_hits * 2)) ] || fail "letter score $letter_score"
else
    if [ "$letter_score" -ne $((letter_hits * 2)) ] && [ "$in_flight" = 1 ]; then
        letter_hits=$((letter_hits - 1))
    fi
    [ "$letter_score" -eq $((letter_hits * 2)) ] || fail "letter score $letter_score, $letter_hits hits"
    wait_for "Congratulations, you made no errors, TESTER\."
fi
[ "$letter_score" -gt 0 ] || fail "no letter was typed in time"
after_results

wait_for "Press .f' to begin or .i' for additional instructions\."
keys f
wait_for "LEVEL  1   WORDS"
play_word_race
[ "$words" -gt 0 ] || fail "no word was typed"
wait_results
score=$(scored)
wait_for "^  You typed at [0-9]+  words per minute\.$"
wpm=$(screen_text | sed -nE 's/^  You typed at ([0-9]+)  words per minute\.$/\1/p')
if screen_text | grep -q "You made"; then
    [ "$score" -gt "$letter_score" ] && [ "$score" -le $((letter_score + words * 10)) ] ||
        fail "word score $score"
else
    if [ "$score" -ne $((letter_score + words * 10)) ] && [ "$in_flight" = 1 ]; then
        words=$((words - 1))
        typed_characters=$((typed_characters - ${#last_word} - 1))
    fi
    # Words per minute: the characters of the words and their spaces x 0.444.
    [ "$score" -eq $((letter_score + words * 10)) ] || fail "score $score, $words words"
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
