#!/usr/bin/env bash
# A class folder on a real terminal. As any user: with --class DIR (or
# TYPING_TUTORS_CLASS, which the option overrides) each race and session
# goes into the player's own database and into DIR/<login>.db, made with
# mode 0640; the game started from a folder without SCORE.DTA plays for
# DIR's table; Ctrl-C ends a wait for the class table's lock; a link in the
# place of the student's file costs one line on standard error and is
# never written; `--progress --class DIR` lists the student and
# `--student LOGIN` shows the student's own report.
#
# As root, also the school's setup with three users: two students (the
# system's daemon and bin) and their teacher (nobody), run through setpriv
# with a class group of a number no group has, so that nothing is added to
# or left in the system's users and groups. The folder belongs to the
# teacher and the class's group, setgid and sticky (3770), with a default
# ACL that lets the teacher read every new file and no one else; the table
# is the teacher's, writable by the group. Both students play and
# practise; each one's records reach only their own file; the teacher's
# report lists both; neither student can read, change, rename or remove
# the other's file. As a normal user that part is skipped with a message.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quilldrift_pages.sh"

HOLD_TABLE_LOCK=${HOLD_TABLE_LOCK:?HOLD_TABLE_LOCK names the program that holds the lock of a table}
export XDG_DATA_HOME="$E2E_ROOT/data"
login=$(id -un)
class="$E2E_ROOT/class"
mkdir -m 755 "$class"

# Ten results of level 0, which every result passes.
low_table() { for _ in 1 2 3 4 5 6 7 8 9 10; do printf '"LOW",0,0,0\r\n'; done; }

# The count of `program`'s records in the player's own database, or with
# "--student LOGIN --class DIR" in a student's file, by the JSON report.
sessions_of() {
    "$BIN_DIR/$1" --progress --json "${@:2}" </dev/null | sed -nE 's/^  "(sessions|races)": ([0-9]+),$/\2/p'
}

# keyhaven from its title to its end, one line typed.
practise_one_line() {
    wait_for "Hit ◄─┘ to go on"
    keys Enter
    wait_for "TYPE THE FOLLOWING LINE EXACTLY AS SHOWN:"
    literal "asdf"
    keys Enter
    wait_for "Accuracy +[0-9.]+ %$"
    keys Escape
    wait_for "Thank you for using KEYHAVEN\."
    keys Enter
    expect_exit 0
}

# quilldrift from its start to the table and back to its end, for `name`.
play_to_the_table() {
    to_the_replay_question "$1"
    keys N
    wait_for "PRESS THE SPACE BAR TO CONTINUE" 20
    keys Space
    wait_for "17  Quit"
    literal "17 "
    expect_exit 0
}

printf 'asdf jkl;\r\n' >"$E2E_WORK/keyhaven.fil"

# --- the game: the class's table and the student's file ----------------------
low_table >"$class/SCORE.DTA"
E2E_PREFIX="umask 022;" start_program "$BIN_DIR/quilldrift --class $class 2>$E2E_LOGS/game-errors"
play_to_the_table CLASSMATE
[ ! -s "$E2E_LOGS/game-errors" ] || fail "quilldrift said: $(cat "$E2E_LOGS/game-errors")"
head -c 22 "$class/SCORE.DTA" | grep -q '^"CLASSMATE",1,0,0' || fail "the class table lacks the result"
[ ! -e "$XDG_DATA_HOME/quilldrift/SCORE.DTA" ] || fail "the own table was made"
[ "$(stat -c %a "$class/$login.db")" = 640 ] || fail "the student's file has mode $(stat -c %a "$class/$login.db")"
[ "$(sessions_of quilldrift --student "$login" --class "$class")" = 2 ] || fail "the class copy lacks the two races"
[ "$(sessions_of quilldrift)" = 2 ] || fail "the own database lacks the two races"
echo "ok: the game plays for the class's table and copies its races"

# --- keyhaven through the variable, and the option that wins ----------------
tmx kill-server
E2E_PREFIX="umask 022;" start_program "TYPING_TUTORS_CLASS=$class $BIN_DIR/keyhaven 2>$E2E_LOGS/practice-errors"
practise_one_line
tmx kill-server
start_program "TYPING_TUTORS_CLASS=$E2E_ROOT/no-such-class $BIN_DIR/keyhaven --class $class 2>>$E2E_LOGS/practice-errors"
practise_one_line
[ ! -s "$E2E_LOGS/practice-errors" ] || fail "keyhaven said: $(cat "$E2E_LOGS/practice-errors")"
[ ! -e "$E2E_ROOT/no-such-class" ] || fail "the variable's folder was made"
[ "$(sessions_of keyhaven --student "$login" --class "$class")" = 2 ] || fail "the class copy lacks the sessions"
echo "ok: the variable names the class folder, the option wins"

# --- the reports ----------------------------------------------------------------
report=$("$BIN_DIR/keyhaven" --progress --class "$class" </dev/null) || fail "the class report ended with $?"
grep -qE "^Class $class: 1 student, this week since Monday [0-9-]+$" <<<"$report" || fail "report: $report"
grep -qE "^$login +4 +[0-9.]+ +4 +[0-9.]+ +[0-9]+ +[0-9]+ +[0-9.]+% +1 +0 +- +1$" <<<"$report" ||
    fail "no row of $login: $report"
"$BIN_DIR/quilldrift" --progress --class "$class" --json </dev/null | grep -q "\"login\": \"$login\", \"sessions_this_week\": 4" ||
    fail "no JSON row of $login"
"$BIN_DIR/quilldrift" --progress --student "$login" --class "$class" </dev/null |
    grep -qE "^quilldrift progress: 2 races since " || fail "no report of the student"
TYPING_TUTORS_CLASS=$class "$BIN_DIR/keyhaven" --progress </dev/null |
    grep -qE "^keyhaven progress: 2 sessions since " || fail "the variable alone changed --progress"
echo "ok: the class's report and the student's"

# --- Ctrl-C while another game holds the class table's lock -------------------
tmx kill-server
start_program "$BIN_DIR/quilldrift --class $class"
to_the_replay_question WAITING
rm -f "$E2E_LOGS/holder"
"$HOLD_TABLE_LOCK" "$class/SCORE.DTA" 60 </dev/null >"$E2E_LOGS/holder" 2>&1 &
holder=$!
wait_until "the class table locked" grep -qx locked "$E2E_LOGS/holder"
keys N
wait_for "^Waiting for SCORE\.DTA\.\.\.$"
keys C-c
expect_exit 130
expect_terminal_restored
kill "$holder"
wait "$holder" 2>/dev/null || true
echo "ok: Ctrl-C while waiting for the class table"

# --- a link in the place of the student's file --------------------------------
linked="$E2E_ROOT/linked-class"
mkdir "$linked"
printf 'rent,100\n' >"$E2E_ROOT/budget.csv"
ln -s "$E2E_ROOT/budget.csv" "$linked/$login.db"
tmx kill-server
start_program "$BIN_DIR/keyhaven --class $linked 2>$E2E_LOGS/link-errors"
practise_one_line
expect_terminal_restored
[ "$(wc -l <"$E2E_LOGS/link-errors")" = 1 ] || fail "standard error: $(cat "$E2E_LOGS/link-errors")"
grep -qx "keyhaven: progress was not saved: $linked/$login.db is not a regular file but a symbolic link; .*" \
    "$E2E_LOGS/link-errors" || fail "standard error: $(cat "$E2E_LOGS/link-errors")"
[ "$(cat "$E2E_ROOT/budget.csv")" = "rent,100" ] || fail "the linked file was written"
[ "$(sessions_of keyhaven)" = 3 ] || fail "the own database lost the session"
echo "ok: a link in the place of the student's file is never written"

# --- two students and their teacher --------------------------------------------
if [ "$(id -u)" != 0 ]; then
    echo "skipped: two students and a teacher need root, to run as three users"
    e2e_done "class folder"
    exit 0
fi
command -v setfacl >/dev/null || fail "setfacl is missing (Debian's acl package)"
class_group=""
for number in $(seq 64000 64999); do
    getent group "$number" >/dev/null || { class_group=$number; break; }
done
[ -n "$class_group" ] || fail "no free group number"
teacher=nobody
students=(daemon bin)
chmod 755 "$E2E_ROOT"
lab="$E2E_ROOT/lab/7b"
mkdir -p "$(dirname "$lab")"

# The recipe of the README, as the teacher's (and root's) commands, with a
# table of level-0 results, which every result passes.
install -d -o "$teacher" -g "$class_group" -m 3770 "$lab"
low_table >"$lab/SCORE.DTA"
chown "$teacher:$class_group" "$lab/SCORE.DTA"
chmod 660 "$lab/SCORE.DTA"
setfacl -d -m "u::rw,u:$teacher:r,g::-,m::r,o::-" "$lab"

as_student() { setpriv --reuid="$1" --regid="$1" --groups="$class_group" "${@:2}"; }
as_teacher() { setpriv --reuid="$teacher" --regid="$(id -g "$teacher")" --clear-groups "$@"; }

for student in "${students[@]}"; do
    home="$E2E_ROOT/home-$student"
    mkdir -m 700 "$home"
    chown "$student" "$home"
    run="setpriv --reuid=$student --regid=$student --groups=$class_group env -u XDG_STATE_HOME -u XDG_DATA_HOME HOME=$home"
    tmx kill-server
    start_program "$run $BIN_DIR/quilldrift --class $lab 2>$E2E_LOGS/$student-errors"
    play_to_the_table "${student^^}"
    tmx kill-server
    start_program "$run $BIN_DIR/keyhaven --class $lab 2>>$E2E_LOGS/$student-errors"
    practise_one_line
    [ ! -s "$E2E_LOGS/$student-errors" ] || fail "$student's programs said: $(cat "$E2E_LOGS/$student-errors")"
done

# Each one's records in their own file only, which the folder's group and
# ACL made the student's and the teacher's alone.
[ "$(ls -A "$lab" | sort | tr '\n' ' ')" = "SCORE.DTA bin.db daemon.db " ] || fail "the folder holds: $(ls -A "$lab")"
for student in "${students[@]}"; do
    file="$lab/$student.db"
    [ "$(stat -c '%U %g %a' "$file")" = "$student $class_group 640" ] || fail "$file: $(stat -c '%U %g %a' "$file")"
    getfacl -cp "$file" 2>/dev/null | grep -qx "user:$teacher:r--" || fail "$file: the teacher may not read it"
    getfacl -cp "$file" 2>/dev/null | grep -qx "group::---" || fail "$file: the class's group may read it"
    [ "$(as_teacher "$BIN_DIR/quilldrift" --progress --student "$student" --class "$lab" </dev/null | head -n 1 |
        sed -E 's/ since .*//')" = "quilldrift progress: 2 races" ] || fail "$student's races are not in $file"
    [ "$(as_teacher "$BIN_DIR/keyhaven" --progress --student "$student" --class "$lab" </dev/null | head -n 1 |
        sed -E 's/ since .*//')" = "keyhaven progress: 1 session" ] || fail "$student's session is not in $file"
done
grep -q '"DAEMON",1,0,0' "$lab/SCORE.DTA" && grep -q '"BIN",1,0,0' "$lab/SCORE.DTA" || fail "the class table lacks a result"
[ "$(stat -c '%U %g %a' "$lab/SCORE.DTA")" = "$teacher $class_group 660" ] || fail "the table is now $(stat -c '%U %g %a' "$lab/SCORE.DTA")"
echo "ok: each student's records in their own file, both results in the class table"

# The teacher's report lists both; a student's lists only the student.
report=$(as_teacher "$BIN_DIR/quilldrift" --progress --class "$lab" </dev/null) || fail "the teacher's report ended with $?"
grep -qE "^bin +3 " <<<"$report" && grep -qE "^daemon +3 " <<<"$report" || fail "the teacher's report: $report"
grep -q "could not be read" <<<"$report" && fail "the teacher could not read a file: $report"
report=$(as_student daemon "$BIN_DIR/quilldrift" --progress --class "$lab" </dev/null) || fail "daemon's class report ended with $?"
grep -qE "^daemon +3 " <<<"$report" && grep -qx "1 student's file could not be read" <<<"$report" ||
    fail "daemon's class report: $report"
grep -qE "^bin " <<<"$report" && fail "daemon read bin's figures: $report"
echo "ok: the teacher's report lists both students"

# Neither student can read, change, rename or remove the other's file.
for pair in "daemon bin" "bin daemon"; do
    read -r student other <<<"$pair"
    file="$lab/$other.db"
    before=$(sha256sum "$file")
    as_student "$student" cat "$file" >/dev/null 2>&1 && fail "$student read $file"
    as_student "$student" sh -c "printf x >>'$file'" 2>/dev/null && fail "$student changed $file"
    as_student "$student" mv "$file" "$lab/taken.db" 2>/dev/null && fail "$student renamed $file"
    as_student "$student" rm -f "$file" 2>/dev/null || true
    [ "$(sha256sum "$file" 2>/dev/null)" = "$before" ] || fail "$student removed or changed $file"
done
echo "ok: neither student can read, change or remove the other's file"

# The teacher's reading left nothing in the folder (no journal or index of
# another owner that would keep a student from writing), and the students
# go on writing their own files.
[ "$(ls -A "$lab" | sort | tr '\n' ' ')" = "SCORE.DTA bin.db daemon.db " ] || fail "the folder now holds: $(ls -A "$lab")"
tmx kill-server
start_program "setpriv --reuid=bin --regid=bin --groups=$class_group env -u XDG_STATE_HOME HOME=$E2E_ROOT/home-bin $BIN_DIR/keyhaven --class $lab 2>$E2E_LOGS/bin-again"
practise_one_line
[ ! -s "$E2E_LOGS/bin-again" ] || fail "bin's second session: $(cat "$E2E_LOGS/bin-again")"
echo "ok: the teacher's reading leaves the students' files theirs to write"

e2e_done "class folder"
