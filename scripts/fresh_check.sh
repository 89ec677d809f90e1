#!/usr/bin/env bash
# The README's two commands on a bare Debian 12: a minimal root (debootstrap --variant=minbase
# bookworm) gets only git and make, clones this work tree's commit, runs `make test`, then
# `make run` under Xvfb with a result shown and --screenshot, to prove the window was drawn;
# then `make package`, and the package goes into a second minimal root with
# `apt-get install ./caldrano_*.deb` (its Depends alone) and shows a result page there.
# Prints what apt installed for each step, the time of each step and of the tests.
#
# Usage: scripts/fresh_check.sh WORK_DIR [JOBS]   (as root; WORK_DIR is emptied first)
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-build-fresh}
jobs=${2:-4}
[ "$(id -u)" -eq 0 ] || { echo "fresh-check makes a chroot: run it as root" >&2; exit 1; }
# The mirror this machine's apt uses for bookworm.
mirror=${FRESH_MIRROR:-$(apt-get indextargets --format '$(SITE) $(RELEASE)' |
    awk '$2 == "bookworm" { print $1; exit }')}
mirror=${mirror:-http://deb.debian.org/debian}

mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root
bare=$work/bare
log=$work/log
mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[$i]}" 2> /dev/null || umount -Rl "${mounted[$i]}" || true
    done
    mounted=()
}
xvfb_pid=
cleanup() {
    unmount_all
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
}
trap cleanup EXIT
# /dev whole (Chromium wants /dev/shm), as a slave so that unmounting it never reaches the host's.
mount_system() {
    local r=$1
    mount -t proc proc "$r/proc" && mounted+=("$r/proc")
    mount -t sysfs sysfs "$r/sys" && mounted+=("$r/sys")
    mount --rbind /dev "$r/dev" && mount --make-rslave "$r/dev" && mounted+=("$r/dev")
}
# Anything still mounted below WORK_DIR (a run killed before its trap), so that removing the
# roots never reaches the host's /dev.
unmount_leftovers() {
    local m
    for m in $(awk -v w="$work/" 'index($2, w) == 1 { print $2 }' /proc/self/mounts | sort -r); do
        umount -Rl "$m" || true
    done
}
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        TERM=dumb DEBIAN_FRONTEND=noninteractive bash -c "$1"
}
step_start=0
step() {
    echo "== $1" | tee -a "$log"
    step_start=$(date +%s)
}
step_end() { echo "   $(($(date +%s) - step_start)) s" | tee -a "$log"; }
# apt's own figures of one install: packages, download, disk.
apt_figures() {
    grep -E "newly installed|^Need to get|^After this operation" "$1" | tr '\n' ' '
    echo
}

unmount_leftovers
rm -rf --one-file-system "$root" "$bare" "$log"
mkdir -p "$work/cache"
start=$(date +%s)

step "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase --cache-dir="$work/cache" bookworm "$root" "$mirror" > "$work/debootstrap.log" ||
    { tail -20 "$work/debootstrap.log"; exit 1; }
step_end
cp -a "$root" "$bare"
# No service starts in the root.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_system "$root"
echo "   minimal root: $(in_root 'dpkg-query -W | wc -l') packages" | tee -a "$log"

step "apt-get install git make"
in_root 'apt-get update -q && apt-get install -y -q --no-install-recommends git make' > "$work/git-make.log"
step_end
echo "   $(apt_figures "$work/git-make.log")" | tee -a "$log"

git bundle create "$root/root/caldrano.bundle" HEAD 2> /dev/null
in_root 'git -c advice.detachedHead=false clone -q /root/caldrano.bundle /root/caldrano'
echo "   cloned $(git rev-parse --short HEAD)" | tee -a "$log"

step "make test"
status=0
in_root "cd /root/caldrano && make test JOBS=$jobs" > "$work/make-test.log" 2>&1 || status=$?
step_end
# Each `Installing:` of scripts/install-deps.sh starts one apt run: make run's set, then the
# package checkers.
for n in 1 2; do
    awk -v want=$n '/^Installing:/ { n++ } n == want' "$work/make-test.log" > "$work/apt-$n.log"
done
echo "   make run's packages: $(apt_figures "$work/apt-1.log")" | tee -a "$log"
echo "   make test's extra packages: $(apt_figures "$work/apt-2.log")" | tee -a "$log"
grep -E "tests passed|Total Test time" "$work/make-test.log" | sed 's/^/   /' | tee -a "$log"
if [ $status -ne 0 ]; then
    echo "FAIL: make test in the fresh root (see $work/make-test.log):" >&2
    tail -40 "$work/make-test.log" >&2
    exit 1
fi

step "make run with a BMI result and --screenshot"
values="mg_language_1;mg_DP_max_1;mg_age_30;mg_weight_160;mg_height1_5;mg_height2_10;mg_bmi_0;"
in_root "mkdir -p /tmp/storage && printf '%s' '$values' > /tmp/storage/caldrano_dat.txt &&
    cd /root/caldrano && QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s '-screen 0 1200x1400x24' \
    make run ARGS='--storage /tmp/storage --language en --open bmi --press = --screenshot /tmp/window.png'" \
    > "$work/make-run.log" 2>&1 || { tail -20 "$work/make-run.log" >&2; exit 1; }
step_end
cp "$root/tmp/window.png" "$work/window.png"
file "$work/window.png" | grep -q "PNG image" || { echo "FAIL: make run drew no window" >&2; exit 1; }
echo "   window: $work/window.png ($(file -b "$work/window.png" | cut -d, -f2))" | tee -a "$log"
echo "   disk: $(du -smx "$root" --exclude=root/caldrano --exclude=var/cache/apt | cut -f1) MiB in the root without the clone and apt's cache" | tee -a "$log"

step "make package"
# A failed package check is reported, and the package still goes into the second root.
package_status=0
in_root "cd /root/caldrano && make package JOBS=$jobs" > "$work/make-package.log" 2>&1 || package_status=$?
step_end
ls "$root"/root/caldrano/build/package/caldrano_*.deb > /dev/null 2>&1 ||
    { tail -30 "$work/make-package.log" >&2; echo "FAIL: make package built nothing (see $work/make-package.log)" >&2; exit 1; }
grep -E "^(lintian|package|FAIL):" "$work/make-package.log" | sed 's/^/   /' | tee -a "$log"
unmount_all

step "apt-get install ./caldrano_*.deb in a second minimal root, a BMI result shown"
cp "$root"/root/caldrano/build/package/caldrano_*.deb "$bare/tmp/"
root=$bare
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_system "$root"
in_root 'apt-get update -q && apt-get install -y -q --no-install-recommends /tmp/caldrano_*.deb' \
    > "$work/install.log" 2>&1 || { tail -20 "$work/install.log" >&2; exit 1; }
echo "   $(apt_figures "$work/install.log")" | tee -a "$log"
# The display is an Xvfb of this machine, its socket bound into the root, so that the root holds
# nothing but the package and its dependencies.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1200x1400x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
in_root "mkdir -p /tmp/storage && printf '%s' '$values' > /tmp/storage/caldrano_dat.txt &&
    DISPLAY=:$display QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1 caldrano --storage /tmp/storage \
    --language en --open bmi --press = --screenshot /tmp/installed.png" > "$work/installed-run.log" 2>&1 ||
    { cat "$work/installed-run.log" >&2; echo "FAIL: the installed program" >&2; exit 1; }
step_end
# A start prints nothing but real faults (a QML module the package lacks leaves the page blank).
[ ! -s "$work/installed-run.log" ] || { cat "$work/installed-run.log" >&2; echo "FAIL: the installed program complained" >&2; exit 1; }
cp "$root/tmp/installed.png" "$work/installed.png"
file "$work/installed.png" | grep -q "PNG image" || { echo "FAIL: the installed program drew no window" >&2; exit 1; }
echo "   window: $work/installed.png" | tee -a "$log"

unmount_all
if [ $package_status -ne 0 ]; then
    echo "FAIL: make package's checks (see $work/make-package.log), all else passed in $(($(date +%s) - start)) s" >&2
    exit 1
fi
echo "fresh-check passed in $(($(date +%s) - start)) s (log: $log)"
