"""What a screen reader finds of the running program through AT-SPI: a frame named by the window's
caption, the three fields labelled by the labels beside them, and a count of 3 onto 2 made through
them. Usage: ScreenReaderCheck.py APPLICATION-NAME"""
import sys
import time

import pyatspi

PATIENCE_SECONDS = 20
LABELS = {"n": "N=", "m": "M=", "result": "N° Funnz. Suriettive ="}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def eventually(find):
    """The first non-empty answer of find within the patience, else None."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def application(name):
    apps = pyatspi.Registry.getDesktop(0)
    return next((app for app in apps if app is not None and app.name == name), None)


def labelled_by(accessible):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def has_interface(accessible, name):
    return name in accessible.get_interfaces()


def main():
    app = eventually(lambda: application(sys.argv[1]))
    if app is None:
        fail(f"no application \"{sys.argv[1]}\" on the accessibility bus")
    frames = [child for child in app if child is not None and child.getRole() == pyatspi.ROLE_FRAME]
    if [frame.name for frame in frames] != ["FUNZIONI SURIETTIVE"]:
        roles = [(child.getRoleName(), child.name) for child in app if child is not None]
        fail(f"the program's top-level objects are {roles}, "
             "expected one frame \"FUNZIONI SURIETTIVE\"")
    print("ok: the window is a frame named \"FUNZIONI SURIETTIVE\"")

    fields = {}
    for accessible in descendants(frames[0]):
        if has_interface(accessible, "EditableText"):
            labels = labelled_by(accessible)
            if len(labels) != 1:
                fail(f"field \"{accessible.name}\" is labelled by {labels}")
            fields[labels[0]] = accessible
    if sorted(fields) != sorted(LABELS.values()):
        fail(f"the fields are labelled {sorted(fields)}, expected {sorted(LABELS.values())}")
    print("ok: three fields labelled " + ", ".join(f'"{label}"' for label in LABELS.values()))

    buttons = {b.name: b for b in descendants(frames[0]) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    if "CONTEGGIA" not in buttons:
        fail(f"no button \"CONTEGGIA\" among {sorted(buttons)}")
    fields[LABELS["n"]].queryEditableText().setTextContents("3")
    fields[LABELS["m"]].queryEditableText().setTextContents("2")
    buttons["CONTEGGIA"].queryAction().doAction(0)
    result = fields[LABELS["result"]].queryText()
    shown = eventually(lambda: result.getText(0, -1) == "6" and "6") or result.getText(0, -1)
    if shown != "6":
        fail(f"counting 3 onto 2 through the screen reader's view shows \"{shown}\", expected \"6\"")
    print("ok: 3 onto 2 counted through the labelled fields gives 6")


if __name__ == "__main__":
    main()
