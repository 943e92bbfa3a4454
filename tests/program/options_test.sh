# What the programs say when they cannot do as asked, and playtest's side of its interface.
source "$(dirname "$0")/window.sh"
unset DISPLAY

# refused WORDS COMMAND...: it fails with one line that holds those words.
refused() {
    local message
    if message=$("${@:2}" 2>&1 >/dev/null); then fail "accepted: ${*:2}"; fi
    message=$(grep -v XDG_RUNTIME_DIR <<<"$message")
    [[ $message == *"$1"* && $message != *$'\n'* ]] || fail "${*:2} said: $message"
}

[[ $("$build/bladeling" --version) == "bladeling "[0-9]* ]] || fail "--version"
[[ $("$build/bladeling" --help) == *--developer* ]] || fail "--help"
refused --loud "$build/bladeling" --loud
refused "no display" "$build/bladeling" --save "$save"
refused "cannot read" "$build/bladeling" --save "$work"
rm -f "$work.lock"

printf '# a comment\nset Gold 5\nexpect Gold 6\nset Gold 7\n' >"$work/script"
refused "script:3: Gold is 5, not 6" "$build/playtest" --save "$save" "$work/script"
is_saved Gold 5 || fail "a script went on after its failure"

answers=$(printf 'press Nobody.Home\nget Gold\nget 치명타\n' | "$build/playtest" --save "$save") && fail "a failure went unreported"
[[ $answers == '{"scene":"0","error":"no shown control runs Nobody.Home"}
{"scene":"0","value":"5"}
{"scene":"0","value":"1"}' ]] || fail "playtest answered: $answers"
