#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The files of the long runs of whole_process.sh, made by two builds, compared
# byte for byte: the reference build's on 2 threads against the other's on 1,
# 2 and 4 threads, for
#   own samples   run long290.txt --bootstrap own (B = 100000)
#   same + psi    run long290.txt --sasd life_10.txt --bootstrap same --file11 life_11.txt
#   life table    run short290.txt --fecundity short290_eggs.txt --bootstrap same (B = 20000)
#   comparison    compare prey1..3.txt (B = 100000)
# The report's "Analyzed on" line (the clock) is left out of the comparison.
# Usage: bench/floor/same_bytes.sh REFERENCE_BUILD BUILD  (each with kolmar-cli;
# BUILD with bench/make_inputs). Exits 1 when some file differs.
set -eu
ref=$(cd "${1:?usage: same_bytes.sh REFERENCE_BUILD BUILD}" && pwd)
new=$(cd "${2:?usage: same_bytes.sh REFERENCE_BUILD BUILD}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
in=$work/in
"$new/bench/make_inputs" "$in" >/dev/null

# run CASE BUILD THREADS: the case's files in $work/CASE-THREADS (ref: the reference's).
run() {
    d=$work/$1-$3
    [ "$2" = "$ref" ] && d=$work/$1-ref
    mkdir -p "$d"
    cp "$in/long290.txt" "$in/short290.txt" "$d/"
    case $1 in
    own) "$2/kolmar-cli" run "$d/long290.txt" --bootstrap own --seed 2024 --threads "$3" ;;
    same) "$2/kolmar-cli" run "$d/long290.txt" --sasd "$in/life_10.txt" --bootstrap same --file11 "$in/life_11.txt" \
        --threads "$3" ;;
    life) "$2/kolmar-cli" run "$d/short290.txt" --fecundity "$in/short290_eggs.txt" --bootstrap same \
        --replicates 20000 --seed 2024 --threads "$3" ;;
    compare) "$2/kolmar-cli" compare "$in/prey1.txt" "$in/prey2.txt" "$in/prey3.txt" --seed 2024 --out "$d/cmp" \
        --threads "$3" ;;
    esac >/dev/null
}

status=0
for c in own same life compare; do
    run "$c" "$ref" 2
    for t in 1 2 4; do
        run "$c" "$new" "$t"
        if diff -r -q -I "Analyzed on" "$work/$c-ref" "$work/$c-$t" >/dev/null; then
            echo "$c, --threads $t: $(ls "$work/$c-$t" | wc -l) files, every byte the same"
        else
            echo "$c, --threads $t: DIFFERENT"
            diff -r -q -I "Analyzed on" "$work/$c-ref" "$work/$c-$t" | head -5
            status=1
        fi
    done
done
exit $status
