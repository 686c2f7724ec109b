#!/usr/bin/env bash
# Checks an installed udev rules file with udev's own parser: it must draw no complaint, and a
# copy with a broken line must draw one, so a silent parser cannot pass the check.
# Usage (as root): scripts/check-udev-rule.sh /usr/lib/udev/rules.d/60-zr640-cables.rules
set -euo pipefail
rule=$1
name=$(basename "$rule")
test -f "$rule" || { echo "$rule is not installed" >&2; exit 1; }

# udev's complaints about a rules file, one a line; nothing when it parses cleanly.
complaints() {
    local file=$1 out status=0
    out=$(mktemp)
    if udevadm verify --help >/dev/null 2>&1; then
        # systemd 254 and later check a file on its own.
        udevadm verify --resolve-names=never "$file" >"$out" 2>&1 || status=$?
        grep -F "$file:" "$out" || true
        [ "$status" -eq 0 ] || echo "udevadm verify ended with $status"
    else
        # Older udev (Debian 12 has 252) parses every rule while it tests a device event, logs a
        # complaint as "FILE:LINE ..." and still succeeds. The event is an add on a virtual
        # terminal, which every Linux system has; it runs in a mount namespace of its own with
        # empty /dev, /run/udev and /etc/udev/rules.d, so the machine keeps its device nodes and
        # udev database, and a local file of the same name cannot stand in for the one checked.
        local device=""
        for device in /sys/class/tty/tty0 /sys/class/tty/*; do [ -e "$device" ] && break; done
        [ -e "$device" ] || { echo "no terminal device in /sys/class/tty to test with"; return; }
        # A file from elsewhere is copied to /etc/udev/rules.d to be read.
        local read_as=$file
        case "$file" in /usr/lib/udev/rules.d/*) ;; *) read_as=/etc/udev/rules.d/$(basename "$file") ;; esac
        unshare --mount sh -euc '
            mount -t tmpfs none /etc/udev/rules.d
            mkdir -p /run/udev && mount -t tmpfs none /run/udev
            mount -t tmpfs none /dev
            [ "$1" = "$2" ] || cp "$1" "$2"
            udevadm test --action=add "$3"' sh "$file" "$read_as" "$device" >"$out" 2>&1 ||
            status=$?
        grep -qxF "Reading rules file: $read_as" "$out" ||
            echo "udevadm test did not read $read_as (status $status): $(tail -n 3 "$out")"
        grep -F "$read_as:" "$out" || true
        # The file must not reach a terminal that no cable is behind.
        ! grep -q "^ID_MM_DEVICE_IGNORE=" "$out" || echo "the rule matched $device"
    fi
    rm -f "$out"
}

found=$(complaints "$rule")
[ -z "$found" ] || { printf 'udev complains about %s:\n%s\n' "$rule" "$found" >&2; exit 1; }

# The same file with one assignment garbled must be reported.
broken_dir=$(mktemp -d)
trap 'rm -r "$broken_dir"' EXIT
sed '0,/TAG+="uaccess"/s//TAG+=="uaccess"x/' "$rule" >"$broken_dir/$name"
cmp -s "$rule" "$broken_dir/$name" && { echo "found no line to break in $rule" >&2; exit 1; }
found=$(complaints "$broken_dir/$name")
# The complaint has to point at a line of the copy, not at a run that failed for another reason.
grep -q "$name:[0-9]" <<<"$found" ||
    { printf 'udev did not report a broken copy of %s:\n%s\n' "$rule" "$found" >&2; exit 1; }
echo "udev parses $rule without complaint (and reported a broken copy: $(echo "$found" | head -n 1))"
