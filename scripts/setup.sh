# Sourced by ./play and ./check, from the root of the checkout.

# The packages that a use needs: play (building and playing), or check (that and the tests). A line with no use is
# one that playing needs.
packages_for() {
  awk -v use="$1" '!/^#/ && NF { if (NF == 1 || $2 == "play" || use == "check") print $1 }' packages.txt
}

# install_missing_packages play|check
install_missing_packages() {
  local package missing=() as_root=()
  for package in $(packages_for "$1"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      ask_an_administrator "${missing[@]}"
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    ask_an_administrator "${missing[@]}"
    return 1
  fi
}

ask_an_administrator() {
  cat >&2 <<MESSAGE

These Debian packages are missing, and they could not be installed from this account:
  $*
Ask an administrator to run this one command as root, then try again:
  apt-get install --no-install-recommends $*
MESSAGE
}

build_folder() {
  if [ "$1" = release ]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET]. A folder first set up without the test libraries is set up again once they are there.
build() {
  local folder
  folder=$(build_folder "$1")
  if [ ! -f "$folder/build.ninja" ] ||
    { [ "${2:-all}" = all ] && grep -q '^ZOVASTYLE_TESTS:INTERNAL=OFF' "$folder/CMakeCache.txt"; }; then
    cmake --preset "$1" >/dev/null
  fi
  cmake --build "$folder" --target "${2:-all}"
}

# run_whole_and_shuffled FOLDER: each test program of a build folder run whole, and again shuffled under a fresh seed,
# side by side. A test must pass in any order, as well as alone. ZOVASTYLE_SHUFFLE_SEED repeats a seed that failed.
# A program that has not ended within the hour is stopped.
run_whole_and_shuffled() {
  local logs program seed failed=0 passed=0 run run_name
  logs=$(mktemp -d)
  seed=${ZOVASTYLE_SHUFFLE_SEED:-$(((RANDOM << 15 | RANDOM) % 99999 + 1))}
  echo "Each test program whole, and shuffled with --gtest_shuffle --gtest_random_seed=$seed"
  for program in "$1"/tests/*_tests; do
    printf '%s whole\n%s shuffled\n' "$program" "$program"
  done | xargs -P "$(nproc)" -L 1 bash -c '
    logs=$1 seed=$2 program=$3 how=$4
    log="$logs/$(basename "$program") $how"
    options=()
    [ "$how" = whole ] || options=(--gtest_shuffle --gtest_random_seed="$seed")
    timeout -k 10 3600 "$program" "${options[@]}" >"$log.log" 2>&1
    echo "$?" >"$log.status"' _ "$logs" "$seed" || true
  for run in "$logs"/*.log; do
    if [ "$(cat "${run%.log}.status" 2>/dev/null)" = 0 ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      run_name=$(basename "$run" .log)
      echo "FAILED: $run_name$([ "${run_name##* }" = whole ] || echo " (--gtest_random_seed=$seed)")"
      grep -E '^\[  FAILED  \] [^ ]+$' "$run" || true
      tail -n 5 "$run"
    fi
  done
  rm -rf "$logs"
  echo "whole and shuffled: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
