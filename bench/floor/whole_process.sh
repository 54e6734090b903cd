#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process figures of the long bootstrap runs beside their floor:
# medians over RUNS runs (default 5) of the wall time, the CPU time (user +
# system) and the peak resident memory of
#   own samples   kolmar-cli run long290.txt --bootstrap own (B = 100000, n = 290), 1 and 2 threads
#   same + psi    kolmar-cli run long290.txt --sasd life_10.txt --bootstrap same --file11 life_11.txt, 1 and 2 threads
#   comparison    kolmar-cli compare prey1..3.txt (B = 100000), 1 and 2 threads
#   life table    kolmar-cli run long290.txt --fecundity long290_eggs.txt --bootstrap same
#                 (Kolmar's own life table and its B = 100000 samples, step 3a on its
#                 file 10A, the bootstrap with ψ on those samples), 1 and 2 threads;
#                 the same of the ordinary cohort short290.txt
#   floor         kolmar-floor write: the files of the own-samples and the
#                 same-samples run formatted and written again, one thread
# and checks that the floor's files are byte for byte those of the run; then
# the ratios the figures are judged by.
# Usage: bench/floor/whole_process.sh BUILD_DIR [RUNS]   (a Release build with
# kolmar-cli, make_inputs and kolmar-floor; needs /usr/bin/time)
# KOLMAR_BENCH_CPUS=2,3 runs every timed command on those CPUs only (taskset),
# so a machine with more cores measures as a two-core one.
set -eu
build=$(cd "${1:?usage: whole_process.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-5}
pin=
if [ -n "${KOLMAR_BENCH_CPUS:-}" ]; then
    pin="taskset -c $KOLMAR_BENCH_CPUS"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli=$build/kolmar-cli
floor=$build/bench/kolmar-floor
"$build/bench/make_inputs" "$work/in"
in=$work/in

# measure LABEL COMMAND...: runs the command RUNS times, each in a fresh
# folder $run holding a copy of the cohort, and prints the medians.
measure() {
    label=$1
    shift
    : >"$work/times"
    i=0
    while [ "$i" -lt "$runs" ]; do
        run=$work/run
        rm -rf "$run"
        mkdir "$run"
        cp "$in/long290.txt" "$in/short290.txt" "$run/"
        /usr/bin/time -f "%e %U %S %M" -o "$work/one" $pin sh -c "$*" >/dev/null
        cat "$work/one" >>"$work/times"
        i=$((i + 1))
    done
    awk -v label="$label" '
        { wall[NR] = $1; cpu[NR] = $2 + $3; rss[NR] = $4 }
        function median(a, n,   i, j, t) {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        END { printf "%-31s wall %6.2f s   cpu %6.2f s   peak %5.0f MB\n", label, median(wall, NR), median(cpu, NR), median(rss, NR) / 1024
              printf "%s\n", median(wall, NR) > wallfile }
    ' wallfile="$work/wall-$(echo "$label" | tr -c 'a-z0-9\n' '_')" "$work/times"
}

own="$cli run \$run/long290.txt --bootstrap own --seed 2024"
same="$cli run \$run/long290.txt --sasd $in/life_10.txt --bootstrap same --file11 $in/life_11.txt"
life="$cli run \$run/long290.txt --fecundity $in/long290_eggs.txt --bootstrap same --replicates 100000 --seed 2024"
shortLife="$cli run \$run/short290.txt --fecundity $in/short290_eggs.txt --bootstrap same --replicates 100000 --seed 2024"

# The floors: the files of one run of each, as templates.
for kind in own same; do
    mkdir -p "$work/$kind"
    cp "$in/long290.txt" "$work/$kind/"
    if [ "$kind" = own ]; then
        "$cli" run "$work/own/long290.txt" --bootstrap own --seed 2024 --threads 2 >/dev/null
    else
        "$cli" run "$work/same/long290.txt" --sasd "$in/life_10.txt" --bootstrap same --file11 "$in/life_11.txt" \
            --threads 2 >/dev/null
    fi
    (cd "$work/$kind" && find . -type f ! -name long290.txt -print0 | sort -z | xargs -0 "$floor" prepare "$work/$kind.tpl" >/dev/null)
    mkdir -p "$work/$kind-floor"
    "$floor" write "$work/$kind.tpl" "$work/$kind-floor" >/dev/null
    (cd "$work/$kind" && find . -type f ! -name long290.txt | while read -r f; do
        cmp -s "$f" "$work/$kind-floor/$f" || { echo "the floor's $f differs from the run's" >&2; exit 1; }
    done)
done

export run
measure "floor, own samples" "$floor write $work/own.tpl \$run"
measure "own samples, 1 thread" "$own --threads 1"
measure "own samples, 2 threads" "$own --threads 2"
measure "floor, same samples + psi" "$floor write $work/same.tpl \$run"
measure "same + psi, 1 thread" "$same --threads 1"
measure "same + psi, 2 threads" "$same --threads 2"
measure "compare 3, 1 thread" "$cli compare $in/prey1.txt $in/prey2.txt $in/prey3.txt --seed 2024 --out \$run/cmp --threads 1"
measure "compare 3, 2 threads" "$cli compare $in/prey1.txt $in/prey2.txt $in/prey3.txt --seed 2024 --out \$run/cmp --threads 2"
measure "life table, 1 thread" "$life --threads 1"
measure "life table, 2 threads" "$life --threads 2"
measure "ordinary life table, 1 thread" "$shortLife --threads 1"
measure "ordinary life table, 2 threads" "$shortLife --threads 2"

# wall LABEL: the median wall time measured under that label.
wall() { cat "$work/wall-$(echo "$1" | tr -c 'a-z0-9\n' '_')"; }
awk -v floor="$(wall "floor, own samples")" -v one="$(wall "own samples, 1 thread")" \
    -v two="$(wall "own samples, 2 threads")" -v sfloor="$(wall "floor, same samples + psi")" \
    -v sone="$(wall "same + psi, 1 thread")" -v stwo="$(wall "same + psi, 2 threads")" \
    -v c1="$(wall "compare 3, 1 thread")" -v c2="$(wall "compare 3, 2 threads")" \
    -v l2="$(wall "life table, 2 threads")" 'BEGIN {
    printf "own samples, 2 threads / floor          %5.2f\n", two / floor
    printf "own samples, 1 thread / 2 threads       %5.2f\n", one / two
    printf "same + psi, 2 threads / floor           %5.2f\n", stwo / sfloor
    printf "same + psi, 1 thread / 2 threads        %5.2f\n", sone / stwo
    printf "compare 3 / own samples, 1 thread       %5.2f\n", c1 / one
    printf "compare 3 / own samples, 2 threads      %5.2f\n", c2 / two
    printf "life table / same + psi, 2 threads      %5.2f\n", l2 / stwo
}'
