#!/usr/bin/env bash
# Configures the presets that ship, and the default one with the scheme an
# operator may give, each in a folder of its own without the tests (a
# configure takes well under a second; nothing is built), and checks the
# portal scheme the build then has: https as shipped, http when asked for,
# and a configure error for any other name, since a mistyped scheme must not
# quietly ship addresses of a scheme nobody chose.
#   portal-scheme-test.sh SOURCE_DIR WORK_DIR CMAKE
set -u
source_dir=$1 work=$2 cmake=$3
rm -rf "$work"
mkdir -p "$work"

failures=0 passed=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# preset; the scheme given on the command line ("-" for none); the scheme
# the build has ("error" when the configure must stop)
cases=(
  "default|-|https"
  "release|-|https"
  "default|http|http"
  "default|https|https"
  "default|ftp|error"
  "default|HTTPS|error"
  "default|https://|error"
  "default||error"
)
n=0
for row in "${cases[@]}"; do
  IFS='|' read -r preset given expected <<<"$row"
  n=$((n + 1))
  folder="$work/$n-$preset"
  args=(--preset "$preset" -S "$source_dir" -B "$folder" -DQELMARCH_BUILD_TESTS=OFF)
  [ "$given" != "-" ] && args+=("-DQELMARCH_PORTAL_SCHEME=$given")
  name="$preset preset, scheme '$given'"
  [ "$given" = "-" ] && name="$preset preset, no scheme given"
  if "$cmake" "${args[@]}" >"$folder.log" 2>&1; then
    configured=$(sed -n 's/^QELMARCH_PORTAL_SCHEME:STRING=//p' "$folder/CMakeCache.txt")
    if [ "$expected" = error ]; then
      fail "$name: configured, with scheme '$configured'"
    elif [ "$configured" != "$expected" ]; then
      fail "$name: scheme '$configured', not '$expected'"
    else
      passed=$((passed + 1))
    fi
  elif [ "$expected" != error ]; then
    fail "$name: the configure failed:"
    cat "$folder.log"
  elif ! grep -q 'QELMARCH_PORTAL_SCHEME' "$folder.log"; then
    fail "$name: the configure failed without naming the setting:"
    cat "$folder.log"
  else
    passed=$((passed + 1))
  fi
done
echo "portal scheme: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
