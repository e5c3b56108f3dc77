#!/usr/bin/env python3
"""Rewrites scenario lines so that they name their controls as the page's code does.

    scripts/cases_to_names.py [FILE.jsonl ...]

Without arguments it rewrites the project's own tables: tests/cases/<group>/*.jsonl and
tests/e2e/scenarios.jsonl. In every step, a control given by number ("set", "select", "click",
"blur", "key" ... "at") becomes the constant name the addressed page declares for it in
src/res/ids/*_ids.h, and a "nav" number the main window's name; a number inside a row of
controls becomes NAME+k. The keys of an expected "controls" object are renamed the same way.
A number the dialog does not declare stays a number. Comment lines (//) and blank lines are
kept as they are; lines already written with names are left alone, so running it twice changes
nothing.
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
MAIN_WINDOW = 102
STEP_KEYS = ("set", "select", "click", "blur", "at")


def load_names():
    """{template number: {control number: name}} from the ids headers."""
    dialogs = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "src/res/ids/*_ids.h"))):
        text = open(path, encoding="utf-8").read()
        idd = re.search(r"static constexpr int IDD = (\d+);", text)
        if idd is None:
            continue
        names = {}
        for name, first, count in re.findall(r"\bX\((IDC_\w+), (\d+)(?:, (\d+))?\)", text):
            for k in range(int(count or 1)):
                names[int(first) + k] = name if k == 0 else f"{name}+{k}"
        dialogs[int(idd.group(1))] = names
    return dialogs


def rename(value, names):
    if isinstance(value, int) and not isinstance(value, bool) and value in names:
        return names[value]
    return value


def convert(scenario, dialogs):
    page = scenario.get("page")
    if not isinstance(page, int) or page not in dialogs:
        return scenario
    names, main = dialogs[page], dialogs[MAIN_WINDOW]
    for step in scenario.get("steps", []) if isinstance(scenario.get("steps"), list) else []:
        if not isinstance(step, dict):
            continue
        for key in STEP_KEYS:
            if key in step:
                step[key] = rename(step[key], names)
        if "nav" in step:
            step["nav"] = rename(step["nav"], main)
    controls = scenario.get("expect", {}).get("controls") if isinstance(
        scenario.get("expect"), dict) else None
    if isinstance(controls, dict):
        renamed = {}
        for key, value in controls.items():
            named = names.get(int(key)) if key.isdigit() else None
            renamed[named or key] = value
        scenario["expect"]["controls"] = renamed
    return scenario


def convert_file(path, dialogs):
    lines = open(path, encoding="utf-8").read().split("\n")
    out = []
    for line in lines:
        if not line.strip() or line.startswith("//"):
            out.append(line)
            continue
        scenario = json.loads(line)
        out.append(json.dumps(convert(scenario, dialogs), ensure_ascii=False))
    text = "\n".join(out)
    changed = text != "\n".join(lines)
    if changed:
        open(path, "w", encoding="utf-8").write(text)
    return changed


def main(argv):
    dialogs = load_names()
    files = argv or sorted(glob.glob(os.path.join(ROOT, "tests/cases/**/*.jsonl"), recursive=True)) + [
        os.path.join(ROOT, "tests/e2e/scenarios.jsonl")]
    for path in files:
        if convert_file(path, dialogs):
            print("named:", os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
