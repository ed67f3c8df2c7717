#!/usr/bin/python3
"""Joins scripts into one for the page's packed data, without the lines that are only comments and
without indentation, which the browser never needs: a third less to carry, compressed.
Usage: PackScripts.py OUTPUT SCRIPT..."""
import re
import sys

COMMENT_LINE = re.compile(r"^[ \t]*//.*\n", re.MULTILINE)
INDENTATION = re.compile(r"^[ \t]+", re.MULTILINE)


def packed(script):
    return INDENTATION.sub("", COMMENT_LINE.sub("", script))


def main(output, *scripts):
    parts = []
    for path in scripts:
        with open(path, encoding="utf-8") as f:
            parts.append(packed(f.read()))
    with open(output, "w", encoding="utf-8") as f:
        f.write("".join(parts))


if __name__ == "__main__":
    main(*sys.argv[1:])
