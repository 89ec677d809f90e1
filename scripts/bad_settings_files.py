#!/usr/bin/env python3
"""Starts the app once with each kind of bad settings file and prints, for each, how long the
start took until the start screen took presses, the process's peak memory (VmHWM), how it
ended after SIGTERM and what it said on stderr. Offscreen; the full disk needs root (a small
tmpfs is mounted for it). Usage: scripts/bad_settings_files.py [BUILD_DIR]"""
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
APP = os.path.join(BUILD, "app", "caldrano")
NAME = "caldrano_dat.txt"
GOOD_LINE = b"btncolor_3_5;mg_language_1;mg_age_40;"


def fifo(path):
    os.mkfifo(path)


def dev_zero(path):
    os.symlink("/dev/zero", path)


def big(path):
    with open(path, "wb") as f:
        f.write(GOOD_LINE)
        f.truncate(100 * 1024 * 1024)
        f.seek(100 * 1024 * 1024 - 1)
        f.write(b"x")  # written, not a hole: the bytes are there to be read


def directory(path):
    os.mkdir(path)


def dangling(path):
    os.symlink(os.path.join(os.path.dirname(path), "gone.txt"), path)


def unreadable(path):
    with open(path, "wb") as f:
        f.write(GOOD_LINE)
    os.chmod(path, 0)


def good(path):
    with open(path, "wb") as f:
        f.write(GOOD_LINE)


def full_disk(path):
    # The directory is a tmpfs of 64 KiB, filled up but for the settings file itself.
    d = os.path.dirname(path)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", d], check=True)
    good(path)
    fd = os.open(os.path.join(d, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(fd, b"x" * 512):
            pass
    except OSError:
        pass
    os.close(fd)


KINDS = [
    ("a good file", good),
    ("a FIFO", fifo),
    ("a link to /dev/zero", dev_zero),
    ("a 100 MB file", big),
    ("a directory", directory),
    ("a dangling link", dangling),
    ("no read permission", unreadable),
    ("a full disk", full_disk),
]


def run(make):
    with tempfile.TemporaryDirectory() as d:
        storage = os.path.join(d, "s")
        os.mkdir(storage)
        make(os.path.join(storage, NAME))
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        if os.geteuid() == 0 and make is unreadable:
            # Root reads any file; drop to nobody for this one, as a user would be.
            os.chown(d, 65534, 65534)
            os.chown(storage, 65534, 65534)
            pre = lambda: (os.setgid(65534), os.setuid(65534))
        else:
            pre = None
        started = time.monotonic()
        p = subprocess.Popen([APP, "--storage", storage, "--screen", "410x640",
                              "--print-interactive"], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env, preexec_fn=pre)
        out = b""
        ready = None
        while time.monotonic() - started < 30:
            r, _, _ = select.select([p.stdout], [], [], 0.05)
            if r:
                out += os.read(p.stdout.fileno(), 4096)
                if b"interactive" in out:
                    ready = time.monotonic() - started
                    break
            if p.poll() is not None:
                break
        peak = "?"
        try:
            with open(f"/proc/{p.pid}/status") as s:
                for line in s:
                    if line.startswith("VmHWM:"):
                        peak = line.split()[1]
        except OSError:
            pass
        p.send_signal(signal.SIGTERM)
        try:
            _, err = p.communicate(timeout=15)
        except subprocess.TimeoutExpired:
            p.kill()
            _, err = p.communicate()
        with open(os.path.join(storage, NAME), "rb") if os.path.isfile(
                os.path.join(storage, NAME)) and os.access(os.path.join(storage, NAME),
                                                           os.R_OK) else open(os.devnull,
                                                                              "rb") as f:
            after = f.read(80)
        if make is full_disk:
            subprocess.run(["umount", storage], check=False)
        return ready, peak, p.returncode, err.decode(errors="replace").strip(), after


def main():
    print(f"{'file':22} {'start ms':>9} {'peak KiB':>9} {'exit':>5}  stderr / file after")
    for name, make in KINDS:
        ready, peak, code, err, after = run(make)
        ms = f"{ready * 1000:.0f}" if ready is not None else "none"
        print(f"{name:22} {ms:>9} {peak:>9} {code:>5}  {err or '-'} / {after[:40]!r}")


if __name__ == "__main__":
    main()
