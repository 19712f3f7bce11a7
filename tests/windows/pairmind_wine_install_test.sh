#!/usr/bin/env bash
# The Windows installer under Wine, as an ordinary user whose Program Files folder is not the
# user's to write (root writes any folder, so a check run by root runs as nobody): a silent
# install, the Start-menu entry and the entry in the installed programs, the game started from
# the shortcut keeping its settings in the per-user folder across a restart, and a silent
# uninstall that leaves no file of the program behind.
# Usage: pairmind_wine_install_test.sh <installer .exe> <x_close_request>  (starts its own X server)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"
check_arguments 2 2 "<installer .exe> <x_close_request>" "$@"
installer=$1
close_request=$2

if [ "$(id -u)" = 0 ]; then
  begin_work
  mkdir "$work/home"
  cp "$installer" "$work/installer.exe"
  cp "$close_request" "$work/x_close_request"
  mkdir "$work/windows" "$work/support"
  cp "$here/wine_session.sh" "$0" "$work/windows/"
  cp "$here/../support/"*.sh "$work/support/"
  chown -R nobody:nogroup "$work"
  chmod 755 "$work"
  status=0
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH="$PATH" HOME="$work/home" PAIRMIND_WINE_INSTALL_X=1 \
    bash "$work/support/with_xvfb.sh" -s "-screen 0 1024x768x24" \
    bash "$work/windows/$(basename "$0")" "$work/installer.exe" "$work/x_close_request" || status=$?
  exit $status
fi
# An ordinary user's run starts its own X server too.
if [ -z "${PAIRMIND_WINE_INSTALL_X:-}" ]; then
  PAIRMIND_WINE_INSTALL_X=1 exec "$here/../support/with_xvfb.sh" -s "-screen 0 1024x768x24" \
    "$0" "$@"
fi

begin_work
private_folders
wine_prefix "$work/prefix"
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Pairmind"
user_settings="$drive/users/$(id -un)/AppData/Roaming/pairmind/pmd.ini"
touch "$work/stamp"

# --- A silent install -----------------------------------------------------------------------
wine "$installer" /S >"$work/install.log" 2>&1 || fail "the silent install failed"
wineserver -w
[ -f "$folder/pairmind.exe" ] || fail "no pairmind.exe in Program Files\\Pairmind"
shortcut=$(find "$drive" -name Pairmind.lnk -path '*Start Menu*' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu entry named Pairmind"
target=$(strings "$shortcut" | grep -i '\\pairmind\.exe$' | head -1)
[[ ${target,,} == *'program files\pairmind\pairmind.exe' ]] ||
  fail "the Start-menu entry points at '$target'"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pairmind'
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
grep -q 'DisplayName.*Pairmind' <<<"$entry" || fail "no Pairmind among the installed programs"
grep -qi 'UninstallString.*Uninstall.exe' <<<"$entry" || fail "the entry has no uninstaller"
grep -qi 'DisplayIcon.*pairmind.exe' <<<"$entry" || fail "the entry shows no icon"
echo "installed: $(du -sh "$folder" | cut -f1) in Program Files\\Pairmind; Start-menu entry" \
  "to '$target'; an entry in the installed programs with its uninstaller"

# --- The game from the Start-menu entry, with Program Files not the user's to write --------
chmod -R a-w "$folder"
# Else a failure from here on would leave the folder behind, as nobody can remove it.
writable_again() { chmod -R u+w "$folder" 2>/dev/null; }
at_exit writable_again
start_from_menu() {
  wine start /unix "$shortcut" >>"$work/game.log" 2>&1
  take_table_window 30 || fail "the game started from the Start menu showed no table"
}
close_game() {
  "$close_request" "$window"
  gone() { [ -z "$(table_windows)" ]; }
  wait_for 10 gone || fail "the close box did not end the game"
  wineserver -w
}
has_user_settings() { [ -s "$user_settings" ]; }
start_from_menu
wait_for 5 has_user_settings || fail "no pmd.ini in the per-user folder"
[ ! -e "$folder/pmd.ini" ] || fail "the game wrote pmd.ini into Program Files"
close_game
# The player's level, as a Save would leave it, is what the next start finds.
sed -i 's/^LEVEL=.*/LEVEL=5\r/' "$user_settings"
kept=$(md5sum <"$user_settings")
start_from_menu
sleep 1
close_game
[ "$(md5sum <"$user_settings")" = "$kept" ] || fail "the per-user pmd.ini did not survive a restart"
[ ! -e "$folder/pmd.ini" ] || fail "the game wrote pmd.ini into Program Files"
echo "the game from the Start menu keeps its settings in %APPDATA%\\pairmind\\pmd.ini, across a restart"

# --- A silent uninstall ---------------------------------------------------------------------
chmod -R u+w "$folder"
wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself in the temporary folder.
wineserver -w
[ ! -e "$folder" ] || fail "left in Program Files: $(find "$folder" | head -5)"
! wine reg query "$key" >/dev/null 2>&1 || fail "the entry in the installed programs is left"
left=$(find "$drive" -newer "$work/stamp" -ipath '*pairmind*' ! -path "${user_settings%/*}*" \
  2>/dev/null || true)
[ -z "$left" ] || fail "left after the uninstall: $left"
echo "uninstalled: nothing of the program left; the player's own settings stay:" \
  "${user_settings#"$drive"/}"
echo "PASS"
