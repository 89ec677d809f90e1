#!/usr/bin/env bash
# Makes an arm64 Debian sysroot for the Linux arm64 cross build: the arm64 .debs of the Qt
# development packages and their dependencies, unpacked into a folder.
#
# Why not multiarch (dpkg --add-architecture arm64): arm64 libraries that are "Multi-Arch: same"
# must have exactly the version of their installed amd64 twin, so apt upgrades libc6, util-linux
# and some 75 other amd64 packages of the build machine to install them. Here apt runs with a
# state of its own (its own lists, cache and an empty status), so the machine's packages stay
# as they are; nothing is configured and no maintainer script runs.
#
# Usage: scripts/arm64-sysroot.sh DIR   (does nothing when DIR was made from the same package list)
set -euo pipefail
dir=$(realpath -m "${1:?usage: $0 DIR}")
packages=(libc6-dev libstdc++-12-dev qt6-base-dev qt6-declarative-dev qt6-webview-dev
          qt6-webengine-dev qt6-qpa-plugins qml6-module-qtquick qml6-module-qtqml-workerscript
          libgl-dev libvulkan-dev libbenchmark-dev liblitehtml-dev)
# The list it was made from is kept in .complete, so a longer list fills in what is new.
[ "$(cat "$dir/.complete" 2>/dev/null)" = "${packages[*]}" ] && exit 0

apt_dir="$dir.apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$dir"
: >"$apt_dir/status"
apt_options=(-o APT::Architecture=arm64 -o APT::Architectures::=arm64
             -o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists"
             -o Dir::State::status="$apt_dir/status" -o Dir::Cache="$apt_dir/cache"
             -o Debug::NoLocking=1 -o APT::Install-Recommends=0)
apt-get "${apt_options[@]}" update
apt-get "${apt_options[@]}" install -y --download-only "${packages[@]}"

# Debian 12 keeps /lib, /bin and /sbin as links into /usr; keep them so while unpacking.
for d in lib bin sbin; do
    mkdir -p "$dir/usr/$d"
    [ -e "$dir/$d" ] || ln -s "usr/$d" "$dir/$d"
done
for deb in "$apt_dir"/cache/archives/*.deb; do
    dpkg-deb --fsys-tarfile "$deb" | tar -x --keep-directory-symlink -C "$dir"
done

# The linker and the emulator look inside the sysroot, so links must not point to /.
find "$dir" -type l -lname '/*' | while read -r link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$dir$target")" "$link"
done
echo "${packages[*]}" >"$dir/.complete"
echo "arm64 sysroot ready in $dir"
