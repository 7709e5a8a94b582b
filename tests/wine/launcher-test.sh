#!/usr/bin/env bash
# Checks tools/plumbing/wine-test-exec against a stand-in for wine that acts out, one
# launch after another, what a table row tells it: when the launcher starts
# a program once more, and that it passes output and status through.
set -u
launcher="$1/tools/plumbing/wine-test-exec"
# Outside any worker and prefix: the workers have a test of their own.
unset QELMARCH_WORKERS_DIR CTEST_RESOURCE_GROUP_0_WORKERS QELMARCH_TEST_DPI WINEPREFIX
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Each launch takes the next "status|output|seconds" line of $work/plan and
# counts itself in $work/launches.
cat >"$work/bin/wine" <<'EOF'
#!/usr/bin/env bash
n=$(($(cat "$PLAN_DIR/launches" 2>/dev/null || echo 0) + 1))
echo "$n" >"$PLAN_DIR/launches"
IFS='|' read -r status output seconds < <(sed -n "${n}p" "$PLAN_DIR/plan")
[ -n "$seconds" ] && sleep "$seconds"
[ -n "$output" ] && echo "$output"
exit "${status:-0}"
EOF
chmod +x "$work/bin/wine"

failures=0
# The quick/slow line is far from both sides: a stand-in started on a loaded
# machine can take most of a second before its first line.
# name; plan (launches separated by ";"); expected status; expected launches;
# expected notes in the log; a text the output must hold ("" for none)
cases=(
  "silent quick failure, then a run"  "1||;0|[ PASSED ]|"    0 2 1 "[ PASSED ]"
  "silent quick failure twice"        "1||;1||"              1 2 1 ""
  "a failure that printed"            "1|[ FAILED ] X.Y|"    1 1 0 "[ FAILED ] X.Y"
  "a silent success"                  "0||"                  0 1 0 ""
  "a silent failure that ran a while" "3||2.5"               3 1 0 ""
  "a run that passed"                 "0|[ PASSED ]|"        0 1 0 "[ PASSED ]"
)
for ((i = 0; i < ${#cases[@]}; i += 6)); do
  name=${cases[i]}
  IFS=';' read -ra launches <<<"${cases[i + 1]}"
  rm -f "$work/plan" "$work/launches" "$work/log"
  printf '%s\n' "${launches[@]}" >"$work/plan"
  output=$(PATH="$work/bin:$PATH" PLAN_DIR="$work" QELMARCH_LAUNCH_LOG="$work/log" \
           QELMARCH_SILENT_LAUNCH_MS=2000 "$launcher" prog.exe --gtest_filter=X.Y 2>/dev/null)
  status=$?
  count=$(cat "$work/launches")
  notes=$( [ -f "$work/log" ] && wc -l <"$work/log" || echo 0)
  problem=
  [ "$status" -eq "${cases[i + 2]}" ] || problem+=" status $status, not ${cases[i + 2]};"
  [ "$count" -eq "${cases[i + 3]}" ] || problem+=" $count launches, not ${cases[i + 3]};"
  [ "$notes" -eq "${cases[i + 4]}" ] || problem+=" $notes notes in the log, not ${cases[i + 4]};"
  if [ -n "${cases[i + 5]}" ]; then
    [[ "$output" == *"${cases[i + 5]}"* ]] || problem+=" output lacks \"${cases[i + 5]}\";"
  fi
  if [ -n "$problem" ]; then
    echo "FAILED: $name:$problem"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
done
[ "$failures" -eq 0 ]
