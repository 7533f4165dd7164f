#!/usr/bin/env python3
"""Kills the client's main job at fixed points of its start-up and restarts it with its data kept.

    scripts/kill_restart.py BUILD_DIR PACK PINNED OUT [POINT...]

For each kill point (all of them, or those named), side by side, each against a loopback game
server of its own (BUILD_DIR/tests/loopback_game_server serving the bundles of PACK, zkpack's
folder, and the battle sample's campaign): the client (BUILD_DIR/src/zkclient) starts with an
emptied data folder, OUT/<point>/data, and is killed with SIGKILL as soon as it prints the
point's step line (a step line is printed when the step begins, after everything before it is
done). Then it starts again on the same folder with --keep-data. The restart passes when:
  - it plays the main job as pinned: the [main] section of PINNED (scripts/check_runs.py), the
    lobby reached and the stage won;
  - it keeps the account: the guest id stored when the run was killed (every point comes after
    the gate's answer stored one) is the guest id stored after the restart;
  - it asks the terms again exactly when the killed run had not stored them agreed, and each
    point pins whether it had;
  - it leaves no temporary file of an interrupted write (".NAME.tmp<pid>.<n>") in the folder:
    those the kill left, and one of the killed process made beside its tables after the kill.
The stored values are read from a copy of the settings store (settings.db and its write-ahead
log), so that reading them changes nothing the restart finds. The killed run's output goes to
OUT/<point>/killed.log, the restart's to OUT/<point>/main.log (its exit code to main.rc, which
check_runs.py reads). The script prints a line per point, what failed with the end of the
client's log, and a last line with the count; it exits 1 when any point failed.
"""

import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runs  # noqa: E402  (the pinned main job and its step lines)

# The kill points: the step line the killed run ends on, what it has stored by then (the terms
# agreed or not), and where that is in the start-up.
POINTS = [
    ("game data", False, "the balance tables written, their load begun"),
    ("bundles", False, "the bundle download begun"),
    ("first data", True, "the terms agreed, the first data asked for"),
    ("main scene", True, "the lobby's load begun"),
]

TEMP_FILE = re.compile(r"^\..+\.tmp\d+\.\d+$")
PLANTED = ".Balance.zip.tmp{pid}.0"
URL = re.compile(r"http://127\.0\.0\.1:[0-9]+")
KEY_GUEST = "option_user_guest"
KEY_TERMS = "user_privacy_agree"
SERVER_START_SECONDS = 10
KILLED_RUN_SECONDS = 60  # from the start to the kill point
RESTART_SECONDS = 120  # the whole main job
TAIL = 15


class Failure(Exception):
    def __init__(self, what, log=None):
        super().__init__(what)
        self.log = log


def start_server(build, pack, folder):
    """A loopback game server of its own on a free port; answers (process, address)."""
    log_path = os.path.join(folder, "server.log")
    log = open(log_path, "w", encoding="utf-8")
    server = subprocess.Popen(
        [os.path.join(build, "tests", "loopback_game_server"), "--port", "0",
         "--bundles", os.path.join(pack, "server"), "--battle-samples", "samples/battle"],
        stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    log.close()
    deadline = time.monotonic() + SERVER_START_SECONDS
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            found = URL.search(f.read())
        if found:
            return server, found.group(0)
        if server.poll() is not None:
            break
        time.sleep(0.05)
    server.kill()
    server.wait()
    raise Failure("the loopback game server did not start", log_path)


def client_command(build, pack, url, data, keep):
    # Unpaced, as the other pinned runs: the frames take no longer than they need.
    command = [os.path.join(build, "src", "zkclient"), "--server", url, "--fast",
               "--shipped", os.path.join(pack, "shipped"),
               "--resources", os.path.join(pack, "Resources"), "--data", data]
    return command + (["--keep-data"] if keep else [])


def run_until(command, log_path, step, seconds):
    """Runs the client, its output to log_path, and kills it with SIGKILL as soon as it prints
    the step line of `step`; answers the step's frame and the process id. Fails when it ends or
    times out first."""
    env = dict(os.environ, LC_ALL="C")
    with open(log_path, "w", encoding="utf-8") as log:
        client = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  stdin=subprocess.DEVNULL, env=env)
        timer = threading.Timer(seconds, client.kill)
        timer.start()
        frame = None
        try:
            for raw in client.stdout:
                line = raw.decode("utf-8", "replace")
                log.write(line)
                m = check_runs.STEP_LINE.match(line.rstrip("\n"))
                if m and m.group(1) == step:
                    client.send_signal(signal.SIGKILL)
                    frame = re.search(r"frame\s+(\d+)", line).group(1)
                    break
        finally:
            timer.cancel()
            client.stdout.close()
            client.wait()
    if frame is None:
        ended = "timed out" if client.returncode == -signal.SIGKILL else f"exit {client.returncode}"
        raise Failure(f"the killed run never printed its step line ({ended})", log_path)
    return frame, client.pid


def run_whole(command, folder, seconds):
    """Runs the client to its end, its output to folder/main.log and its exit code to main.rc."""
    env = dict(os.environ, LC_ALL="C")
    with open(os.path.join(folder, "main.log"), "w", encoding="utf-8") as log:
        try:
            code = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                  stdin=subprocess.DEVNULL, env=env, timeout=seconds).returncode
        except subprocess.TimeoutExpired:
            code = "timed out"
    with open(os.path.join(folder, "main.rc"), "w", encoding="utf-8") as rc:
        rc.write(f"{code}\n")


def stored(data, copy):
    """The guest id and the terms flag in data's settings store, read from a copy made in copy:
    (guest id or "", agreed), or None when there is no store."""
    store = os.path.join(data, "data", "settings.db")
    if not os.path.exists(store):
        return None
    shutil.rmtree(copy, ignore_errors=True)
    os.makedirs(copy)
    for suffix in ("", "-wal"):
        if os.path.exists(store + suffix):
            shutil.copyfile(store + suffix, os.path.join(copy, "settings.db" + suffix))
    db = sqlite3.connect(os.path.join(copy, "settings.db"))
    try:
        rows = dict(db.execute("SELECT key, COALESCE(sval, ival) FROM kv WHERE key IN (?, ?)",
                               (KEY_GUEST, KEY_TERMS)).fetchall())
    except sqlite3.DatabaseError as e:
        raise Failure(f"the settings store does not read: {e}")
    finally:
        db.close()
    shutil.rmtree(copy, ignore_errors=True)
    return str(rows.get(KEY_GUEST) or ""), str(rows.get(KEY_TERMS, "0")) not in ("0", "")


def temp_files(root):
    found = []
    for folder, _, files in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, f), root)
                  for f in files if TEMP_FILE.match(f)]
    return sorted(found)


def check_point(point, build, pack, main_pins, out):
    """Runs one kill point; answers its report line. Raises Failure."""
    step, agreed, _ = point
    folder = os.path.join(out, step.replace(" ", "-"))
    os.makedirs(folder)
    data = os.path.join(folder, "data")
    server, url = start_server(build, pack, folder)
    try:
        killed_log = os.path.join(folder, "killed.log")
        frame, pid = run_until(client_command(build, pack, url, data, False), killed_log, step,
                               KILLED_RUN_SECONDS)
        before = stored(data, os.path.join(folder, "killed-store"))
        left = len(temp_files(data))
        if before is None or not before[0]:
            raise Failure("the killed run had stored no guest id", killed_log)
        if before[1] != agreed:
            raise Failure(f"the killed run had {'' if before[1] else 'not '}stored the terms "
                          f"agreed, pinned {'agreed' if agreed else 'not agreed'}", killed_log)
        # A kill lands inside a write only by chance: the half-written temporary file such a kill
        # leaves (the killed process's, beside the tables it wrote) is made here, every time.
        with open(os.path.join(data, "data", PLANTED.format(pid=pid)), "wb") as f:
            f.write(b"PK\x03\x04 half written")
        run_whole(client_command(build, pack, url, data, True), folder, RESTART_SECONDS)
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
    restart_log = os.path.join(folder, "main.log")
    faults, lines = check_runs.check(main_pins, folder)
    after = stored(data, os.path.join(folder, "restart-store"))
    if after is None:
        faults.append("the restart left no settings store")
    elif after[0] != before[0]:
        faults.append("the restart stored another guest id: a new account")
    elif not after[1]:
        faults.append("the restart did not store the terms agreed")
    asked = any(l.strip() == "answered: terms" for l in lines)
    if asked == before[1]:
        faults.append("the restart asked the terms again, though they were agreed" if asked
                      else "the restart did not ask the terms, though they were not agreed")
    if stale := temp_files(data):
        faults.append("temporary files left: " + ", ".join(stale))
    if faults:
        raise Failure("; ".join(faults), restart_log)
    return (f"killed at frame {frame}, {left} temporary files left (and one made); the restart "
            f"{'asked' if asked else 'did not ask'} the terms, kept the guest id, won the stage")


def tail(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()[-TAIL:]
    except OSError:
        return []


def main(argv):
    if len(argv) < 5:
        print("usage: scripts/kill_restart.py BUILD_DIR PACK PINNED OUT [POINT...]",
              file=sys.stderr)
        return 2
    build, pack, pinned, out = argv[1:5]
    names = argv[5:]
    points = [p for p in POINTS if not names or p[0] in names]
    if unknown := set(names) - {p[0] for p in POINTS}:
        print(f"kill_restart: no kill point {', '.join(sorted(unknown))}", file=sys.stderr)
        return 2
    try:
        main = next(r for r in check_runs.read_pins(pinned) if r["name"] == "main")
    except (OSError, ValueError, StopIteration) as e:
        print(f"kill_restart: no [main] section in {pinned}: {e}", file=sys.stderr)
        return 2
    main_pins = main
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    results = {}

    def run(point):
        try:
            results[point[0]] = (True, check_point(point, build, pack, main_pins, out), None)
        except Failure as f:
            results[point[0]] = (False, str(f), f.log)
        except Exception as e:  # a fault of this script: reported as the point's failure
            results[point[0]] = (False, f"{type(e).__name__}: {e}", None)

    threads = [threading.Thread(target=run, args=(p,)) for p in points]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    # The points that passed first, so that the end of the output shows what failed.
    failed = [p for p in points if not results[p[0]][0]]
    for step, _, where in points:
        if results[step][0]:
            print(f"kill point {step} ({where}): passed: {results[step][1]}")
    for step, _, where in failed:
        _, what, log = results[step]
        print(f"kill point {step} ({where}): FAILED: {what}")
        if log:
            print(f"  the end of {log}:")
            for l in tail(log):
                print(f"    {l}")
    print(f"kill and restart: {len(points) - len(failed)} of {len(points)} kill points passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
