#!/usr/bin/python3
"""Makes the linked page self-contained: emcc's script goes inline in place of the tag that loads
it, and the WebAssembly module goes into the page's loader gzip-compressed and in base64, less
than half the size of the module in base64 alone; the two files beside the page are removed.
Usage: EmbedProgram.py PAGE"""
import base64
import gzip
import os
import sys

MODULE_PLACEHOLDER = "@PROGRAM_MODULE@"


def main(page):
    folder, name = os.path.split(page)
    stem = os.path.splitext(name)[0]
    script_path = os.path.join(folder, stem + ".js")
    module_path = os.path.join(folder, stem + ".wasm")
    with open(page, encoding="utf-8") as f:
        html = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    with open(module_path, "rb") as f:
        module = f.read()
    tag = '<script async type="text/javascript" src="%s.js"></script>' % stem
    if html.count(tag) != 1 or html.count(MODULE_PLACEHOLDER) != 1:
        sys.exit("%s: expected one script tag %s and one %s" % (page, tag, MODULE_PLACEHOLDER))
    if "</script" in script.lower():
        sys.exit("%s: the script would end the page's <script> element early" % script_path)
    packed = base64.b64encode(gzip.compress(module, compresslevel=9, mtime=0)).decode("ascii")
    html = (html.replace(tag, "<script>\n" + script.strip() + "\n</script>")
                .replace(MODULE_PLACEHOLDER, packed))
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)
    os.remove(script_path)
    os.remove(module_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
