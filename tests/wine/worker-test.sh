#!/usr/bin/env bash
# Checks that tools/plumbing/wine-test-exec runs a case in the session of the worker
# ctest gave it, refuses a case that has none, and sets the display scale a
# case names in that worker's prefix only when it changes, against a
# stand-in for wine that writes down each launch with the session it saw.
set -u
launcher="$1/tools/plumbing/wine-test-exec"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/workers/w0/prefix" "$work/workers/w1/prefix"
cat >"$work/bin/wine" <<'STANDIN'
#!/usr/bin/env bash
echo "DISPLAY=$DISPLAY WINEPREFIX=${WINEPREFIX##*/workers/} PULSE=${PULSE_SERVER:-} ARGS=$*" >>"$LAUNCHES"
echo "[ PASSED ]"
STANDIN
chmod +x "$work/bin/wine"
for w in w0 w1; do
  printf 'export DISPLAY=:%s WINEPREFIX=%q HOME=%q\n' "${w#w}" "$work/workers/$w/prefix" "$work/workers/$w/home" \
    >"$work/workers/$w/env"
done
export LAUNCHES="$work/launches" PATH="$work/bin:$PATH" QELMARCH_WORKERS_DIR="$work/workers"
# The session the launcher itself was started in: the suite's first worker.
export DISPLAY=:0 WINEPREFIX="$work/workers/w0/prefix"
unset QELMARCH_TEST_DPI CTEST_RESOURCE_GROUP_0_WORKERS PULSE_SERVER QELMARCH_LAUNCH_LOG

failures=0
# Runs the launcher with the given environment assignments before "--" and
# arguments after it; compares its status and the launches it made.
check() {
  local name=$1 expected_status=$2 expected=$3
  shift 3
  local assignments=()
  while [ "$1" != "--" ]; do assignments+=("$1"); shift; done
  shift
  : >"$LAUNCHES"
  env "${assignments[@]}" "$launcher" "$@" >/dev/null 2>&1
  local status=$? launches
  launches=$(cat "$LAUNCHES")
  if [ "$status" -ne "$expected_status" ] || [ "$launches" != "$expected" ]; then
    echo "FAILED: $name: status $status (expected $expected_status), launches:"
    echo "$launches"
    echo "expected:"
    echo "$expected"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

scale() { echo "DISPLAY=:$1 WINEPREFIX=w$1/prefix PULSE= ARGS=reg add HKCU\\Control Panel\\Desktop /v LogPixels /t REG_DWORD /d $2 /f"; }

check "a case runs in its worker's session" 0 \
  "DISPLAY=:1 WINEPREFIX=w1/prefix PULSE= ARGS=t.exe --gtest_filter=A.B" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w1,slots:1 -- t.exe --gtest_filter=A.B
check "its audio server is the worker's own" 0 \
  "DISPLAY=:1 WINEPREFIX=w1/prefix PULSE=unix:/tmp/p/w1/native ARGS=t.exe" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w1,slots:1 PULSE_SERVER=unix:/tmp/p/native -- t.exe
check "a server that is nowhere stays nowhere" 0 \
  "DISPLAY=:0 WINEPREFIX=w0/prefix PULSE=unix:/tmp/p/nowhere ARGS=t.exe" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w0,slots:1 PULSE_SERVER=unix:/tmp/p/nowhere -- t.exe
check "a case without a worker is refused" 1 "" -- t.exe --gtest_filter=A.B
check "a worker without a session is refused" 1 "" CTEST_RESOURCE_GROUP_0_WORKERS=id:w7,slots:1 -- t.exe
check "the listing of cases takes the launcher's session" 0 \
  "DISPLAY=:0 WINEPREFIX=w0/prefix PULSE= ARGS=t.exe --gtest_list_tests" -- t.exe --gtest_list_tests
check "a scale is set before the case that names it" 0 \
  "$(scale 1 144)
DISPLAY=:1 WINEPREFIX=w1/prefix PULSE= ARGS=t.exe" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w1,slots:1 QELMARCH_TEST_DPI=144 -- t.exe
check "and not again while it stays" 0 \
  "DISPLAY=:1 WINEPREFIX=w1/prefix PULSE= ARGS=t.exe" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w1,slots:1 QELMARCH_TEST_DPI=144 -- t.exe
check "another worker's prefix keeps its own scale" 0 \
  "DISPLAY=:0 WINEPREFIX=w0/prefix PULSE= ARGS=t.exe" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w0,slots:1 -- t.exe
check "a case that names none gets 96 back" 0 \
  "$(scale 1 96)
DISPLAY=:1 WINEPREFIX=w1/prefix PULSE= ARGS=t.exe" \
  CTEST_RESOURCE_GROUP_0_WORKERS=id:w1,slots:1 -- t.exe
[ "$failures" -eq 0 ]
