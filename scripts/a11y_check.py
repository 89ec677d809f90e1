#!/usr/bin/python3
"""Reads the running app through AT-SPI as a screen reader does (pyatspi), presses its
controls through their accessible actions, and fails on what a blind user could not read.
Started by scripts/a11y_check.sh, which provides the display, the D-Bus session and the
accessibility bus."""
import sys
import time

import pyatspi

failures = []
passes = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    (passes if ok else failures).append(what)


def app_node(name, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def nodes(root):
    """Every node under root, and the paths of the null children met on the way."""
    found, nulls, todo = [], [], [(root, "app")]
    while todo:
        node, path = todo.pop()
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                nulls.append("%s/%d" % (path, i))
                continue
            found.append(child)
            todo.append((child, "%s/%d %s" % (path, i, child.name)))
    return found, nulls


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def spoken(node):
    """What a screen reader says for a node: name, role, value, states."""
    words = [node.name, node.getRoleName()]
    text = text_of(node)
    if text and node.getRole() != pyatspi.ROLE_DOCUMENT_FRAME:
        words.append(text)
    states = node.getState()
    for state, word in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused")):
        if states.contains(state):
            words.append(word)
    if not states.contains(pyatspi.STATE_ENABLED):
        words.append("unavailable")
    return " ".join(w for w in words if w)


def find(app, name, role=None, wait=10):
    end = time.time() + wait
    while time.time() < end:
        for node in nodes(app)[0]:
            # Landscape entries add their short name: "Body mass index (BMI)".
            named = node.name == name or node.name.startswith(name + " (")
            if named and showing(node) and (role is None or node.getRole() == role):
                return node
        time.sleep(0.2)
    return None


def press(app, name, role=pyatspi.ROLE_PUSH_BUTTON):
    node = find(app, name, role)
    check(node is not None, "press %r" % name)
    if node is None:
        return
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    time.sleep(0.6)


def screen(app, title):
    found, nulls = nodes(app)
    check(not nulls, "%s: no null children %s" % (title, nulls))
    unnamed = [n.getRoleName() for n in found if showing(n) and not n.name]
    check(not unnamed, "%s: every shown node named %s" % (title, unnamed))
    print("  screen reader, %s:" % title)
    for node in found:
        if showing(node) and node.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
                                                    pyatspi.ROLE_FRAME):
            print("    " + spoken(node))


def focused(app):
    for node in nodes(app)[0]:
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def main():
    app = app_node("caldrano")
    check(app is not None, "the app is on the accessibility bus")
    if app is None:
        return 1
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check([w.name for w in windows] == ["Caldrano"], "one window: %s" % [w.name for w in windows])
    find(app, "Total daily energy expenditure", wait=20)
    screen(app, "start")
    holder = focused(app)
    check(holder is not None, "the start screen has a focused entry: %s" % (spoken(holder) if holder else None))

    press(app, "Total daily energy expenditure")
    age = find(app, "Age", pyatspi.ROLE_TEXT)
    check(age is not None and text_of(age) == "30", "the stored age reads 30")
    check(age is not None and age.getState().contains(pyatspi.STATE_FOCUSED),
          "the selected age field has the focus")
    for key in ("Clear entry", "4", "2"):
        press(app, key)
    check(age is not None and text_of(age) == "42", "the typed age reads %r" % text_of(age) if age else None)
    unit = find(app, "Weight unit", pyatspi.ROLE_COMBO_BOX)
    check(unit is not None and text_of(unit) == "lb", "the weight unit list reads lb")
    screen(app, "TDEE")

    press(app, "Calculate")
    pane = find(app, "Result", pyatspi.ROLE_DOCUMENT_FRAME)
    result = text_of(pane) if pane else ""
    line = [l for l in result.splitlines() if l.startswith("TDEE = ")]
    check(bool(line), "the result reads %r" % (line[0] if line else result))
    holder = focused(app)
    print("  focus after Calculate: %s" % (spoken(holder) if holder else "none"))
    check(holder is not None and holder.getRole() == pyatspi.ROLE_DOCUMENT_FRAME,
          "the new result takes the focus")
    screen(app, "TDEE result")

    for title, presses in (("BMR", ["Main menu", "Basal metabolic rate"]),
                           ("BMI", ["Main menu", "Body mass index"]),
                           ("Settings", ["Settings"]),
                           ("About", ["About"]),
                           ("start again", ["OK"]),
                           ("TDEE again", ["Total daily energy expenditure"]),
                           ("About from the start", ["Main menu", "About"])):
        for name in presses:
            role = pyatspi.ROLE_PAGE_TAB if name == "About" and title == "About" else None
            press(app, name, role) if role else press(app, name, None)
        screen(app, title)
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
