#!/usr/bin/env bash
# The Windows installer under Wine, run silently (/S) as a deployment tool would run it:
#   1. a fresh install: the program, its licence (plain text, UTF-8 with its byte-order mark,
#      CR LF), the uninstaller, both Start-menu entries, the uninstall entry with the installed
#      size (EstimatedSize, in KiB, of the files in the folder), and the program's version
#      block with its company and copyright;
#   2. with ohmbox.exe running (on a private Xvfb, under openbox): the installer and the
#      uninstaller refuse with exit code 2 and leave the installed files and the uninstall
#      entry as they were; run by hand, the installer asks, ends with 2 on 取消 (Esc), asks
#      again on 重试 (Enter) while the program still runs and shows its first page once it
#      has been closed; with the program closed, the silent install goes through again;
#   3. the uninstaller removes everything it installed.
# Usage: installer.sh SETUP_EXE
# Prints one line per problem ("installer: ...") and ends non-zero if there was one. Run from
# scripts/test-win32.sh with its Wine prefix in the environment; run alone, it makes one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
# The licence as the build wrote it for the package.
license="$(dirname "$setup")/packaging/win32/license.txt"

# shellcheck source=../support/xvfb_session.sh
source "$root/tests/support/xvfb_session.sh"
wine_runtime=${XDG_RUNTIME_DIR:-}
start_xvfb
xvfb_runtime=$XDG_RUNTIME_DIR
# Keys reach a Wine window only where a window manager gives it the focus.
start_openbox
own_prefix=0
program_pid=
setup_pid=
cleanup() {
  local pid
  for pid in $program_pid $setup_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  XDG_RUNTIME_DIR=$xvfb_runtime stop_xvfb
  if [ "$own_prefix" = 1 ]; then ohmbox_wine_cleanup; fi
  return 0
}
trap cleanup EXIT
if [ -z "${WINEPREFIX:-}" ] || [ -z "${OHMBOX_WINE64:-}" ] || [ ! -d "${WINEPREFIX:-}" ]; then
  # shellcheck source=wine_env.sh
  source "$here/wine_env.sh"
  trap cleanup EXIT
  own_prefix=1
else
  [ -n "$wine_runtime" ] && export XDG_RUNTIME_DIR=$wine_runtime
  # Wine's desktop was started by the earlier stages without a display: started again with
  # this one, a window maps in a second or two (see e2e.sh).
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wineserver -p </dev/null >/dev/null 2>&1
  "$OHMBOX_WINE64" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
work="$OHMBOX_WINE_TMP"
wine=$OHMBOX_WINE64

installed="$WINEPREFIX/drive_c/Program Files/Ohmbox"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ohmbox"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ohmbox'
problems=()
problem() { problems+=("$*"); }

# reg_value NAME: the value NAME of the uninstall entry as `reg query` prints it, or nothing.
reg_value() {
  "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -nE "s/^ +$1 +REG_[A-Z_]+ +(.*)$/\\1/p"
}

# run_setup ARGS...: the installer, its exit code in $status.
run_setup() {
  status=0
  timeout 120 "$wine" "$setup" "$@" </dev/null >/dev/null 2>&1 || status=$?
}

# run_uninstaller: the installed uninstaller, its exit code in $status. Started as it is, it
# copies itself into a temporary folder, starts the copy and ends with 0 at once; here a copy
# runs in place of the installed one (_?=folder, which must not be quoted, hence the batch
# file), so that its own exit code is seen and it can still remove the installed one.
run_uninstaller() {
  cp "$installed/uninstall.exe" "$work/uninstall-copy.exe"
  printf '@"%%~dp0uninstall-copy.exe" /S _?=C:\\Program Files\\Ohmbox\r\n@exit /b %%errorlevel%%\r\n' \
    >"$work/uninstall.bat"
  status=0
  timeout 120 "$wine" cmd /c "Z:${work//\//\\}\\uninstall.bat" </dev/null >/dev/null 2>&1 || status=$?
  rm -f "$work/uninstall-copy.exe" "$work/uninstall.bat"
}

# check_installed WHEN: everything a finished install leaves.
check_installed() {
  local when=$1
  [ -f "$installed/ohmbox.exe" ] || problem "$when: no ohmbox.exe in Program Files"
  [ -f "$installed/uninstall.exe" ] || problem "$when: no uninstaller"
  [ ! -e "$installed/copyright.txt" ] || problem "$when: the old copyright.txt beside the licence"
  if ! cmp -s "$license" "$installed/license.txt"; then
    problem "$when: license.txt is not the package's licence"
  fi
  [ -f "$menu/Ohmbox 电子计算工具箱.lnk" ] || problem "$when: no Start-menu entry for the program"
  [ -f "$menu/卸载 Ohmbox.lnk" ] || problem "$when: no Start-menu entry for the uninstaller"
  local version
  version=$(reg_value DisplayVersion)
  [ "$version" = "$expected_version" ] ||
    problem "$when: the uninstall entry's DisplayVersion is '$version', not $expected_version"
}

# setup_window NARROW|WIDE [NOT_ID]: waits up to 20 s for a shown window of the installer,
# its message box (narrower than 400 pixels) or its pages (wider), other than NOT_ID, and
# prints its id. (A window that goes while xdotool walks the tree makes that search fail, so
# it is searched again.)
setup_window() {
  local kind=$1 not=${2:-} id width
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "Ohmbox 电子计算工具箱 安装" 2>/dev/null); do
      [ "$id" = "$not" ] && continue
      width=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -nE 's/.*Geometry: ([0-9]+)x.*/\1/p')
      [ -n "$width" ] || continue
      if { [ "$kind" = NARROW ] && [ "$width" -lt 400 ]; } ||
        { [ "$kind" = WIDE ] && [ "$width" -ge 400 ]; }; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# press WINDOW KEY: the key, typed into that window.
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
}

expected_version=$(basename "$setup" | sed -nE 's/^ohmbox-(.*)-setup\.exe$/\1/p')

# The licence page's text: plain text with Chinese, as NSIS reads it only with the mark.
if [ "$(head -c 3 "$license" | od -An -tx1 | tr -d ' ')" != efbbbf ]; then
  problem "the licence has no UTF-8 byte-order mark"
fi
grep -q '使用条款' "$license" || problem "the licence has no Chinese terms"
grep -q 'Terms of use' "$license" || problem "the licence has no English terms"
if grep -qE '^(Format|Files|License|Upstream-Name):' "$license"; then
  problem "the licence holds Debian copyright fields"
fi
[ "$(grep -c $'\r$' "$license")" -eq "$(wc -l <"$license")" ] ||
  problem "the licence's lines do not all end in CR LF"

# 1. A fresh install.
run_setup /S
[ "$status" -eq 0 ] || problem "fresh install: the installer ended with $status"
check_installed "fresh install"
size=$(reg_value EstimatedSize)
files_kib=$(($(find "$installed" -type f -printf '%s\n' | paste -sd+ | bc) / 1024))
if [ -z "$size" ] || [ $((size)) -lt $((files_kib - 3)) ] || [ $((size)) -gt $((files_kib + 3)) ]; then
  problem "EstimatedSize is '$size', the installed files hold $files_kib KiB"
fi
# The version block Explorer shows in the file's properties (exiftool reads it from the file).
company=$(exiftool -s3 -CompanyName "$installed/ohmbox.exe" 2>/dev/null || true)
copyright=$(exiftool -s3 -LegalCopyright "$installed/ohmbox.exe" 2>/dev/null || true)
[ "$company" = "Ohmbox 开发者" ] || problem "ohmbox.exe's CompanyName is '$company'"
[ "$copyright" = "© 2026 Ohmbox 开发者" ] || problem "ohmbox.exe's LegalCopyright is '$copyright'"

# 2. With the program running. Marks in the licence and the entry show whether a refused run
# wrote anything: a run that went through would put back the package's licence and version.
"$wine" "$installed/ohmbox.exe" >"$work/ohmbox-running.log" 2>&1 &
program_pid=$!
if ! timeout 20 xdotool search --sync --onlyvisible --name "Ohmbox V2.0" >/dev/null 2>&1; then
  problem "ohmbox.exe did not show its window within 20 s"
fi
printf 'mark\r\n' >"$installed/license.txt"
"$wine" reg add "$key" /v DisplayVersion /t REG_SZ /d mark /f >/dev/null 2>&1
sum_before=$(cd "$installed" && sha256sum ./* | sha256sum)

run_setup /S
[ "$status" -eq 2 ] || problem "install while Ohmbox runs: the installer ended with $status, not 2"
run_uninstaller
[ "$status" -eq 2 ] ||
  problem "uninstall while Ohmbox runs: the uninstaller ended with $status, not 2"
[ "$(cd "$installed" 2>/dev/null && sha256sum ./* | sha256sum)" = "$sum_before" ] ||
  problem "a refused run changed the installed files"
[ "$(reg_value DisplayVersion)" = mark ] || problem "a refused run changed the uninstall entry"
[ -f "$menu/Ohmbox 电子计算工具箱.lnk" ] || problem "a refused run removed the Start-menu entry"
kill -0 "$program_pid" 2>/dev/null || problem "ohmbox.exe ended while the setups were refused"

# By hand: the question, and 取消.
"$wine" "$setup" </dev/null >/dev/null 2>&1 &
setup_pid=$!
if box=$(setup_window NARROW); then
  press "$box" Escape
  status=0
  timeout 20 tail --pid="$setup_pid" -f /dev/null || kill "$setup_pid" 2>/dev/null || true
  wait "$setup_pid" || status=$?
  setup_pid=
  [ "$status" -eq 2 ] || problem "取消 while Ohmbox runs: the installer ended with $status, not 2"
else
  problem "the installer did not ask to close the running Ohmbox"
fi
[ "$(cd "$installed" 2>/dev/null && sha256sum ./* | sha256sum)" = "$sum_before" ] ||
  problem "取消 changed the installed files"
# 重试 while it still runs asks again; after the program has gone, the pages follow.
if [ -z "$setup_pid" ]; then
  "$wine" "$setup" </dev/null >/dev/null 2>&1 &
  setup_pid=$!
fi
if box=$(setup_window NARROW); then
  press "$box" Return
  if box=$(setup_window NARROW "$box"); then
    kill -0 "$program_pid" 2>/dev/null || problem "ohmbox.exe ended while the installer asked"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    press "$box" Return
    setup_window WIDE >/dev/null || problem "重试 after closing Ohmbox: no installer page"
  else
    problem "重试 while Ohmbox runs: the installer did not ask again"
  fi
else
  problem "the installer run by hand did not ask to close the running Ohmbox"
fi
kill "$setup_pid" 2>/dev/null || true
wait "$setup_pid" 2>/dev/null || true
setup_pid=

# Closed, the mutex goes with the process, and the same install goes through.
if [ -n "$program_pid" ]; then
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
fi
run_setup /S
[ "$status" -eq 0 ] || problem "install after closing Ohmbox: the installer ended with $status"
check_installed "install after closing Ohmbox"

# 3. The uninstaller, as "Apps and features" starts it: it copies itself away and removes the
# installed one from there, so it is waited for.
if [ -f "$installed/uninstall.exe" ]; then
  timeout 120 "$wine" "$installed/uninstall.exe" /S </dev/null >/dev/null 2>&1 ||
    problem "the uninstaller failed"
  for _ in $(seq 100); do
    [ -d "$installed" ] || [ -d "$menu" ] || break
    sleep 0.2
  done
  [ ! -e "$installed" ] || problem "Program Files\\Ohmbox left behind"
  [ ! -e "$menu" ] || problem "the Start-menu folder left behind"
  ! "$wine" reg query "$key" >/dev/null 2>&1 || problem "the uninstall entry left behind"
fi

if [ ${#problems[@]} -gt 0 ]; then
  printf 'installer: %s\n' "${problems[@]}"
  exit 1
fi
