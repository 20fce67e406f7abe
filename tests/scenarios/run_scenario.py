#!/usr/bin/env python3
"""Runs one scenario script through the driver and checks its expectations.

A scenario is a text file of driver commands. A line starting with '>' is an
expectation about the result of the command just before it: '> PATH == JSON'
or '> PATH != JSON', where PATH walks the result object with dots
("state.module_cell_dic.0,0.name" splits on dots only; keys may hold commas).
'> ok' and '> fail' are short for '> ok == true' and '> ok == false'.
"""
import json
import subprocess
import sys
import tempfile


def walk(obj, path):
    for part in path.split(".") if path else []:
        if isinstance(obj, list):
            obj = obj[int(part)]
        else:
            obj = obj[part]
    return obj


def main():
    cli, script, data = sys.argv[1], sys.argv[2], sys.argv[3]
    commands, checks = [], []
    with open(script, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            if text.startswith(">"):
                checks.append((len(commands) - 1, no, text[1:].strip()))
            else:
                commands.append(text)
    with tempfile.TemporaryDirectory() as user:
        proc = subprocess.run([cli, "--user-dir", user, "--data", data, "--seed", "1"],
                              input="\n".join(commands) + "\n", capture_output=True, text=True, timeout=120)
    if proc.returncode != 0:
        print(proc.stderr)
        print(f"driver exited with {proc.returncode}")
        return 1
    results = [json.loads(l) for l in proc.stdout.splitlines() if l.strip()]
    if len(results) != len(commands):
        print(f"expected {len(commands)} results, got {len(results)}")
        return 1
    failures = 0
    for index, no, check in checks:
        result = results[index]
        if check in ("ok", "fail"):
            path, op, want = "ok", "==", check == "ok"
        else:
            op = "!=" if " != " in check else "=="
            path, want_text = check.split(f" {op} ", 1)
            want = json.loads(want_text)
        try:
            got = walk(result, path.strip())
        except (KeyError, IndexError, ValueError, TypeError):
            got = "<missing>"
        good = (got == want) if op == "==" else (got != want)
        if not good:
            failures += 1
            print(f"{script}:{no}: after '{commands[index]}': {path} is {json.dumps(got, ensure_ascii=False)}, "
                  f"expected {op} {json.dumps(want, ensure_ascii=False)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
