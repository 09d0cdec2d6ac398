#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the program into Program Files with a
# Start menu entry, an entry in Apps & features and the .qvl association; the association's
# open command starts the installed window with a diced file's restore plan; a silent uninstall
# leaves no file and no registry entry of it behind.
# Needs DISPLAY (an X server with a window manager) and WINEPREFIX; see scripts/windows-test.
# Usage: installer_test.sh SETUP_EXE LINUX_CLI WORK_FOLDER
set -euo pipefail
source "$(dirname "$0")/wine_desktop.sh"
setup="$1"
linux_cli="$2"
work="$3"
drive="$WINEPREFIX/drive_c"
installed="$drive/Program Files/Quarvel"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel'

# What an install may change: the files outside Windows' own folder and the temporary folders
# (where the uninstaller runs from a copy of itself, removed at the next start of Windows), and
# the registry. Wine writes the registry to its files once the last program has ended.
snapshot() {
  wineserver -w
  (cd "$drive" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort)
  { grep -i quarvel "$WINEPREFIX"/*.reg || true; } | sort
}
registry_value() {
  wine reg query "$1" "${@:2}" 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_[A-Z_]*[[:space:]]*//p'
}

rm -rf "$work"
mkdir -p "$work"
before=$(snapshot)

wine "$setup" /S || fail "the silent install ended with status $?"
wineserver -w
for file in quarvel.exe quarvel-cli.exe Quarvel.hlp Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
            platforms/qwindows.dll styles/qwindowsvistastyle.dll Uninstall.exe; do
  [ -f "$installed/$file" ] || fail "the install left out $file"
done
[ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk" ] || fail "no Start menu entry"
[ "$(registry_value "$uninstall_key" /v DisplayName)" = Quarvel ] || fail "no entry in Apps & features"
[ "$(registry_value "$uninstall_key" /v QuietUninstallString)" = '"C:\Program Files\Quarvel\Uninstall.exe" /S' ] ||
  fail "Apps & features cannot uninstall silently"
[ "$(registry_value 'HKCU\Software\Classes\.qvl' /ve)" = Quarvel.DicedFile ] || fail ".qvl is not Quarvel's"
[ "$(registry_value 'HKCU\Software\Classes\Quarvel.DicedFile\shell\open' /ve)" = "Open with Quarvel" ] ||
  fail "no \"Open with Quarvel\" for diced files"

# A diced file opened as the shell opens it starts the installed program with its restore plan.
head -c 3000000 /dev/urandom >"$work/report.pdf"
(cd "$work" && "$linux_cli" dice report.pdf -q --no-sync) || fail "Linux could not dice the sample"
# Wine's shell looks for file types only in the machine's classes, not in the user's, where the
# installer writes them (as Windows wants for a per-user association); so the open command is run
# here as the shell would run it.
open_command='"C:\Program Files\Quarvel\quarvel.exe" "%1"'
[ "$(registry_value 'HKCU\Software\Classes\Quarvel.DicedFile\shell\open\command' /ve)" = "$open_command" ] ||
  fail "diced files do not open with the installed quarvel.exe"
wine 'C:\Program Files\Quarvel\quarvel.exe' "$(winepath -w "$work/report.pdf-01.qvl")" >"$work/wine.log" 2>&1 &
program=$!
window=$(wait_for_window '^Quarvel$') || fail "the installed window did not open the diced file"
wait_until 20 panel_matches_toolbar "$window" || fail "no restore plan on show"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+f x
wait_until 20 program_ended "$program" || fail "the installed window did not close"

wine "C:\\Program Files\\Quarvel\\Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
after=$(snapshot)
if [ "$before" != "$after" ]; then
  diff <(echo "$before") <(echo "$after") >&2 || true
  fail "the uninstall left something behind"
fi
echo "installer_test: installed silently, opened a diced file, uninstalled without a trace"
