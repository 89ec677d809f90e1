# Set-up, build and test on Debian 12. `make run` and `make test` install what is missing first.
BUILD      ?= build
JOBS       ?= $(shell nproc)
APP        := $(BUILD)/app/caldrano
# What the build and its tests need: debian/control's Build-Depends, the one list (without the
# debhelper that only the package build wants), then a developer's tools: Xvfb for the pictures
# and clang-format for the format check.
BUILD_DEPENDS := $(shell scripts/build-depends.sh)
DEB_PACKAGES := $(BUILD_DEPENDS) xvfb xauth clang-format
# What `make test` and `make package` need beyond the build: the package builder (with the
# build-essential set dpkg-buildpackage insists on) and the checkers of the desktop entry, the
# metainfo, the manual page and the package.
RELEASE_PACKAGES := build-essential debhelper dpkg-dev file desktop-file-utils appstream lintian man-db

# What make a11y-check needs besides the build: the accessibility bus, its Python reader and a
# window manager that gives the window the keyboard focus, the key presser, and the Orca screen
# reader that listens along.
A11Y_PACKAGES := at-spi2-core dbus-x11 python3-pyatspi python3-gi matchbox-window-manager xvfb xauth \
	xdotool orca

# What make density-check needs besides the build: a headless Wayland compositor, Qt's Wayland
# platform, and the X server for the scaled X11 runs.
DENSITY_PACKAGES := weston qt6-wayland xvfb xauth

# What make fresh-check needs: the tool that makes a minimal Debian root, and the display the
# installed package is shown on.
FRESH_PACKAGES := debootstrap xvfb file

.PHONY: all deps release-deps build run test package bench fuzz sanitize soak screenshots cross-check a11y-check density-check \
	fresh-check reproducible-check clean format format-check

all: build

deps:
	@scripts/install-deps.sh $(DEB_PACKAGES)

release-deps:
	@scripts/install-deps.sh $(RELEASE_PACKAGES)

# cmake writes cmake_install.cmake only when a configure succeeds (CMakeCache.txt comes first),
# so the next make after a failed configure configures again.
CONFIGURED := $(BUILD)/cmake_install.cmake
$(CONFIGURED):
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(CONFIGURED)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(APP) $(ARGS)

test: build release-deps format-check
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# $(BUILD)/package/caldrano_VERSION_ARCH.deb and its -dbgsym, built by dpkg-buildpackage from a
# copy of the work tree in $(BUILD)/package/source, then checked (lintian, dependencies, the
# unpacked program). The tests ran in `make test`, so the package build leaves them out.
package: deps release-deps
	scripts/package.sh $(BUILD)/package $(JOBS)
	tests/packaging/check_package.sh $(BUILD)/package

# Two package builds of the same tree in different folders at different times, compared byte
# for byte.
reproducible-check: deps release-deps
	scripts/reproducible_check.sh $(BUILD)-reproducible $(JOBS)

bench: build
	scripts/bench.sh $(BUILD)

# Each fuzz target for FUZZ_SECONDS (60), in FUZZ_WORKERS parallel workers (1).
fuzz: deps
	scripts/fuzz.sh

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in $(BUILD)-sanitize.
sanitize: deps
	SANITIZE_BUILD=$(BUILD)-sanitize scripts/sanitize.sh

# A long random walk through every screen: SOAK_ACTIONS actions (1,000,000), seed SOAK_SEED (1),
# the result pane drawn by SOAK_PANE (the platform's own; web-view: the browser engine).
SOAK_ACTIONS ?= 1000000
SOAK_PANE ?=
soak: build
	QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 SOAK_ACTIONS=$(SOAK_ACTIONS) \
		SOAK_PANE=$(SOAK_PANE) $(BUILD)/tests/soak_monkey

# Calculators under $(BUILD)/screenshots/, the start, Settings and About screens under .../start/;
# two of them are the metainfo's screenshots, kept in packaging/screenshots/.
screenshots: build
	scripts/screenshots.sh $(BUILD)
	scripts/screenshots_start.sh $(BUILD)
	cp $(BUILD)/screenshots/start/portrait-start.png packaging/screenshots/caldrano-start.png
	cp $(BUILD)/screenshots/portrait-bmi-result.png packaging/screenshots/caldrano-bmi.png

# Linux arm64: cross-built with Debian's g++-aarch64-linux-gnu against an arm64 sysroot, the
# tests that need no browser engine run under qemu-user. Slow, so not part of `make test`.
cross-check: deps
	scripts/cross-check.sh $(BUILD)-arm64 $(JOBS)

# The running app read through the desktop's accessibility stack (AT-SPI), as a screen reader
# reads it.
a11y-check: build
	@scripts/install-deps.sh $(A11Y_PACKAGES)
	scripts/a11y_check.sh $(BUILD)

# The calculators drawn natively under Wayland (weston headless, scales 1 and 2) and under X11
# with QT_SCALE_FACTOR 1.5 and 3, each compared with the ratio-1 picture of the same physical
# size. Slow, so not part of `make test`; pictures under $(BUILD)/density/.
density-check: build
	@scripts/install-deps.sh $(DENSITY_PACKAGES)
	scripts/density_check.sh $(BUILD)

# The README's promise on a bare Debian 12: a minimal root with only git and make, a clone of
# this work tree's commit, `make test`, then `make run` drawing a window. Takes minutes, as root.
fresh-check:
	@scripts/install-deps.sh $(FRESH_PACKAGES)
	scripts/fresh_check.sh $(BUILD)-fresh $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any source file that .clang-format would change (make format fixes them).
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD)
