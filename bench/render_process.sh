#!/usr/bin/env bash
# Whole-process time of `quorvane-cli render` drawing the ten-graph scene of render_bench into a
# 1920x1080 PNG, for this build and optionally another binary, runs interleaved in the same run.
#   bench/render_process.sh [CLI] [OTHER_CLI] [RUNS]
# CLI defaults to build/src/cli/quorvane-cli; prints the median and fastest run of each, and the
# ratio of the medians when OTHER_CLI is given.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/src/cli/quorvane-cli}
other=${2:-}
runs=${3:-21}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

args=(render --size 1920x1080 --grid
      --graph 'sin x' --graph 'x^2/10-3' --graph 'cos(3x)*5' --graph 'x^3/50-x'
      --graph '(1,2,3,4)*sin(x/2)' --graph '2sin x+cos 2x' --graph 'abs(x)-5'
      --graph '(x/2,-x/2,x/3)' --graph 'x^4/500-x^2/10+2' --graph '(1,-1)*sqrt(abs x)')

# Milliseconds of one render by binary $1 into file $2.
one_run() {
    local start end
    start=$(date +%s%N)
    "$1" "${args[@]}" -o "$2" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# "median fastest" in milliseconds of a list of microsecond figures.
summary() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f\n", m / 1000, v[1] / 1000 }'
}

binaries=("$cli")
[ -n "$other" ] && binaries+=("$other")
for b in "${binaries[@]}"; do
    [ -x "$b" ] || { echo "not an executable: $b" >&2; exit 2; }
    one_run "$b" "$out/warm.png" >/dev/null  # caches and fonts warm before timing
done

times_cli=() times_other=()
for ((r = 0; r < runs; ++r)); do
    times_cli+=("$(one_run "$cli" "$out/a.png")")
    [ -n "$other" ] && times_other+=("$(one_run "$other" "$out/b.png")")
done

read -r med_cli min_cli < <(printf '%s\n' "${times_cli[@]}" | summary)
printf '%-10s %10s %10s   %s\n' "" "median ms" "fastest ms" "binary"
printf '%-10s %10s %10s   %s\n' "this" "$med_cli" "$min_cli" "$cli"
if [ -n "$other" ]; then
    read -r med_other min_other < <(printf '%s\n' "${times_other[@]}" | summary)
    printf '%-10s %10s %10s   %s\n' "other" "$med_other" "$min_other" "$other"
    awk -v a="$med_other" -v b="$med_cli" 'BEGIN { printf "other / this = %.2f\n", a / b }'
    if cmp -s "$out/a.png" "$out/b.png"; then
        echo "pictures: identical files"
    elif command -v compare >/dev/null; then
        # ImageMagick's count of differing pixels; its status is 1 when any differ.
        echo "pictures: $(compare -metric AE "$out/a.png" "$out/b.png" null: 2>&1 || true) pixels differ"
    else
        echo "pictures: the files differ; compare their pixels"
    fi
fi
