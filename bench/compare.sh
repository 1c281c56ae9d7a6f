#!/usr/bin/env bash
# Before/after on one machine in one run: builds two commits in git worktrees (Release, a build
# folder each under /tmp) with the benches of the AFTER commit in both, then runs every bench
# alternately, before then after, and prints each figure's median of both.
#
#   bash bench/compare.sh BEFORE [AFTER] [runs]
#
# AFTER defaults to HEAD, runs to 5. A bench missing at BEFORE is built from AFTER's bench/
# folder against BEFORE's sources, so a new bench measures the old code too. Benches that need a
# target BEFORE lacks are skipped there. Set BENCHES to choose which run (names below), and PIN to
# a CPU number to run every bench on that core (taskset): on machines whose cores differ in speed
# (a shared sibling thread), unpinned runs land on either and the medians turn bimodal.
set -euo pipefail

before=$(git rev-parse "${1:?usage: compare.sh BEFORE [AFTER] [runs]}")
after=$(git rev-parse "${2:-HEAD}")
runs=${3:-5}
root=$(git rev-parse --show-toplevel)
export QT_QPA_PLATFORM=offscreen

# name | target | command line (the binary first, relative to the build folder) | figure pattern
# The figure is the first number after the pattern on the line the bench prints.
benches=(
  "stream_order|bench_bybit_stream|bench/bench_bybit_stream --benchmark_filter=OrderPush --benchmark_min_time=0.5|BM_OrderPushToPublishedList"
  "stream_order_allocs|bench_bybit_stream|bench/bench_bybit_stream --benchmark_filter=OrderPush --benchmark_min_time=0.2|allocs/msg="
  "stream_position|bench_bybit_stream|bench/bench_bybit_stream --benchmark_filter=PositionPush --benchmark_min_time=0.5|BM_PositionPushToPublishedList"
  "engine_decide|bench_limit_engine|bench/bench_limit_engine --benchmark_filter=Decide|order_checks/s="
  "engine_quiet|bench_limit_engine|bench/bench_limit_engine --benchmark_filter=Quiet|order_checks/s="
  "startup_1000|bench_accounts_startup|bench/bench_accounts_startup 1000|accounts_startup_1000_keyring:"
  "startup_2000|bench_accounts_startup|bench/bench_accounts_startup 2000|accounts_startup_2000_keyring:"
  "startup_4000|bench_accounts_startup|bench/bench_accounts_startup 4000|accounts_startup_4000_keyring:"
  "guard_memory|bench_guard|bench/bench_guard memory 100 60|resident "
  "reaction_median|bench_guard|bench/bench_guard reaction 60|median "
  "reaction_p99|bench_guard|bench/bench_guard reaction 60|p99 "
  "idle_window|bench_idle|bench/bench_idle 60 window|idle_one_account_window_shown:"
  "first_frame_10|bench_shell|bench/bench_shell first-frame|shell_first_frame_10_accounts: median"
  "startup_program|bench_startup|bench/bench_startup 5|startup_to_first_frame_program_offscreen: median"
  "startup_empty|bench_startup|bench/bench_startup 5|startup_to_first_frame_empty_window_offscreen: median"
)
selected=${BENCHES:-stream_order stream_order_allocs stream_position engine_decide engine_quiet startup_1000 startup_2000}

worktree() {
  local sha=$1 dir=/tmp/wt-$1
  [ -d "$dir" ] || git -C "$root" worktree add --detach "$dir" "$sha" >/dev/null
  if [ "$sha" = "$before" ] && [ "$before" != "$after" ]; then
    # AFTER's benches against BEFORE's code.
    git -C "$root" archive "$after" bench | tar -x -C "$dir"
  fi
  echo "$dir"
}

build() {
  local src=$1 out=$2 targets=()
  cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  for b in "${benches[@]}"; do
    IFS='|' read -r name target _ _ <<<"$b"
    [[ " $selected " == *" $name "* ]] && targets+=("$target")
  done
  cmake --build "$out" --target $(printf '%s\n' "${targets[@]}" | sort -u) -j2 >/dev/null
}

figure() {  # the first number after the pattern
  local pattern=$1
  if [ -z "$pattern" ]; then grep -oE '[0-9]+(\.[0-9]+)?' | head -1; return; fi
  grep -F -- "$pattern" | head -1 | sed "s|.*$(printf '%s' "$pattern" | sed 's/[]\/$*.^[]/\\&/g')||" |
    grep -oE '[0-9]+(\.[0-9]+)?[kMG]?' | head -1
}

median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

bdir=/tmp/rel-$before
adir=/tmp/rel-$after
build "$(worktree "$before")" "$bdir"
build "$(worktree "$after")" "$adir"

# Figures read from the same command line (the reaction's median and p99) share its runs.
declare -A outputs=()
printf '%-16s %14s %14s   (median of %d, alternating)\n' figure before after "$runs"
for b in "${benches[@]}"; do
  IFS='|' read -r name _ cmd pattern <<<"$b"
  [[ " $selected " == *" $name "* ]] || continue
  : >"/tmp/cmp-$name-before"; : >"/tmp/cmp-$name-after"
  for ((i = 0; i < runs; i++)); do
    for side in before after; do
      dir=$bdir; [ "$side" = after ] && dir=$adir
      bin=${cmd%% *}; args=${cmd#"$bin"}
      [ -x "$dir/$bin" ] || continue
      key="$side|$i|$cmd"
      if [ -z "${outputs[$key]+set}" ]; then
        # shellcheck disable=SC2086
        outputs[$key]=$(${PIN:+taskset -c "$PIN"} "$dir/$bin" $args 2>&1 || true)
      fi
      printf '%s\n' "${outputs[$key]}" | figure "$pattern" | sed 's/k$/e3/;s/M$/e6/;s/G$/e9/' >>"/tmp/cmp-$name-$side" || true
    done
  done
  printf '%-16s %14s %14s\n' "$name" "$(median <"/tmp/cmp-$name-before")" "$(median <"/tmp/cmp-$name-after")"
done
