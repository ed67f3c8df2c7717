#!/usr/bin/python3
"""Fills the page's template: the widgetset's style, the icon and the two Cantarell faces, each
subset to the characters that the window shows and compressed as WOFF2, all as data."""
import base64
import io
import sys

from fontTools import subset

# Every printable ASCII character (the captions, the numbers, the error messages), the degree
# sign of "N°" and the Italian accented letters.
CHARACTERS = [chr(c) for c in range(0x20, 0x7F)] + list("°àèéìíòóùúÀÈÉÌÒÙ")


def woff2_subset(path):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]  # the copyright and the licence stay with the font
    options.hinting = False
    options.desubroutinize = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(CHARACTERS))
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def data(content):
    return base64.b64encode(content).decode("ascii")


def main(template, style, icon, regular, bold, output):
    with open(template, encoding="utf-8") as f:
        page = f.read()
    with open(style, encoding="utf-8") as f:
        css = f.read()
    with open(icon, "rb") as f:
        icon_data = data(f.read())
    page = (page.replace("@STYLE@", css.strip())
                .replace("@ICON@", icon_data)
                .replace("@FONT_REGULAR@", data(woff2_subset(regular)))
                .replace("@FONT_BOLD@", data(woff2_subset(bold))))
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])
