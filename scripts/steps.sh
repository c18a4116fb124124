# Sourced by ./play and ./check: each step shows one line with how far along the whole is, and keeps its full output
# in a log file, which is named at the end, with the tail of a step that failed.

# steps_begin LOG COUNT: a fresh log for COUNT steps.
steps_begin() {
  step_log=$1 step_count=$2 step_number=0
  mkdir -p "$(dirname "$step_log")"
  : >"$step_log"
}

# step TITLE [--progress FUNCTION] COMMAND...: runs the command with its output in the log. On a terminal, the line
# shows the output of FUNCTION, called five times a second with the log's first line of this step, while the command runs.
step() {
  local title=$1 progress='' started=$SECONDS first status=0 pid
  shift
  if [ "$1" = --progress ]; then progress=$2; shift 2; fi
  step_number=$((step_number + 1))
  printf '=== %s\n' "$title" >>"$step_log"
  first=$(($(wc -l <"$step_log") + 1))
  local head="[$step_number/$step_count] $title"
  printf '%s' "$head"
  "$@" >>"$step_log" 2>&1 </dev/null &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if [ -n "$progress" ] && [ -t 1 ]; then printf '\r\033[K%s: %s' "$head" "$("$progress" "$first")"; fi
    sleep 0.2
  done
  wait "$pid" || status=$?
  [ -t 1 ] && printf '\r\033[K%s' "$head"
  if [ "$status" -eq 0 ]; then
    printf ': done in %s\n' "$(seconds_since "$started")"
    return 0
  fi
  printf ': failed after %s. Its last lines:\n' "$(seconds_since "$started")"
  tail -n "+$first" "$step_log" | tail -n 30 | sed 's/^/    /'
  echo "The full output is in $step_log"
  return "$status"
}

seconds_since() {
  local seconds=$((SECONDS - $1))
  if [ "$seconds" -lt 60 ]; then echo "${seconds} s"; else echo "$((seconds / 60)) min $((seconds % 60)) s"; fi
}

# Lines of the log from line $1 on that match $2.
lines_since() { tail -n "+$1" "$step_log" | grep -c -- "$2" || true; }
