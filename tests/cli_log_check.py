#!/usr/bin/env python3
"""The driver's command log end to end: a session with --log, undo inside it,
then `fiefdom-cli replay` of the log, of a log saved midway, and of a log whose
lines were changed (which must not match and must exit non-zero)."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path


def run(cmd, stdin=""):
    return subprocess.run(cmd, input=stdin, capture_output=True, text=True, timeout=120)


def comparable(record):
    """A run record without its history log, which names this one run."""
    return {k: v for k, v in record.items() if k != "run_log"} if isinstance(record, dict) else record


def main():
    cli, data = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        log, midway = tmp / "session.log", tmp / "midway.log"
        script = ["new", "drop 0 0 2 2", "undo", "undo", "drop 0 1 3 3", "bout",
                  f"log save {midway}", "undo", "tap 3 3", "bout", "state"]
        proc = run([cli, "--user-dir", str(tmp / "user"), "--data", data, "--seed", "3", "--log", str(log)],
                   "\n".join(script) + "\n")
        results = [json.loads(l) for l in proc.stdout.splitlines()]
        if proc.returncode != 0 or len(results) != len(script):
            return print(f"driver failed: {proc.returncode} {proc.stderr}") or 1
        expect = {2: True, 3: False, 7: False}
        for i, ok in expect.items():
            if results[i]["ok"] != ok:
                failures.append(f"'{script[i]}': ok is {results[i]['ok']}, expected {ok}")
        if results[3].get("error") != "nothing to undo":
            failures.append(f"second undo: {results[3].get('error')}")
        if results[7].get("error") != "a new bout began":
            failures.append(f"undo after a bout: {results[7].get('error')}")
        final = comparable(results[-1]["state"])

        for name, path, code, matches in (("log", log, 0, True), ("midway", midway, 0, True)):
            r = run([cli, "replay", "--data", data, str(path)])
            out = json.loads(r.stdout)
            if r.returncode != code or out.get("matches") is not matches or not out.get("ok"):
                failures.append(f"replay of the {name}: exit {r.returncode}, {r.stdout[:200]}")
            if name == "log" and comparable(out.get("state")) != final:
                failures.append("the replayed record differs from the session's last state")

        changed = tmp / "changed.log"
        changed.write_text(log.read_text().replace("drop 0 1 3 3", "drop 0 1 3 2"))
        r = run([cli, "replay", "--data", data, str(changed)])
        if r.returncode == 0 or json.loads(r.stdout).get("matches") is not False:
            failures.append(f"a changed log replayed as matching: {r.stdout[:200]}")
        r = run([cli, "replay", "--data", data, str(tmp / "missing.log")])
        if r.returncode == 0 or json.loads(r.stdout).get("ok") is not False:
            failures.append(f"a missing log was not refused: {r.stdout[:200]}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
