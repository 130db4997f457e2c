#!/usr/bin/env bash
# The command line of the built programs. --help and --version work without
# a terminal; a wrong command line and a practice file that cannot be read
# are told on standard error before the screen is touched; `keyhaven FILE`
# practises FILE; --quiet rings no bell where a beep would.
source "$(dirname "$0")/lib.sh"

# One run without a terminal: its status, standard output and standard error.
run_plain() {
    status=0
    (cd "$E2E_WORK" && "$@" </dev/null >"$E2E_LOGS/out" 2>"$E2E_LOGS/err") || status=$?
    out=$(cat "$E2E_LOGS/out")
    err=$(cat "$E2E_LOGS/err")
}

for program in quilldrift keyhaven; do
    run_plain "$BIN_DIR/$program" --version
    [ "$status" = 0 ] || fail "$program --version: status $status"
    [ -z "$err" ] || fail "$program --version wrote to standard error: $err"
    grep -qxE "$program \(typing-tutors\) [0-9]+\.[0-9]+\.[0-9]+" <<<"$(head -n 1 <<<"$out")" ||
        fail "$program --version: $out"
    grep -q "Expat (MIT) licence" <<<"$out" || fail "$program --version has no licence line"

    run_plain "$BIN_DIR/$program" --help
    [ "$status" = 0 ] && [ -z "$err" ] || fail "$program --help: status $status, $err"
    [[ "$(head -n 1 <<<"$out")" == "Usage: $program [OPTION]..."* ]] || fail "$program --help: $out"

    run_plain "$BIN_DIR/$program" --bogus
    [ "$status" = 2 ] && [ -z "$out" ] || fail "$program --bogus: status $status, output $out"
    [ "$err" = "$program: unrecognized option '--bogus'
Try '$program --help' for more information." ] || fail "$program --bogus said: $err"
done
run_plain "$BIN_DIR/keyhaven" "$E2E_WORK/none.txt"
[ "$status" = 1 ] && [ "$err" = "keyhaven: '$E2E_WORK/none.txt': No such file or directory" ] ||
    fail "keyhaven with a missing file: status $status, $err"
echo "ok: without a terminal"

# On a terminal the errors come before the screen is taken: the terminal
# never switched to the program's screen.
expect_screen_untouched() {
    expect_exit "$1"
    LC_ALL=C grep -qF $'\e[?1049h' "$E2E_LOGS/raw" && fail "the screen was taken"
    screen_text | grep -qF "$2" || fail "no '$2' on the terminal"
}
start_program "$BIN_DIR/quilldrift" extra
expect_screen_untouched 2 "quilldrift: extra operand 'extra'"
tmx kill-server
rm -f "$E2E_LOGS/raw"
mkdir "$E2E_WORK/folder"
start_program "$BIN_DIR/keyhaven" folder
expect_screen_untouched 1 "keyhaven: 'folder': not a regular file"
tmx kill-server
rm -f "$E2E_LOGS/raw"
echo "ok: errors before the screen"

# keyhaven FILE: the lines of FILE, although keyhaven.fil is in the folder.
printf 'from keyhaven.fil\r\n' >"$E2E_WORK/keyhaven.fil"
printf 'my own line\r\n' >"$E2E_WORK/notes.txt"
start_program "$BIN_DIR/keyhaven" notes.txt
wait_for "Hit ◄─┘ to go on  +Hit F1"
keys Enter
wait_for "^ +my own line$"
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
expect_terminal_restored
echo "ok: keyhaven FILE"

# With no audio device a beep rings the terminal bell; --quiet rings none.
# A wrong key beeps after the error total is written.
type_one_error() {
    tmx kill-server
    rm -f "$E2E_LOGS/raw"
    start_program "ALSA_CONFIG_PATH=/nonexistent $BIN_DIR/keyhaven $1 notes.txt"
    wait_for "Hit ◄─┘ to go on  +Hit F1"
    keys Enter
    wait_for "^ +my own line$"
    literal "x"
    wait_for "^Errors +1 "
}
rang() { LC_ALL=C grep -qF $'\a' "$E2E_LOGS/raw"; }
type_one_error ""
wait_until "the bell for the wrong key" rang
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
type_one_error --quiet
keys Escape
wait_for "Thank you for using KEYHAVEN\."
keys Enter
expect_exit 0
expect_terminal_restored
[ -s "$E2E_LOGS/raw" ] || fail "nothing of the run was recorded"
rang && fail "the bell rang with --quiet"
echo "ok: --quiet"

e2e_done "command line"
