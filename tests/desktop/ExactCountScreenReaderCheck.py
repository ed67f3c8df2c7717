"""What a screen reader finds of the exact count's window once it is open: a frame "Conteggio
esatto" whose number, named for the reader, reads back the digits of 40 onto 40 and cannot be
edited, with its buttons named. Usage: ExactCountScreenReaderCheck.py APPLICATION-NAME"""
import sys

import pyatspi

from ScreenReaderCheck import application, descendants, eventually, fail

CAPTION = "Conteggio esatto"
DIGITS_NAME = "Numero esatto di funzioni suriettive"
DIGITS_40_40 = "815915283247897734345611269596115894272000000000"


def frame_named(app, caption):
    return next((child for child in app
                 if child is not None and child.getRole() == pyatspi.ROLE_FRAME
                 and child.name == caption), None)


def main():
    app = eventually(lambda: application(sys.argv[1]))
    if app is None:
        fail(f"no application \"{sys.argv[1]}\" on the accessibility bus")
    frame = eventually(lambda: frame_named(app, CAPTION))
    if frame is None:
        fail(f"no frame \"{CAPTION}\" among {[child.name for child in app if child is not None]}")
    print(f"ok: the exact count's window is a frame named \"{CAPTION}\"")

    number = next((a for a in descendants(frame) if a.name == DIGITS_NAME), None)
    if number is None:
        fail(f"no object named \"{DIGITS_NAME}\" in the window")
    text = number.queryText()
    read = eventually(lambda: text.getText(0, -1) == DIGITS_40_40 and DIGITS_40_40)
    if not read:
        fail(f"the number reads \"{text.getText(0, -1)}\", expected {DIGITS_40_40}")
    if number.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the number is editable")
    print("ok: the number reads back the 48 digits of 40 onto 40, read-only")

    buttons = sorted(b.name for b in descendants(frame) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if not {"Copia", "Chiudi"} <= set(buttons):
        fail(f"the window's buttons are named {buttons}")
    print(f"ok: the buttons are named {buttons}")


main()
