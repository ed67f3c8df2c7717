#!/usr/bin/python3
"""Makes the linked page self-contained: emcc's script goes inline in place of the tag that loads
it, and the WebAssembly module goes into the page's loader gzip-compressed and in base64, less
than half the size of the module in base64 alone; the two files beside the page are removed. The
exact count's worker script and its module go in likewise, compressed, as data that the page reads
only when it needs them.
Usage: EmbedProgram.py PAGE EXACT_WORKER_SCRIPT EXACT_WORKER_MODULE"""
import base64
import gzip
import os
import sys

MODULE_PLACEHOLDER = "@PROGRAM_MODULE@"
WORKER_PLACEHOLDER = "@EXACT_WORKER@"
WORKER_MODULE_PLACEHOLDER = "@EXACT_MODULE@"


def read_script(path):
    with open(path, encoding="utf-8") as f:
        script = f.read()
    if "</script" in script.lower():
        sys.exit("%s: the script would end the page's <script> element early" % path)
    return script.strip()


def packed(path):
    with open(path, "rb") as f:
        return base64.b64encode(gzip.compress(f.read(), compresslevel=9, mtime=0)).decode("ascii")


def main(page, worker_script_path, worker_module_path):
    folder, name = os.path.split(page)
    stem = os.path.splitext(name)[0]
    script_path = os.path.join(folder, stem + ".js")
    module_path = os.path.join(folder, stem + ".wasm")
    with open(page, encoding="utf-8") as f:
        html = f.read()
    script = read_script(script_path)
    tag = '<script async type="text/javascript" src="%s.js"></script>' % stem
    placeholders = (MODULE_PLACEHOLDER, WORKER_PLACEHOLDER, WORKER_MODULE_PLACEHOLDER)
    if html.count(tag) != 1 or any(html.count(name) != 1 for name in placeholders):
        sys.exit("%s: expected one script tag %s and one each of %s" % (page, tag, placeholders))
    html = (html.replace(tag, "<script>\n" + script + "\n</script>")
                .replace(MODULE_PLACEHOLDER, packed(module_path))
                .replace(WORKER_PLACEHOLDER, packed(worker_script_path))
                .replace(WORKER_MODULE_PLACEHOLDER, packed(worker_module_path)))
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)
    os.remove(script_path)
    os.remove(module_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
