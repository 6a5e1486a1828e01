# Times the phases of a set-up command: each phase's wall time and the processor time its processes took (user and
# system, as the kernel counts them for the children this shell waited for), printed as a table when the command
# exits, also when a phase fails, so that the cost of a run and where it grows show at its end.
#   source scripts/phases.sh
#   phase "build" cmake --build build/test
# Sourced, never run.

phase_rows=()
phase_wall_total=0
phase_cpu_total=0

# The processor seconds, in hundredths, of the children this shell has waited for.
phase_children_cpu() {
  local stat fields
  stat="$(</proc/$$/stat)"
  # The command name in brackets may hold spaces: the fields counted come after it.
  read -r -a fields <<<"${stat##*) }"
  # cutime and cstime, fields 16 and 17 of the whole line, in clock ticks.
  echo $(( (fields[13] + fields[14]) * 100 / $(getconf CLK_TCK) ))
}

# Minutes and seconds, from hundredths of seconds.
phase_clock() {
  local seconds=$(( $1 / 100 ))
  printf '%d:%02d' $((seconds / 60)) $((seconds % 60))
}

# Minutes with one decimal, from hundredths of seconds.
phase_minutes() {
  local tenths=$(( ($1 + 300) / 600 ))
  echo "$((tenths / 10)).$((tenths % 10))"
}

# Runs a phase; a failing one ends the command (as set -e does) and shows in the table as failed.
phase() {
  phase_name="$1"
  shift
  phase_started_at=$SECONDS
  phase_cpu_before="$(phase_children_cpu)"
  "$@"
  phase_end ""
}

phase_end() {
  local wall=$(( (SECONDS - phase_started_at) * 100 )) cpu=$(( $(phase_children_cpu) - phase_cpu_before ))
  phase_wall_total=$((phase_wall_total + wall))
  phase_cpu_total=$((phase_cpu_total + cpu))
  phase_rows+=("$(printf '  %-22s %6s wall %6s CPU-min%s' "$phase_name" "$(phase_clock $wall)" \
    "$(phase_minutes $cpu)" "$1")")
  phase_name=""
}

phase_report() {
  [ -n "$phase_name" ] && phase_end "  (failed)"
  (( ${#phase_rows[@]} > 0 )) || return 0
  echo "Phases on $(nproc) cores:"
  printf '%s\n' "${phase_rows[@]}"
  printf '  %-22s %6s wall %6s CPU-min\n' "in all" "$(phase_clock $phase_wall_total)" \
    "$(phase_minutes $phase_cpu_total)"
}
phase_name=""
trap phase_report EXIT
