#!/usr/bin/env bash
# Bad files on a real terminal. A practice line full of control bytes and
# escape sequences is drawn with glyphs and never reaches the terminal raw;
# keyhaven without its file shows the missing-file messages and exits 1; a
# truncated SCORE.DTA stops quilldrift with its message after the terminal
# is restored; a FIFO in the place of keyhaven.fil holds it up no more than
# a missing file; a practice file of 1 GB is practised. No file is
# changed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

# --- keyhaven: escapes in a practice line --------------------------------
printf 'ZQ\033[31mZQZ\033[2J\033]2;OWNED\007\233c\tend\r\nnext line\r\n' >"$E2E_WORK/keyhaven.fil"
before=$(md5sum <"$E2E_WORK/keyhaven.fil")
start_program "$BIN_DIR/keyhaven"
wait_for "Hit ◄─┘ to go on  +Hit F1"
keys Enter
wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
# ESC is an arrow, BEL a dot, CSI (155) a cent sign, TAB a circle.
wait_for "ZQ←\[31mZQZ←\[2J←\]2;OWNED•¢c○end"
screen_text | grep -q "^KEYHAVEN -" || fail "the screen was cleared"
[ "$(pane_value pane_title)" != OWNED ] || fail "the practice line set the window title"
literal "ZQ"
wait_for "^Keystrokes     2 "
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
expect_terminal_restored
expect_never_sent '\033[31mZQZ'
expect_never_sent '\033[2J\033]2;OWNED'
expect_never_sent '\033]2;OWNED'
expect_never_sent '\233c'
[ "$(md5sum <"$E2E_WORK/keyhaven.fil")" = "$before" ] || fail "keyhaven.fil changed"
echo "ok: escapes in a practice line"

# The missing-file messages, rows 1 and 3 of the last screen, as the end
# leaves that screen's text on the terminal: the title was shown first, so
# the text stands at the bottom, the lines in the screen's order.
expect_missing_file_messages() {
    local text first
    text=$(screen_text)
    first=$(printf '%s\n' "$text" | grep -nxF "*** CAN'T FIND keyhaven.fil FILE ***" | head -n 1 | cut -d: -f1)
    [ -n "$first" ] || fail "$1: no first message"
    [ "$(printf '%s\n' "$text" | sed -n "$((first + 1))p")" = "" ] || fail "$1: the row between not empty"
    [ "$(printf '%s\n' "$text" | sed -n "$((first + 2))p")" = "*** CHANGE DISKETTES AND TRY AGAIN ***" ] ||
        fail "$1: no second message"
}

# --- keyhaven: no practice file on any drive -----------------------------
# A copy of the program in a folder of its own, with no data folders, so
# that no drive holds the file; a folder stands in its place in the
# current directory.
tmx kill-server
rm "$E2E_WORK/keyhaven.fil"
mkdir "$E2E_WORK/keyhaven.fil" "$E2E_ROOT/bin" "$E2E_ROOT/empty"
cp "$BIN_DIR/keyhaven" "$E2E_ROOT/bin/keyhaven"
start_program "HOME=$E2E_ROOT/empty XDG_DATA_HOME=$E2E_ROOT/empty XDG_DATA_DIRS=$E2E_ROOT/empty $E2E_ROOT/bin/keyhaven"
expect_exit 1
expect_terminal_restored
expect_missing_file_messages "no file"
[ -d "$E2E_WORK/keyhaven.fil" ] || fail "the folder in the file's place changed"
echo "ok: missing practice file"

# --- quilldrift: SCORE.DTA of five records -------------------------------
tmx kill-server
rmdir "$E2E_WORK/keyhaven.fil"
for _ in 1 2 3 4 5; do printf '"QUILLDRIFT",1,0,0\r\n'; done >"$E2E_WORK/SCORE.DTA"
before=$(md5sum <"$E2E_WORK/SCORE.DTA")
start_program "$BIN_DIR/quilldrift"
to_the_replay_question SHORT
keys N
expect_exit 1
expect_terminal_restored
screen_text | grep -qx "Input past end in top ten table" || fail "no error stop message"
[ "$(md5sum <"$E2E_WORK/SCORE.DTA")" = "$before" ] || fail "SCORE.DTA changed"
[ "$(ls -A "$E2E_WORK")" = "SCORE.DTA" ] || fail "files left in the work folder: $(ls -A "$E2E_WORK")"
echo "ok: truncated SCORE.DTA"

# --- a FIFO in the place of keyhaven.fil ---------------------------------
tmx kill-server
mkfifo "$E2E_WORK/keyhaven.fil"
start_program "HOME=$E2E_ROOT/empty XDG_DATA_HOME=$E2E_ROOT/empty XDG_DATA_DIRS=$E2E_ROOT/empty $E2E_ROOT/bin/keyhaven"
expect_exit 1
expect_terminal_restored
expect_missing_file_messages "a FIFO"
screen_text | grep -q "keyhaven: ./keyhaven.fil is not a regular file" || fail "no note of the FIFO"
rm "$E2E_WORK/keyhaven.fil"
echo "ok: FIFO as keyhaven.fil"

# --- a practice file of 1 GB ---------------------------------------------
tmx kill-server
printf 'asdf jkl;\r\n' >"$E2E_WORK/KEYHAVEN.FIL"
truncate -s 1G "$E2E_WORK/KEYHAVEN.FIL"
start_program "$BIN_DIR/keyhaven"
wait_for "Hit ◄─┘ to go on  +Hit F1" 20
keys Enter
wait_for "^ +asdf jkl;$" 30
literal "asdf"
wait_for "^Keystrokes     4 "
keys Enter
wait_for "^ +asdf jkl;$" 60  # the next line is the first again, after 1 GB of bytes 0
keys Escape
wait_for "Thank you for using KEYHAVEN\." 30
keys Enter
expect_exit 0
rm "$E2E_WORK/KEYHAVEN.FIL"
echo "ok: 1 GB practice file"

e2e_done "bad files"
