#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get, validates the installed
# desktop entry and the data-file type, and runs the installed command-line companion.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh desktop-file-utils shared-mime-info xdg-utils
deb=$(scripts/package.sh | tail -n 1)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get install -y -qq "./$deb" >/dev/null
desktop-file-validate /usr/share/applications/zr640.desktop
# .ZR files are known by type, so a file manager opens them with the program.
test -f /usr/share/mime/packages/zr640.xml
$sudo update-mime-database /usr/share/mime
grep -qi "application/x-zr640:\*\.zr" /usr/share/mime/globs2  # globs are kept in lower case
# ... and the desktop entry is the program that opens them.
$sudo update-desktop-database /usr/share/applications
probe=$(mktemp -d)  # a home without the user's own choices
handler=$(HOME=$probe xdg-mime query default application/x-zr640)
rm -r "$probe"
[ "$handler" = "zr640.desktop" ] || { echo "application/x-zr640 opens with '$handler'" >&2; exit 1; }
test -f /usr/share/icons/hicolor/scalable/apps/zr640.svg
test -f /usr/share/icons/hicolor/48x48/apps/zr640.png
test -f /usr/share/man/man1/zr640-cli.1.gz || test -f /usr/share/man/man1/zr640-cli.1
test -x /usr/bin/zr640 && test -x /usr/bin/zr640-radio-sim
/usr/bin/zr640-cli --help
# The menu entry's command (without the %f a file manager fills in) starts the program: it is
# still running when the timeout ends it.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/zr640.desktop | sed 's/ %f//')
status=0
QT_QPA_PLATFORM=offscreen HOME=$(mktemp -d) timeout 5 $exec_line || status=$?
[ "$status" -eq 124 ] || { echo "The menu entry's command '$exec_line' ended with $status" >&2; exit 1; }
echo "Installed and checked: $deb"
