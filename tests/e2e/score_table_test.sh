#!/usr/bin/env bash
# Where quilldrift keeps its top-ten table, on a real terminal: a FIFO in
# the place of SCORE.DTA stops the game with a message instead of holding
# it; a lock on the table held by another program is waited for with a
# note on row 25, and Ctrl-C ends that wait with the terminal restored; a
# game started from / as a normal user keeps its result in the player's own
# table and writes nothing into /; without HOME, or with an own table that
# cannot be written, the game shows the table and goes on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

HOLD_TABLE_LOCK=${HOLD_TABLE_LOCK:?HOLD_TABLE_LOCK names the program that holds the lock of a table}

# The game's own data folder, so that no test writes into the real one.
export XDG_DATA_HOME="$E2E_ROOT/data"

# Another program holding the lock on the table for `seconds`, as another
# game would; its pid is in $holder. Ending it lets the lock go.
hold_lock() {
    rm -f "$E2E_LOGS/holder"
    "$HOLD_TABLE_LOCK" "$E2E_WORK/SCORE.DTA" "$1" </dev/null >"$E2E_LOGS/holder" 2>&1 &
    holder=$!
    wait_until "the table locked" grep -qx locked "$E2E_LOGS/holder"
}

# On to the top-ten table: N at the replay question.
to_the_table() {
    to_the_replay_question "$1"
    keys N
}

# --- a FIFO in the place of SCORE.DTA -----------------------------------
rm -f "$E2E_WORK/SCORE.DTA"
mkfifo "$E2E_WORK/SCORE.DTA"
start_program "$BIN_DIR/quilldrift"
to_the_table FIFO
expect_exit 1
expect_terminal_restored
screen_text | grep -qx "Not a regular file in top ten table" || fail "no message for a FIFO"
[ -p "$E2E_WORK/SCORE.DTA" ] || fail "the FIFO changed"
rm "$E2E_WORK/SCORE.DTA"
echo "ok: FIFO as SCORE.DTA"

# --- another program holds the folder's lock -----------------------------
tmx kill-server
cp "$BIN_DIR/SCORE.DTA" "$E2E_WORK/SCORE.DTA"
start_program "$BIN_DIR/quilldrift"
to_the_replay_question LOCKED
hold_lock 5
keys N
wait_for "^Waiting for SCORE\.DTA\.\.\.$"
wait_for "PRESS THE SPACE BAR TO CONTINUE" 20
screen_text | grep -q "Waiting for SCORE" && fail "the note stayed on the table"
wait "$holder"
keys Space
wait_for "17  Quit"
literal "17 "
expect_exit 0
echo "ok: lock held for 5 s"

tmx kill-server
start_program "$BIN_DIR/quilldrift"
to_the_replay_question INTERRUPTED
hold_lock 60
keys N
wait_for "^Waiting for SCORE\.DTA\.\.\.$"
keys C-c
expect_exit 130 5
expect_terminal_restored
kill "$holder"
wait "$holder" 2>/dev/null || true
echo "ok: Ctrl-C while waiting for the lock"

# --- started from / as a normal user -------------------------------------
# The player's own table already holds ten results of level 0, which every
# result passes; the game must put it there and write nothing into /.
tmx kill-server
chmod 755 "$E2E_ROOT"
own="$E2E_ROOT/normal-user-data"
mkdir -p "$own/quilldrift"
for _ in 1 2 3 4 5 6 7 8 9 10; do printf '"LOW",0,0,0\r\n'; done >"$own/quilldrift/SCORE.DTA"
as_user=""
if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$own"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
before_root=$(ls -A /)
E2E_PREFIX="cd / &&" start_program "XDG_DATA_HOME=$own $as_user $BIN_DIR/quilldrift"
to_the_table ROOTLESS
wait_for "PRESS THE SPACE BAR TO CONTINUE" 20
wait_for "ROOTLESS +1 +0 +0 +\*+"
keys Space
wait_for "17  Quit"
literal "17 "
expect_exit 0
head -c 20 "$own/quilldrift/SCORE.DTA" | grep -q '^"ROOTLESS",1,0,0' || fail "the own table lacks the result"
[ "$(ls -A /)" = "$before_root" ] || fail "something was written into /"
[ ! -e /SCORE.DTA ] || fail "SCORE.DTA made in /"
echo "ok: started from / as a normal user"

# --- no HOME, no data folder: the table all the same ---------------------
# The result (level 1, score 0) does not enter the placeholder table, so
# the own table is neither needed nor made, wherever the home would be.
tmx kill-server
rm -f "$E2E_WORK/SCORE.DTA"
start_program "env -u HOME -u XDG_DATA_HOME $BIN_DIR/quilldrift"
to_the_table HOMELESS
wait_for "PRESS THE SPACE BAR TO CONTINUE" 20
wait_for "QUILLDRIFT +1 +0 +0"
[ -z "$(screen_row 25 | tr -d ' ')" ] || fail "a note on row 25 without a reason"
keys Space
wait_for "17  Quit"
literal "17 "
expect_exit 0
echo "ok: no HOME"

# --- an own table that cannot be written ------------------------------------
# A home of ten level-0 results that its owner made read-only: the result
# would enter, the table is shown, row 25 says why the result was not
# saved, and the game goes on.
tmx kill-server
home="$E2E_ROOT/read-only-home"
mkdir -p "$home/.local/share/quilldrift"
for _ in 1 2 3 4 5 6 7 8 9 10; do printf '"LOW",0,0,0\r\n'; done >"$home/.local/share/quilldrift/SCORE.DTA"
chmod 444 "$home/.local/share/quilldrift/SCORE.DTA"
before=$(cat "$home/.local/share/quilldrift/SCORE.DTA")
start_program "env -u XDG_DATA_HOME HOME=$home $BIN_DIR/quilldrift"
to_the_table READONLY
wait_for "PRESS THE SPACE BAR TO CONTINUE" 20
wait_for "^Your result could not be saved: Permission denied"
wait_for "LOW +0 +0 +0"
keys Space
wait_for "17  Quit"
literal "17 "
expect_exit 0
[ "$(cat "$home/.local/share/quilldrift/SCORE.DTA")" = "$before" ] || fail "the read-only table changed"
echo "ok: an own table that cannot be written"

e2e_done "score table"
