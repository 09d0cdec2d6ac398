# The manual pages render without a warning, and their OPTIONS list the very options that
# --help lists: for quarvel-cli, each option with the subcommands that take it.
source "$(dirname "$0")/test_lib.sh"
has man || exit 77

pages="$QUARVEL_BUILD/docs/man"
for page in quarvel.1.gz quarvel-cli.1.gz; do
    text=$(MANWIDTH=80 man --warnings -l "$pages/$page" 2>"$scratch/warnings")
    [ ! -s "$scratch/warnings" ] || fail "$page: $(cat "$scratch/warnings")"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
        grep -q "^$section" <<<"$text" || fail "$page has no $section"
    done
done

# The options a --help text lists, one a line: the names at the start of its option lines.
help_options() {
    sed -n 's/^ \{1,\}\(-[-A-Za-z0-9, ]*\).*/\1/p' |
        grep -oE -- '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' | tr -d ' ,' | sort -u
}

# Each option of the OPTIONS section of a roff page, with the subcommands named in the
# parentheses on the line after it ("all" when none are): "OPTION COMMAND..." a line.
man_options() {
    zcat "$1" | awk '
        /^\.SH / { inside = ($0 ~ /^\.SH OPTIONS/); next }
        !inside { next }
        /^\.TP/ { tag = 1; next }
        tag == 1 { tagline = $0; tag = 2; next }
        tag == 2 {
            commands = "all"
            if ($0 ~ /^\.RB \(/) {
                line = $0; gsub(/[^a-z ]/, " ", line); gsub(/^ *RB */, "", line)
                n = split(line, words, / +/); commands = ""
                for (i = 1; i <= n; i++) if (words[i] != "") commands = commands (commands ? " " : "") words[i]
            }
            gsub(/\\-/, "-", tagline)
            while (match(tagline, /(^|[ ,])--?[a-z][a-z-]*/)) {
                option = substr(tagline, RSTART, RLENGTH); gsub(/[ ,]/, "", option)
                print option, commands
                tagline = substr(tagline, RSTART + RLENGTH)
            }
            tag = 0
        }' | sort
}

# "OPTION COMMAND..." lines with the commands of each line in one order.
normalise() {
    while read -r option commands; do
        echo "$option $(tr ' ' '\n' <<<"$commands" | sort | paste -sd' ')"
    done | sort
}

# quarvel: the window's options.
"$QUARVEL" --help | help_options >"$scratch/quarvel.help"
man_options "$pages/quarvel.1.gz" | cut -d' ' -f1 | sort -u >"$scratch/quarvel.man"
diff -u "$scratch/quarvel.help" "$scratch/quarvel.man" >&2 || fail "quarvel(1) and quarvel --help list other options"

# quarvel-cli: each option with the subcommands whose --help lists it.
subcommands="dice restore verify repair info crc"
{
    "$QUARVEL_CLI" --help | help_options | sed 's/$/ all/'
    for command in $subcommands; do
        "$QUARVEL_CLI" "$command" --help | help_options | grep -vxE -- '-h|--help' | sed "s/$/ $command/"
    done
} | awk '{ by[$1] = by[$1] (by[$1] ? " " : "") $2 } END { for (o in by) print o, by[o] }' |
    normalise >"$scratch/cli.help"
man_options "$pages/quarvel-cli.1.gz" | normalise >"$scratch/cli.man"
diff -u "$scratch/cli.help" "$scratch/cli.man" >&2 || fail "quarvel-cli(1) and quarvel-cli --help list other options"

finish
