#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get, validates the installed
# desktop entry, software centre description, udev rule and data-file type, and runs the installed
# command-line companion.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh desktop-file-utils shared-mime-info xdg-utils appstream udev
deb=$(scripts/package.sh | tail -n 1)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get install -y -qq "./$deb" >/dev/null
desktop_file=/usr/share/applications/org.zr640.Programmer.desktop
desktop-file-validate "$desktop_file"
# The software centre's description: valid, tied to the desktop entry, with this version's release.
metainfo=/usr/share/metainfo/org.zr640.Programmer.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -qF '<launchable type="desktop-id">org.zr640.Programmer.desktop</launchable>' "$metainfo"
version=$(dpkg-deb -f "$deb" Version)
grep -qF "<release version=\"$version\"" "$metainfo" ||
    { echo "$metainfo has no release entry for $version" >&2; exit 1; }
# The cable rule, read by udev's own parser.
$sudo scripts/check-udev-rule.sh /usr/lib/udev/rules.d/60-zr640-cables.rules
# .ZR files are known by type, so a file manager opens them with the program.
test -f /usr/share/mime/packages/zr640.xml
$sudo update-mime-database /usr/share/mime
grep -qi "application/x-zr640:\*\.zr" /usr/share/mime/globs2  # globs are kept in lower case
# ... and the desktop entry is the program that opens them.
$sudo update-desktop-database /usr/share/applications
probe=$(mktemp -d)  # a home without the user's own choices
handler=$(HOME=$probe xdg-mime query default application/x-zr640)
rm -r "$probe"
[ "$handler" = "$(basename "$desktop_file")" ] || { echo "application/x-zr640 opens with '$handler'" >&2; exit 1; }
test -f /usr/share/icons/hicolor/scalable/apps/zr640.svg
test -f /usr/share/icons/hicolor/48x48/apps/zr640.png
test -f /usr/share/man/man1/zr640-cli.1.gz || test -f /usr/share/man/man1/zr640-cli.1
test -x /usr/bin/zr640 && test -x /usr/bin/zr640-radio-sim
/usr/bin/zr640-cli --help
# The menu entry's command (without the %f a file manager fills in) starts the program: it is
# still running when the timeout ends it.
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file" | sed 's/ %f//')
status=0
QT_QPA_PLATFORM=offscreen HOME=$(mktemp -d) timeout 5 $exec_line || status=$?
[ "$status" -eq 124 ] || { echo "The menu entry's command '$exec_line' ended with $status" >&2; exit 1; }
echo "Installed and checked: $deb"
