# Sourced by ./play and ./check, from the root of the checkout.

# The packages that a use needs: play (building and playing), or check (that and the tests). A line with no use is
# one that playing needs.
packages_for() {
  awk -v use="$1" '!/^#/ && NF { if (NF == 1 || $2 == "play" || use == "check") print $1 }' packages.txt
}

# missing_packages play|check: those of the list that are not installed, one a line.
missing_packages() {
  local package
  for package in $(packages_for "$1"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || echo "$package"
  done
}

# can_install: whether this account may install packages, as root or through sudo. sudo asks for a password here, on
# the terminal, so that the step that installs runs without one.
can_install() {
  [ "$(id -u)" -eq 0 ] && return 0
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  [ -t 0 ] || return 1
  echo "Installing packages needs admin rights: sudo asks for your password."
  sudo -v
}

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi; }

# install_packages PACKAGE...: into the log, with apt's list of everything that comes with them.
install_packages() {
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
}

# How far apt is: each package is unpacked, and then set up.
install_progress() {
  local total steps
  total=$(tail -n "+$1" "$step_log" | sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\1 + \2/p')
  if [ -z "$total" ] || [ $((total)) -eq 0 ]; then
    echo "reading the package lists"
    return
  fi
  steps=$(($(lines_since "$1" '^Unpacking ') + $(lines_since "$1" '^Setting up ')))
  echo "$((total)) packages, $((steps * 100 / (2 * total))) %"
}

# install_missing_packages play|check: a step when something is missing, and a message that names the packages and the
# command when this account cannot install them.
install_missing_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$1")
  [ ${#missing[@]} -gt 0 ] || return 0
  if ! can_install; then
    ask_an_administrator "${missing[@]}"
    return 1
  fi
  step_count=$((step_count + 1))
  if ! step "Installing ${#missing[@]} missing packages and what they need" --progress install_progress \
    install_packages "${missing[@]}"; then
    ask_an_administrator "${missing[@]}"
    return 1
  fi
}

ask_an_administrator() {
  cat >&2 <<MESSAGE

These Debian packages are missing, and they could not be installed from this account:
  $*
Ask an administrator to run this one command as root, then try again:
  apt-get update && apt-get install --no-install-recommends $*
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
    cmake --preset "$1"
  fi
  cmake --build "$folder" --target "${2:-all}"
}

# How far the build is, as Ninja counts.
build_progress() { tail -n "+$1" "$step_log" | grep -o '^\[[0-9]*/[0-9]*\]' | tail -n 1 | sed 's|\[\(.*\)/\(.*\)\]|\1 of \2|'; }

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
    echo "$?" >"$log.status"
    echo "finished: $(basename "$program") $how"' _ "$logs" "$seed" || true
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
  echo "whole-and-shuffled: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# How far CTest is, and the test programs' runs.
ctest_progress() { tail -n "+$1" "$step_log" | grep -oE '^ *[0-9]+/[0-9]+ Test' | tail -n 1 | sed 's/ Test$//; s/^ *//; s|/| of |'; }
runs_progress() { echo "$(lines_since "$1" '^finished: ') of $(($(find "$test_folder/tests" -maxdepth 1 -name '*_tests' | wc -l) * 2))"; }
