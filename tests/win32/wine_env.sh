# A Chinese Wine for the Windows tests, made once per run in a temporary folder.
# Source it from bash (`source tests/win32/wine_env.sh`); it provides:
#   WINEPREFIX        a fresh 64-bit prefix in a temporary folder, booted and warmed up
#   WINEDEBUG=-all    Wine's own diagnostics off, so test output is the programs' alone
#   LC_ALL=zh_CN.UTF-8 (LOCPATH too when the locale had to be generated outside the system)
#   fonts             the fonts-wine fonts copied into the prefix's Fonts folder (Wine 8 looks
#                     for Marlett and Tahoma there), and 宋体 / SimSun substituted by
#                     "AR PL UMing CN" (fonts-arphic-uming) under FontSubstitutes
#   OHMBOX_WINE_TMP   the temporary folder that holds the prefix; put other files there
#   ohmbox_wine PROG ARGS...   runs a Windows program under wine64
#   ohmbox_wine_cleanup        stops the wineserver and removes the folder (also run on EXIT;
#                              a script with an EXIT trap of its own should call it there)
# The wineserver is started and Wine warmed up (`wineserver -p; wine cmd /c exit`): on a cold
# wineserver a test program run at once failed or hung in about half of the tries.
# Returns non-zero (and says why on stderr) when Wine is missing or the prefix cannot be made.

ohmbox_wine_setup() {
  local wine64
  wine64=$(command -v wine64 || true)
  [ -z "$wine64" ] && [ -x /usr/lib/wine/wine64 ] && wine64=/usr/lib/wine/wine64
  if [ -z "$wine64" ] || ! command -v wineserver >/dev/null; then
    echo "wine_env: wine64 or wineserver not found (Debian packages wine, wine64)" >&2
    return 1
  fi
  OHMBOX_WINE64=$wine64
  OHMBOX_WINE_TMP=$(mktemp -d "${TMPDIR:-/tmp}/ohmbox-wine.XXXXXX")
  export OHMBOX_WINE_TMP OHMBOX_WINE64
  export WINEPREFIX="$OHMBOX_WINE_TMP/prefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  # No Mono or Gecko installers asked for at boot, no menu entries made on the host.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export XDG_RUNTIME_DIR="$OHMBOX_WINE_TMP/xdg"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

  # Window titles come out as "???" unless Wine runs in a Chinese UTF-8 locale that exists.
  if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
    mkdir -p "$OHMBOX_WINE_TMP/locale"
    if ! localedef -i zh_CN -f UTF-8 "$OHMBOX_WINE_TMP/locale/zh_CN.UTF-8" >/dev/null 2>&1; then
      echo "wine_env: cannot generate the zh_CN.UTF-8 locale" >&2
      return 1
    fi
    export LOCPATH="$OHMBOX_WINE_TMP/locale"
  fi
  { export LC_ALL=zh_CN.UTF-8; } 2>/dev/null  # this shell may not see a locale made just now

  # A persistent server first: it stays up, warm for every program, until the cleanup (a
  # running server cannot be made persistent afterwards).
  mkdir -p "$WINEPREFIX"
  if ! wineserver -p; then
    echo "wine_env: wineserver did not start for $WINEPREFIX" >&2
    return 1
  fi
  if ! "$OHMBOX_WINE64" wineboot -i >/dev/null 2>&1; then
    echo "wine_env: wineboot failed in $WINEPREFIX" >&2
    return 1
  fi

  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/*.ttf "$fonts/" 2>/dev/null || true
  # One registry import for all the faces (a .reg file in UTF-16 with its byte-order mark).
  local reg="$OHMBOX_WINE_TMP/fonts.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    local face
    for face in 宋体 SimSun 新宋体 NSimSun; do
      printf '"%s"="AR PL UMing CN"\r\n' "$face"
    done
  } | iconv -f UTF-8 -t UTF-16 >"$reg"
  "$OHMBOX_WINE64" regedit /s "Z:${reg//\//\\}" >/dev/null 2>&1 || true
  if ! "$OHMBOX_WINE64" reg query \
    'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v 宋体 >/dev/null 2>&1; then
    echo "wine_env: cannot write the font substitutes" >&2
    return 1
  fi

  # Warm up: one finished program before the tests start.
  "$OHMBOX_WINE64" cmd /c exit >/dev/null 2>&1 || true
}

ohmbox_wine() {
  "$OHMBOX_WINE64" "$@"
}

ohmbox_wine_cleanup() {
  local server_dirs=()
  if [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX}" ]; then
    # The wineserver keeps its socket in a folder server-DEV-INODE (the prefix's device and
    # inode in hex) under /tmp/.wine-UID, or for root under a fresh wine-XXXXXX in TMPDIR; it
    # runs in that folder. Both stay behind once the server has gone.
    local server pid cwd
    server=$(printf 'server-%x-%x' "$((16#$(stat -c %D "$WINEPREFIX")))" "$(stat -c %i "$WINEPREFIX")")
    local servers=()
    for pid in $(pgrep -x 'wineserver(64)?' || true); do
      cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null || true)
      if [ "${cwd##*/}" = "$server" ]; then
        servers+=("$pid")
        server_dirs+=("$cwd")
      fi
    done
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    # -w can return while the server still writes the registry into the prefix on its way out:
    # wait for the process itself, or the prefix's system.reg is written after it is removed.
    for pid in "${servers[@]}"; do
      for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
    done
    server_dirs+=("/tmp/.wine-$(id -u)/$server" "${TMPDIR:-/tmp}"/wine-*/"$server")
  fi
  if [ -n "${OHMBOX_WINE_TMP:-}" ] && [ -d "$OHMBOX_WINE_TMP" ]; then
    rm -rf "$OHMBOX_WINE_TMP"
  fi
  local server_dir
  for server_dir in "${server_dirs[@]}"; do
    [ -d "$server_dir" ] || continue
    rm -rf "$server_dir"
    rmdir "$(dirname "$server_dir")" 2>/dev/null || true
  done
}

trap ohmbox_wine_cleanup EXIT
ohmbox_wine_setup
