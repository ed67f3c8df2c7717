#!/usr/bin/env python3
"""The enumerations that the web widgetset's page side mirrors, compared with the C++ ones.

Usage: DomMirrorTest.py HEADER... -- SCRIPT...

Every enumerator of every enumeration in the headers must carry an explicit value; every object
literal of the scripts named as one of those enumerations (`Key: {Tab: 0, ...}`) must hold the same
names with the same values; and the enumerations that the page reads (REQUIRED) must be mirrored.
"""
import re
import sys

# What the page and the form library pass to each other as numbers.
REQUIRED = {"Key", "PageEvent", "PageModifier"}

ENUM = re.compile(r"enum\s+(?:class\s+)?(\w+)\s*\{([^}]*)\}", re.S)
MIRROR = re.compile(r"^\s*(\w+):\s*\{([^{}]*)\}", re.M)


def without_comments(text):
    return re.sub(r"//[^\n]*", "", text)


def enumerations(header, problems):
    found = {}
    for name, body in ENUM.findall(without_comments(open(header, encoding="utf-8").read())):
        values = {}
        for item in filter(None, (part.strip() for part in body.split(","))):
            enumerator, equals, value = item.partition("=")
            if not equals:
                problems.append(f"{header}: {name}::{enumerator.strip()} has no explicit value")
                continue
            values[enumerator.strip()] = int(value.strip(), 0)
        found[name] = values
    return found


def mirrors(script, names):
    found = {}
    for name, body in MIRROR.findall(without_comments(open(script, encoding="utf-8").read())):
        if name not in names:
            continue
        values = {}
        for item in filter(None, (part.strip() for part in body.split(","))):
            key, _, value = item.partition(":")
            values[key.strip()] = int(value.strip(), 0)
        found[name] = (script, values)
    return found


def main(arguments):
    split = arguments.index("--")
    headers, scripts = arguments[:split], arguments[split + 1:]
    problems = []
    cpp = {}
    for header in headers:
        cpp.update(enumerations(header, problems))
    js = {}
    for script in scripts:
        js.update(mirrors(script, cpp.keys()))
    for name in sorted(REQUIRED - js.keys()):
        problems.append(f"no script mirrors {name}")
    for name, (script, values) in sorted(js.items()):
        if values != cpp[name]:
            problems.append(f"{script}: {name} is {values}, the C++ one {cpp[name]}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
