#!/bin/sh
# Writes Debian's changelog of PACKAGE from the project's CHANGELOG.md into OUTPUT: each
# "## VERSION - YYYY-MM-DD" heading starts an entry signed by MAINTAINER on that day, each "- "
# item becomes a "  * " line and its indented lines follow it.
set -eu
[ $# -eq 4 ] || { echo "usage: $0 CHANGELOG.md PACKAGE MAINTAINER OUTPUT" >&2; exit 2; }
awk -v package="$2" -v maintainer="$3" '
    function sign() {
        if (version != "") printf "\n -- %s  %s\n", maintainer, stamp
    }
    /^## / {
        sign()
        if ($3 != "-" || $4 !~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/) {
            printf "CHANGELOG.md:%d: not \"## VERSION - YYYY-MM-DD\"\n", NR > "/dev/stderr"
            failed = 1
            exit 1
        }
        if (version != "") printf "\n"
        version = $2
        command = "date -u -R -d " $4
        command | getline stamp
        close(command)
        printf "%s (%s) unstable; urgency=medium\n\n", package, version
        next
    }
    version == "" { next }
    /^- / { print "  * " substr($0, 3); next }
    /^  [^ ]/ { print "    " substr($0, 3); next }
    /^$/ { next }
    { printf "CHANGELOG.md:%d: neither an item nor its continuation\n", NR > "/dev/stderr"; failed = 1; exit 1 }
    END {
        if (failed) exit 1
        if (version == "") { print "CHANGELOG.md has no release" > "/dev/stderr"; exit 1 }
        sign()
    }
' "$1" >"$4.new"
mv "$4.new" "$4"
