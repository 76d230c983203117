#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for a fixed time, all at
# once. Fails on any crash, leak, sanitizer report or input slower than 5 s.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   default: 60 seconds, every target
# Environment: QV_JOBS (build jobs, default nproc), QV_FUZZ_FLAGS (more libFuzzer options).
# New inputs collect in build-fuzz/corpus/TARGET and are used again by the next run; a failing
# input is saved as build-fuzz/artifacts/TARGET-crash-... (or -leak-, -timeout-, -slow-unit-).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parser_fuzzer status_fuzzer status_lists_fuzzer delimited_text_fuzzer)
jobs=${QV_JOBS:-$(nproc)}

# libFuzzer's runtime is only a recommendation of clang, so it is named too.
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON \
  -DQV_GUI=OFF -DQV_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$jobs" --target "${targets[@]}"

declare -A dict=([parser_fuzzer]=expression [status_fuzzer]=status [status_lists_fuzzer]=status
                 [delimited_text_fuzzer]=delimited_text)
declare -A maxlen=([parser_fuzzer]=512 [status_fuzzer]=8192 [status_lists_fuzzer]=8192
                   [delimited_text_fuzzer]=4096)
mkdir -p "$dir/artifacts" "$dir/logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t"
  # The first folder receives new inputs; the repository's seeds stay as they are.
  # shellcheck disable=SC2086
  "$dir/tests/fuzz/$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -max_len="${maxlen[$t]:-4096}" -dict="tests/fuzz/${dict[$t]:-expression}.dict" \
    -artifact_prefix="$dir/artifacts/$t-" -print_final_stats=1 ${QV_FUZZ_FLAGS:-} \
    "$dir/corpus/$t" "tests/fuzz/corpus/$t" >"$dir/logs/$t.log" 2>&1 &
  pids[$t]=$!
done
failed=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    echo "fuzz $t: passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$dir/logs/$t.log" | grep -o '[0-9]*$') runs in ${seconds}s)"
  else
    failed=1
    echo "fuzz $t: FAILED; the end of $dir/logs/$t.log:"
    tail -n 40 "$dir/logs/$t.log"
  fi
done
exit $failed
