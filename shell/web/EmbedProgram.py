#!/usr/bin/python3
"""Makes the linked page self-contained: emcc's script and its WebAssembly module go into the page's
loaders gzip-compressed and in base64, less than half their size in base64 alone, in place of the
tag that loads the script; the two files beside the page are removed. The
exact count's page script, its worker script and its module go in gzip-compressed too, written in
base 85, which is smaller than base64, as data that the page reads only when it needs them. The
gzip streams are zopfli's, a twentieth smaller than gzip's own best, and the page may not grow
beyond LARGEST_PAGE.
Usage: EmbedProgram.py ZOPFLI PAGE EXACT_PAGE_SCRIPT EXACT_WORKER_SCRIPT EXACT_WORKER_MODULE"""
import base64
import os
import subprocess
import sys

# The page's bytes at most: one file that a phone loads at once, whatever it carries.
LARGEST_PAGE = 160000

MODULE_PLACEHOLDER = "@PROGRAM_MODULE@"
SCRIPT_PLACEHOLDER = "@PROGRAM_SCRIPT@"
EXACT_PAGE_PLACEHOLDER = "@EXACT_PAGE@"
WORKER_PLACEHOLDER = "@EXACT_WORKER@"
WORKER_MODULE_PLACEHOLDER = "@EXACT_MODULE@"


# Printable ASCII without what HTML or a script's text could read as markup or a quote; the page's
# exactBytes reads them back.
BASE85_DIGITS = "".join(c for c in map(chr, range(33, 127)) if c not in "<>&\"'\\`")[:85]


def compressed(path):
    return subprocess.run([ZOPFLI, "--gzip", "-c", path], check=True,
                          stdout=subprocess.PIPE).stdout


def base85(data):
    """The data's length, ":", then five digits for each four bytes, most significant first."""
    padded = data + bytes(-len(data) % 4)
    words = []
    for start in range(0, len(padded), 4):
        value = int.from_bytes(padded[start:start + 4], "big")
        digits = []
        for _ in range(5):
            value, digit = divmod(value, 85)
            digits.append(BASE85_DIGITS[digit])
        words.append("".join(reversed(digits)))
    return "%d:%s" % (len(data), "".join(words))


def main(page, exact_page_script_path, worker_script_path, worker_module_path):
    folder, name = os.path.split(page)
    stem = os.path.splitext(name)[0]
    script_path = os.path.join(folder, stem + ".js")
    module_path = os.path.join(folder, stem + ".wasm")
    with open(page, encoding="utf-8") as f:
        html = f.read()
    tag = '<script async type="text/javascript" src="%s.js"></script>' % stem
    placeholders = (MODULE_PLACEHOLDER, SCRIPT_PLACEHOLDER, EXACT_PAGE_PLACEHOLDER,
                    WORKER_PLACEHOLDER, WORKER_MODULE_PLACEHOLDER)
    if html.count(tag) != 1 or any(html.count(name) != 1 for name in placeholders):
        sys.exit("%s: expected one script tag %s and one each of %s" % (page, tag, placeholders))
    html = (html.replace(tag + "\n", "")
                .replace(SCRIPT_PLACEHOLDER,
                         base64.b64encode(compressed(script_path)).decode("ascii"))
                .replace(MODULE_PLACEHOLDER,
                         base64.b64encode(compressed(module_path)).decode("ascii"))
                .replace(EXACT_PAGE_PLACEHOLDER, base85(compressed(exact_page_script_path)))
                .replace(WORKER_PLACEHOLDER, base85(compressed(worker_script_path)))
                .replace(WORKER_MODULE_PLACEHOLDER, base85(compressed(worker_module_path))))
    size = len(html.encode("utf-8"))
    if size > LARGEST_PAGE:
        sys.exit("%s: %d bytes, more than the %d a page may have" % (page, size, LARGEST_PAGE))
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)
    os.remove(script_path)
    os.remove(module_path)


if __name__ == "__main__":
    ZOPFLI = sys.argv[1]
    main(*sys.argv[2:])
