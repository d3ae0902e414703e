#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Tarvolin costs the desk, beside the break reminders Debian packages.

On one private Xvfb display with a private session bus, a stand-in system bus and an XEmbed tray
host (trayer), starts each program alone with a temporary HOME: Tarvolin (window hidden), Workrave,
Safe Eyes, and Tarvolin again with its window shown. For each it reports the seconds to a tray
icon, RSS and PSS of all its processes, threads, CPU over an idle window as % of one core, and
wakeups per second; then the ratios Tarvolin / peer. Prints Markdown for bench/RESULTS.md.

    bench/peers.py [--tarvolin build/tarvolin] [--seconds 120] [--only-tarvolin]

Needs: xvfb trayer xdotool x11-utils dbus workrave safeeyes gir1.2-ayatanaappindicator3-0.1.
"""
import argparse
import os
import platform
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Neither bus activates services: each program is measured with the processes it starts itself,
# not with an accessibility bus or a notification daemon some bus would start on its behalf.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def wait_for(condition, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


class Desk:
    """Xvfb, two buses and a tray host, torn down in reverse order."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
                    "XDG_SESSION_TYPE": "x11"}
        self.env["DISPLAY"] = self._start_x()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus("session")
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._start_bus("system")
        self._start_tray()

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env if "env" not in kwargs else kwargs.pop("env"),
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _start_x(self):
        read, write = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            sys.exit("peers: Xvfb did not start")
        return ":" + number

    def _start_bus(self, name):
        socket = os.path.join(self.root, name + "-bus")
        config = os.path.join(self.root, name + "-bus.conf")
        with open(config, "w") as file:
            file.write(BUS_CONFIG.format(path=socket))
        # Unprivileged, it says at start that it cannot raise its file limit: nothing that matters here.
        bus = self._spawn(["dbus-daemon", "--nofork", "--config-file=" + config, "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return bus.stdout.readline().strip()

    def _start_tray(self):
        # trayer now and then gives up at once on a brand-new display: once more then.
        for _ in range(3):
            tray = self._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                                "--width", "160", "--height", "28"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if wait_for(lambda: self.panel() or tray.poll() is not None, 20) and self.panel():
                return
        sys.exit("peers: no tray host")

    def run(self, argv):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True)
        return result.stdout if result.returncode == 0 else ""

    def panel(self):
        return self.run(["xdotool", "search", "--onlyvisible", "--name", "^panel$"]).split("\n")[0]

    def docked(self):
        """How many windows the tray host holds: one more for each docked icon."""
        tree = self.run(["xwininfo", "-tree", "-id", self.panel()])
        return sum(1 for line in tree.splitlines() if line.strip().startswith("0x"))

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


def children_of():
    tree = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as file:
                    fields = file.read().rsplit(")", 1)[1].split()
                tree.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    return tree


def process_tree(pid):
    tree, found, todo = children_of(), [], [pid]
    while todo:
        current = todo.pop()
        found.append(current)
        todo.extend(tree.get(current, []))
    return found


def read_fields(path, names):
    values = {}
    try:
        with open(path) as file:
            for line in file:
                key, _, rest = line.partition(":")
                if key in names:
                    values[key] = int(rest.split()[0])
    except OSError:
        pass
    return values


def counters(pids):
    """Per thread: CPU nanoseconds and context switches; per process: CPU of reaped children."""
    threads, reaped_ns = {}, 0
    tick_ns = 1e9 / os.sysconf("SC_CLK_TCK")
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
            reaped_ns += (int(fields[13]) + int(fields[14])) * tick_ns  # cutime, cstime
            tasks = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tasks:
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as file:
                    cpu_ns = int(file.read().split()[0])
            except OSError:
                continue
            status = read_fields(f"/proc/{pid}/task/{tid}/status",
                                 ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"))
            threads[(pid, tid)] = (cpu_ns, sum(status.values()))
    return threads, reaped_ns


def spent(before, after):
    """CPU nanoseconds and context switches between two readings. A thread born in between counts
    from zero; one that ended in between is lost, as /proc keeps nothing of it."""
    (threads0, reaped0), (threads1, reaped1) = before, after
    cpu_ns, switches = reaped1 - reaped0, 0
    for key, (cpu, count) in threads1.items():
        cpu0, count0 = threads0.get(key, (0, 0))
        cpu_ns += cpu - cpu0
        switches += count - count0
    return cpu_ns, switches


def memory(pids):
    total = {"Rss": 0, "Pss": 0, "Private_Dirty": 0, "Threads": 0}
    for pid in pids:
        for key, value in read_fields(f"/proc/{pid}/smaps_rollup", ("Rss", "Pss", "Private_Dirty")).items():
            total[key] += value
        total["Threads"] += read_fields(f"/proc/{pid}/status", ("Threads",)).get("Threads", 0)
    return total


def measure(desk, name, pid, icon_seconds, seconds, settle):
    time.sleep(settle)  # start-up work done, caches warm: the idle state a desk lives in
    before = counters(process_tree(pid))
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    pids = process_tree(pid)
    cpu_ns, switches = spent(before, counters(pids))
    mem = memory(pids)
    return {"name": name, "icon": icon_seconds, "processes": len(pids), "threads": mem["Threads"],
            "rss": mem["Rss"] / 1024, "pss": mem["Pss"] / 1024, "dirty": mem["Private_Dirty"] / 1024,
            "cpu": 100 * cpu_ns / 1e9 / elapsed, "wakeups": switches / elapsed}


def launch(desk, argv, home):
    for folder in (".config", ".local/share", ".cache", "run"):
        os.makedirs(os.path.join(home, folder), mode=0o700, exist_ok=True)
    env = dict(desk.env, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
               XDG_CACHE_HOME=home + "/.cache", XDG_RUNTIME_DIR=home + "/run")
    before = desk.docked()
    started = time.monotonic()
    process = desk._spawn(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(lambda: desk.docked() > before or process.poll() is not None, 60) or process.poll() is not None:
        sys.exit(f"peers: {argv[0]} showed no tray icon")
    return process, env, time.monotonic() - started


def tarvolin_window(desk):
    """The main window: of Tarvolin's visible windows, the one at least the dashboard's size."""
    for window in desk.run(["xdotool", "search", "--onlyvisible", "--classname", "tarvolin"]).split():
        size = desk.run(["xdotool", "getwindowgeometry", window]).rsplit(" ", 1)[-1].strip()
        width, _, height = size.partition("x")
        if width.isdigit() and height.isdigit() and int(width) >= 380 and int(height) >= 480:
            return window
    return None


def stop(process):
    for pid in reversed(process_tree(process.pid)):
        try:
            os.kill(pid, 15)
        except OSError:
            pass
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
    time.sleep(1)  # the tray host lets the icon go


def measure_tarvolin(desk, binary, root, args):
    process, env, icon = launch(desk, [binary], os.path.join(root, "tarvolin"))
    # Launched by hand long after login, it opens its window; closing it only hides it.
    window = wait_for(lambda: tarvolin_window(desk), 10)
    if window:
        desk.run(["xdotool", "windowfocus", "--sync", window, "key", "ctrl+w"])
        wait_for(lambda: not tarvolin_window(desk), 10)
    hidden = measure(desk, "Tarvolin", process.pid, icon, args.seconds, args.settle)
    # A second launch brings the running copy's window forward and ends.
    subprocess.run([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    if not wait_for(lambda: tarvolin_window(desk), 10):
        sys.exit("peers: Tarvolin's window did not come back")
    shown = measure(desk, "Tarvolin, window shown", process.pid, icon, args.seconds, args.settle)
    stop(process)
    return hidden, shown


def machine():
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")),
               platform.processor())
    with open("/etc/debian_version") as file:
        debian = file.read().strip()
    return f"{cpu}, {os.cpu_count()} cores, Linux {platform.release()}, Debian {debian}"


def table(rows, seconds):
    lines = [f"Idle window {seconds} s. Memory of all the program's processes; CPU as % of one core.", "",
             "| program | tray icon (s) | processes | threads | RSS (MiB) | PSS (MiB) | private dirty (MiB) | CPU (%) | wakeups/s |",
             "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for r in rows:
        lines.append(f"| {r['name']} | {r['icon']:.2f} | {r['processes']} | {r['threads']} | {r['rss']:.1f} | "
                     f"{r['pss']:.1f} | {r['dirty']:.1f} | {r['cpu']:.4f} | {r['wakeups']:.2f} |")
    tarvolin = rows[0]
    lines += ["", "Tarvolin (window hidden) / peer:", "",
              "| peer | PSS | CPU | wakeups |", "|---|---:|---:|---:|"]
    ratio = lambda a, b: f"{a / b:.3f}" if b else "–"
    for peer in rows[1:-1]:
        lines.append(f"| {peer['name']} | {ratio(tarvolin['pss'], peer['pss'])} | "
                     f"{ratio(tarvolin['cpu'], peer['cpu'])} | {ratio(tarvolin['wakeups'], peer['wakeups'])} |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tarvolin", default=os.path.join(HERE, "..", "build", "tarvolin"))
    parser.add_argument("--seconds", type=float, default=120)
    parser.add_argument("--settle", type=float, default=10)
    parser.add_argument("--only-tarvolin", action="store_true", help="leave the peers out")
    args = parser.parse_args()
    binary = os.path.abspath(args.tarvolin)
    for tool in ("Xvfb", "trayer", "xdotool", "xwininfo", "dbus-daemon"):
        if not shutil.which(tool):
            sys.exit(f"peers: {tool} is missing (see the list at the top of this script)")
    with tempfile.TemporaryDirectory(prefix="tarvolin-peers-") as root:
        desk = Desk(root)
        try:
            hidden, shown = measure_tarvolin(desk, binary, root, args)
            rows = [hidden]
            peers = () if args.only_tarvolin else (("Workrave", ["workrave"]), ("Safe Eyes", ["safeeyes"]))
            # A peer that is not installed is left out, and said so.
            for name, argv in peers:
                if not shutil.which(argv[0]):
                    print(f"peers: {name} is not installed, left out", file=sys.stderr)
            peers = tuple(peer for peer in peers if shutil.which(peer[1][0]))
            for name, argv in peers:
                process, _, icon = launch(desk, argv, os.path.join(root, name.replace(" ", "")))
                rows.append(measure(desk, name, process.pid, icon, args.seconds, args.settle))
                stop(process)
            rows.append(shown)
        finally:
            desk.close()
    print(f"Machine: {machine()}\n")
    print(table(rows, args.seconds))


if __name__ == "__main__":
    main()
