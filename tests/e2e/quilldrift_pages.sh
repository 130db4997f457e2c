# Steps through quilldrift's pages that several end-to-end tests share.

# Waits until the screen differs from `before`.
wait_change() {
    local before=$1 end
    end=$(($(now_ms) + E2E_PATIENCE * 1000))
    while [ "$(now_ms)" -lt "$end" ]; do
        [ "$(screen_text)" != "$before" ] && return 0
        sleep 0.02
    done
    fail "the screen did not change"
}

# From the start prompt through the four instructions pages to the menu.
read_instructions() {
    local page before
    keys i
    wait_for "INSTRUCTIONS"
    for page in 1 2 3 4; do
        wait_for "PRESS THE SPACE BAR TO CONTINUE"
        before=$(screen_text)
        keys Space
        wait_change "$before"
    done
    wait_for "Enter the number of your choice, and then press the space bar\."
    wait_for "17  Quit"
}

# From the menu: the level, the name and the skill key (B, I or A).
start_level() {
    literal "$1 "
    wait_for "Type in your \(first or last\) name and press the space bar\."
    literal "$2 "
    wait_for "Are you a Beginning, Intermediate or Advanced touch typist \(B/I/A\)\?"
    keys "$3"
}

# Past the result of a race: the congratulations page, or the practice
# pause that follows errors; F1 moves on from either.
after_results() {
    wait_for "Congratulations, you made no errors|If you would like to practice these letters"
    keys F1
}

# From the start to the replay question: level 1 for the player `name` as
# an Advanced player, both races ended at once with F1.
to_the_replay_question() {
    wait_for "PRESS THE SPACE BAR TO PLAY OR i FOR INSTRUCTIONS" 20
    keys Space
    wait_for "17  Quit"
    start_level 1 "$1" A
    wait_for "Press .f' to begin\.$"
    keys f
    wait_for "seconds remain\."
    keys F1  # the results at once
    after_results
    wait_for "Press .f' to begin or .i' for additional instructions\."
    keys f
    wait_for "seconds remain\."
    keys F1
    after_results
    wait_for "Would you like to play again \(Y/N\)\?"
}
