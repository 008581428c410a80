#!/usr/bin/env python3
"""Start-up time and memory of ZOLT on Wayland, against a minimal Qt Widgets window.

Both run on a private headless weston at 1280 x 1024, alternating start by start in one run.
A start ends when weston shows the program's maximised window, that is, once the program has
committed its first painted frame at the maximised size; its peak resident memory is read a
moment later, as bench/startup.sh does on X11. A third row starts ZOLT without Qt's EGL
client integration, which shows what loading Mesa costs at every start.

Usage: bench/startup_wayland.py ZOLT_BINARY [ROUNDS]
"""

import os
import re
import secrets
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = (1280, 1024)


def build_minimal(out):
    qt = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], check=True,
                        capture_output=True, text=True).stdout.split()
    binary = os.path.join(out, "minimal")
    subprocess.run(["c++", "-std=c++20", "-O2", "-g", "-fPIC", "-Wall", "-Wextra", "-Wpedantic",
                    "-Werror", os.path.join(ROOT, "bench", "startup_minimal.cpp"), "-o", binary,
                    *qt], check=True)
    return binary


def start_weston(runtime, env):
    socket = "bench-" + secrets.token_hex(4)
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={socket}",
         f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--debug", "--no-config",
         "--idle-time=0"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env["WAYLAND_DISPLAY"] = socket
    deadline = time.monotonic() + 15
    while b"panel for output" not in scene_graph(env):
        if time.monotonic() > deadline or weston.poll() is not None:
            raise RuntimeError("weston did not start")
        time.sleep(0.1)
    return weston


def scene_graph(env):
    try:
        return subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True,
                              timeout=5).stdout
    except subprocess.TimeoutExpired:
        return b""


def maximised(env, title):
    pattern = re.compile(rb"top-level window '" + re.escape(title.encode()) +
                         rb"'.*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
    match = pattern.search(scene_graph(env))
    return bool(match) and int(match.group(3)) - int(match.group(1)) > SCREEN[0] - 20


def peak_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def measure_once(program, env):
    name, title, binary, extra = program
    run_env = {**env, "QT_QPA_PLATFORM": "wayland", **extra}
    begin = time.monotonic()
    process = subprocess.Popen([binary], env=run_env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        while not maximised(env, title):
            if time.monotonic() - begin > 20 or process.poll() is not None:
                raise RuntimeError(f"{name}: no maximised window within 20 s")
            time.sleep(0.002)
        elapsed = (time.monotonic() - begin) * 1000
        time.sleep(0.3)
        return elapsed, peak_kib(process.pid)
    finally:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=10)
        # The next start must not find this window still in the scene.
        deadline = time.monotonic() + 5
        while title.encode() in scene_graph(env) and time.monotonic() < deadline:
            time.sleep(0.01)


def main():
    zolt = os.path.realpath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    out = os.path.join(os.path.dirname(zolt), "..", "bench-startup-wayland")
    os.makedirs(out, exist_ok=True)
    minimal = build_minimal(out)
    programs = [
        ("zolt", "ZOLT, Rekursive Algorithmen", zolt, {}),
        ("minimal", "Minimal", minimal, {}),
        # A name that no client buffer integration has: Qt then loads none, and no EGL.
        ("zolt-no-egl", "ZOLT, Rekursive Algorithmen", zolt,
         {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "none"}),
    ]
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["XDG_RUNTIME_DIR"] = runtime
    weston = start_weston(runtime, env)
    results = {program[0]: ([], []) for program in programs}
    try:
        for _ in range(rounds):
            for program in programs:
                milliseconds, kib = measure_once(program, env)
                results[program[0]][0].append(milliseconds)
                results[program[0]][1].append(kib)
    finally:
        weston.terminate()
        weston.wait(timeout=10)
        shutil.rmtree(runtime, ignore_errors=True)
    print(f"start-up until the maximised window is shown, median (min..max) over {rounds} "
          "alternating starts each, on headless weston:")
    for name, (times, peaks) in results.items():
        print(f"  {name:12} {statistics.median(times):7.1f} ms ({min(times):.1f}.."
              f"{max(times):.1f})   peak RSS {max(peaks):7d} KiB")
    for name in ("zolt", "zolt-no-egl"):
        time_ratio = statistics.median(results[name][0]) / statistics.median(results["minimal"][0])
        memory_ratio = max(results[name][1]) / max(results["minimal"][1])
        print(f"  {name} / minimal: time ratio {time_ratio:.2f}, memory ratio {memory_ratio:.2f}")


if __name__ == "__main__":
    main()
