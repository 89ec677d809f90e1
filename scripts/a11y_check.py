#!/usr/bin/python3
"""Runs the whole task by keyboard alone, as a blind user does, and listens to what the
accessibility stack (AT-SPI) reports, as a screen reader hears it, and to what Orca speaks:
real key presses (xdotool, under the window manager) from a table of steps; after each step,
where the focus is, what was announced (focus changes, notifications, text, caret and name
changes) and what Orca spoke. Prints the transcript and fails on a step whose focus,
announcement or speech is not the expected one, on a null child or an unnamed node. Started by
scripts/a11y_check.sh, which provides the display, the D-Bus session, the accessibility bus,
Orca and the app in the language given as the first argument."""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LANGUAGE = sys.argv[1] if len(sys.argv) > 1 else "en"

# The texts a step expects, by language.
TEXTS = {
    "en": {
        "tdee": "Total daily energy expenditure", "bmi": "Body mass index",
        "age": "Age", "weight": "Weight", "height": "Height", "inches": "inches",
        "result": "Result", "email": "E-mail", "keypad": "Show keypad",
        "history": "History", "clear history": "Clear history", "back": "Back",
        "undo": "Undo", "settings": "Settings", "main": "Main menu", "about": "About",
        "ok": "OK", "language": "Language", "colour": "Colour theme",
        "cleared all": "All fields cleared", "cleared": "Age cleared",
        "missing": "Please fill in all fields: Age",
        "restored": "Restored: Age 30, Weight 160, Height 5, inches 10",
        "calculation 2": "Calculation 2 of 2: Age 45", "purple": "Purple", "grey": "Grey",
        "tdee title": "TDEE — Caldrano", "bmi title": "BMI — Caldrano",
        "settings title": "Settings — Caldrano", "locale": "en",
    },
    "de": {
        "tdee": "Täglicher Gesamtenergieumsatz", "bmi": "Body-Mass-Index",
        "age": "Alter", "weight": "Gewicht", "height": "Größe", "inches": "Zoll",
        "result": "Ergebnis", "email": "E-Mail", "keypad": "Tastenfeld einblenden",
        "history": "Verlauf", "clear history": "Verlauf löschen", "back": "Zurück",
        "undo": "Rückgängig", "settings": "Einstellungen", "main": "Hauptmenü",
        "about": "Über", "ok": "OK", "language": "Sprache", "colour": "Farbschema",
        "cleared all": "Alle Felder gelöscht", "cleared": "Alter gelöscht",
        "missing": "Bitte alle Felder ausfüllen: Alter",
        "restored": "Wiederhergestellt: Alter 30, Gewicht 160, Größe 5, Zoll 10",
        "calculation 2": "Berechnung 2 von 2: Alter 45", "purple": "Violett", "grey": "Grau",
        "tdee title": "TDEE — Caldrano", "bmi title": "BMI — Caldrano",
        "settings title": "Einstellungen — Caldrano", "locale": "de",
    },
}
T = TEXTS[LANGUAGE]

failures = []
passes = []
heard = []  # what the stack reported since the last step: (kind, text)
spoken = []  # what Orca spoke since the last step
transcript = []  # (step, what Orca spoke)

# What Orca speaks, as its speech server (scripts/orca_silent_speech.py) writes it down: one
# JSON string a line.
ORCA_SPEECH = os.environ.get("ORCA_SPEECH_LOG")
orca_read = [0]  # bytes of it read so far


def check(ok, what):
    print(("  ok    " if ok else "  FAIL  ") + what)
    (passes if ok else failures).append(what)


def describe(node):
    try:
        return "%s [%s]" % (node.name, node.getRoleName())
    except Exception:  # a node that is gone already
        return "(gone)"


def on_event(event):
    kind = event.type
    source = event.source
    try:
        if kind.startswith("object:state-changed:focused"):
            if event.detail1:
                heard.append(("focus", describe(source)))
        elif kind.startswith("object:state-changed:showing"):
            if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                heard.append(("notice", source.name))
        elif kind.startswith("object:text-changed:insert"):
            heard.append(("text", "%s: %s" % (source.name, event.any_data)))
        elif kind.startswith("object:text-caret-moved"):
            if source.getRole() == pyatspi.ROLE_DOCUMENT_FRAME:
                text = source.queryText()
                line = text.getTextAtOffset(event.detail1, pyatspi.TEXT_BOUNDARY_LINE_START)
                heard.append(("line", line[0].rstrip("\n")))
        elif kind.startswith("object:property-change:accessible-name"):
            if source.getRole() == pyatspi.ROLE_FRAME:
                heard.append(("window", source.name))
    except Exception as e:  # a node deleted while its event was on the way
        heard.append(("gone", "%s %s" % (kind, e)))


def short(text, most=90):
    """An utterance on one line, its start only when it is long."""
    text = " ".join(text.split())
    return text if len(text) <= most else text[:most] + "…"


def read_orca():
    """Adds what Orca spoke since the last read to `spoken`; True when it spoke anything."""
    if not ORCA_SPEECH:
        return False
    try:
        with open(ORCA_SPEECH, "rb") as f:
            f.seek(orca_read[0])
            chunk = f.read()
    except OSError:
        return False
    end = chunk.rfind(b"\n") + 1  # whole lines only: the rest is still being written
    orca_read[0] += end
    said = [json.loads(line) for line in chunk[:end].decode("utf-8").splitlines() if line]
    spoken.extend(said)
    return bool(said)


def orca_settles(most=8.0):
    """Waits until Orca has spoken what the last keys gave it: nothing new for 1 s."""
    if not ORCA_SPEECH:
        return
    end = time.time() + most
    quiet_since = time.time()
    while time.time() < end and time.time() - quiet_since < 1.0:
        if read_orca():
            quiet_since = time.time()
        pump(0.1)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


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


def focused_nodes(app):
    return [n for n in nodes(app)[0] if n.getState().contains(pyatspi.STATE_FOCUSED)]


def window_of(app):
    return app.getChildAtIndex(0) if app.childCount else None


last_key = [0]  # where in `heard` the events of the last key press begin


def key(name):
    last_key[0] = len(heard)
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    pump(0.7)


def tab_to(app, name, back=False, most=40):
    """Tab (Shift+Tab) until the focus is on the named control."""
    for _ in range(most):
        held = focused_nodes(app)
        if held and held[0].name == name:
            return True
        key("shift+Tab" if back else "Tab")
    held = focused_nodes(app)
    return bool(held) and held[0].name == name


# The task: what to press, then where the focus must be and what must have been announced.
# keys: xdotool key names, or ("to", NAME) to Tab on to a control, ("back to", NAME) with
# Shift+Tab; focus: the focused node's name; said: texts that must be among the notifications;
# line: a line the reading point must have read; window: the window's name; spoken: texts
# that must be in what Orca spoke; utterance: one thing Orca must have spoken as it stands
# (Backspace on "42" says "2").
def steps():
    return task() + (german_from_settings() if LANGUAGE == "en" else [])


# Settings in German: the names and the locale follow the language chosen.
def german_from_settings():
    return [
        ("Settings again", [("back to", T["settings"]), "Return"], {"focus": T["settings"]}),
        ("choose Deutsch", [("to", T["language"]), "space", "Down", "Down", "Return"],
         {"focus": T["language"], "locale": "de", "spoken": ["Deutsch"]}),
        ("OK in German", [("to", T["ok"]), "Return"],
         {"window": "BMI — Caldrano", "focus": TEXTS["de"]["height"],
          "spoken": [TEXTS["de"]["height"]]}),
    ]


def task():
    return [
        ("start screen", [], {"focus": T["tdee"], "window": "Caldrano", "spoken": [T["tdee"]]}),
        ("open TDEE", ["Return"], {"focus": T["age"], "window": T["tdee title"],
                                   "text": (T["age"], "30"), "one focus": True,
                                   "locale": T["locale"], "spoken": [T["age"]]}),
        ("Escape clears every field", ["Escape"],
         {"focus": T["age"], "said": [T["cleared all"]], "text": (T["age"], ""),
          "spoken": [T["cleared all"]]}),
        ("Undo brings them back", [("back to", T["undo"]), "Return"],
         {"said": [T["restored"]], "focus": T["settings"], "text": (T["age"], "30"),
          "spoken": [T["restored"]]}),
        ("Delete clears the age", [("to", T["age"]), "Delete"],
         {"focus": T["age"], "said": [T["cleared"]], "spoken": [T["cleared"]]}),
        ("a failure is heard at once", ["Return"],
         {"focus": T["age"], "said": [T["missing"]], "spoken": [T["missing"]]}),
        ("type the age", ["4", "2"], {"focus": T["age"], "text": (T["age"], "42")}),
        ("page 1: Calculate", ["Return"],
         {"focus": T["result"], "result": "kcal", "spoken": [T["result"], "kcal"]}),
        ("Tab leaves the pane", ["Tab"], {"focus": T["email"], "spoken": [T["email"]]}),
        ("on to Show keypad", ["Tab"], {"focus": T["keypad"], "spoken": [T["keypad"]]}),
        ("Shift+Tab back into the pane", ["shift+Tab", "shift+Tab"], {"focus": T["result"]}),
        ("read the result line by line", ["Down", "Down"],
         {"focus": T["result"], "line": True, "spoken": ["kcal"]}),
        ("Shift+Tab leaves it backwards", ["shift+Tab"], {"not focus": T["result"]}),
        ("Escape returns to the keypad", [("to", T["result"]), "Escape"], {"focus": T["age"]}),
        ("page 2: a second result", ["BackSpace", "5", "Return"],
         {"focus": T["result"], "result": "kcal", "spoken": ["kcal"], "utterance": "2"}),
        ("keys still work after two pages", ["Tab", "Tab"], {"focus": T["keypad"]}),
        ("page 3: the history", [("to", T["history"]), "Return"],
         {"focus": T["result"], "spoken": [T["result"]]}),
        ("Clear history is reached", [("to", T["clear history"])],
         {"focus": T["clear history"], "spoken": [T["clear history"]]}),
        # Tab went through the weight on its way: the weight is the selected field now.
        ("back to the keypad", [("to", T["keypad"]), "Return"], {"focus": T["weight"]}),
        ("Back shows the last calculation", [("back to", T["back"]), "Return"],
         {"said": [T["calculation 2"]], "focus": T["back"], "spoken": [T["calculation 2"]]}),
        ("page 4: Calculate again", [("to", T["age"]), "Return"], {"focus": T["result"]}),
        ("digits after four pages", [("to", T["age"]), "Delete", "3", "3"],
         {"focus": T["age"], "text": (T["age"], "33")}),
        ("Settings", [("back to", T["settings"]), "Return"],
         {"focus": T["settings"], "window": T["settings title"], "one focus": True,
          "spoken": [T["settings"]]}),
        ("Escape on Settings does nothing", ["Escape"], {"focus": T["settings"]}),
        ("the colours are one Tab stop", [("to", T["purple"])],
         {"radio": True, "spoken": [T["colour"], T["purple"]]}),
        ("an arrow chooses the next colour", ["Right"],
         {"focus": T["grey"], "checked": True, "spoken": [T["grey"]]}),
        ("and back", ["Left"], {"focus": T["purple"], "checked": True, "spoken": [T["purple"]]}),
        # Tab went through the height on its way to Settings: it is the selected field.
        ("OK", [("to", T["ok"]), "Return"], {"focus": T["height"], "window": T["tdee title"]}),
        ("the main menu", [("back to", T["main"]), "Return"], {"window": "Caldrano"}),
        ("open BMI", [("to", T["bmi"] + "*"), "Return"],
         {"window": T["bmi title"], "focus": T["height"]}),
        ("BMI from a target BMI: clear", ["Escape"],
         {"said": [T["cleared all"]], "spoken": [T["cleared all"]]}),
        ("type the target BMI", [("back to", "BMI"), "2", "2", ("to", T["height"]), "5",
                                 ("to", T["inches"]), "1", "0"], {"focus": T["inches"]}),
        ("page 5: the weight is worked out", ["Return"],
         {"focus": T["result"], "said": [T["weight"] + " "], "result": "BMI",
          "spoken": [T["weight"] + " 153.3", "BMI = 22"]}),
    ]


def named(node, name):
    if name.endswith("*"):
        return node.name.startswith(name[:-1])
    return node.name == name or node.name.startswith(name + " (")


def press(app, keys):
    for k in keys:
        if isinstance(k, tuple):
            how, name = k
            ok = False
            for _ in range(45):
                held = focused_nodes(app)
                if held and named(held[0], name):
                    ok = True
                    break
                key("shift+Tab" if how == "back to" else "Tab")
            check(ok, "Tab reaches %r" % name)
        else:
            key(k)


def run_step(app, title, keys, expect):
    del heard[:]
    del spoken[:]  # the first step keeps what Orca spoke as the app opened
    last_key[0] = 0
    press(app, keys)
    pump(0.5)
    orca_settles()
    # Orca may still be on its way to what the step expects (it starts with the app).
    wanted = expect.get("spoken", []) + ([expect["utterance"]] if "utterance" in expect else [])
    end = time.time() + 10
    while ORCA_SPEECH and time.time() < end and not all(
            any(w in text for text in spoken) for w in wanted):
        read_orca()
        pump(0.1)
    held = focused_nodes(app)
    print("%s  [%s]" % (title, " ".join(k if isinstance(k, str) else "%s %s" % k for k in keys)))
    for kind, text in heard:
        print("    heard %-6s %s" % (kind, text))
    for text in spoken:
        print("    orca   %s" % " ".join(text.split()))
    transcript.append((title, list(spoken)))
    print("    focus: %s" % ", ".join(describe(n) for n in held))
    check(len(held) <= 1, "one focused node (%d)" % len(held))
    if "focus" in expect:
        check(bool(held) and named(held[0], expect["focus"]), "focus on %r" % expect["focus"])
    if "focus_in" in expect:
        check(bool(held) and any(named(held[0], n) for n in expect["focus_in"]),
              "focus on one of %r" % expect["focus_in"])
    if "not focus" in expect:
        check(bool(held) and not named(held[0], expect["not focus"]),
              "focus left %r" % expect["not focus"])
    for words in expect.get("spoken", []) if ORCA_SPEECH else []:
        check(any(words in text for text in spoken), "Orca spoke %r" % words)
    if "utterance" in expect and ORCA_SPEECH:
        check(expect["utterance"] in spoken, "Orca spoke just %r" % expect["utterance"])
    notices = [text for kind, text in heard if kind == "notice"]
    for words in expect.get("said", []):
        check(any(a.startswith(words) for a in notices), "announced %r" % words)
    if "window" in expect:
        window = window_of(app)
        check(window is not None and window.name == expect["window"],
              "window %r" % (window.name if window else None))
    if "text" in expect:
        name, value = expect["text"]
        field = [n for n in nodes(app)[0] if n.name == name and showing(n)
                 and n.getRole() == pyatspi.ROLE_TEXT]
        check(bool(field) and text_of(field[0]) == value,
              "%s reads %r" % (name, text_of(field[0]) if field else None))
    if "result" in expect:
        pane = held[0] if held else None
        text = text_of(pane) if pane else ""
        check(expect["result"] in text, "the result reads %r" % text.splitlines()[:1])
    if expect.get("line"):
        check(any(kind == "line" and text for kind, text in heard), "a line was read")
    if expect.get("one focus"):
        # After the last key: the build's own focus changes, on nodes that still exist.
        focus_events = [text for kind, text in heard[last_key[0]:]
                        if kind == "focus" and text != "(gone)"]
        check(len(focus_events) <= 1, "one focus event for the build (%d)" % len(focus_events))
    if "locale" in expect:
        locale = locale_of(app)
        check(locale.startswith(expect["locale"]), "the application's locale is %r" % locale)
    if expect.get("checked"):
        check(bool(held) and held[0].getState().contains(pyatspi.STATE_CHECKED),
              "the focused choice is checked")
    if expect.get("radio"):
        group = held[0].parent if held else None
        check(group is not None and group.name == T["colour"],
              "the colours' group is %r" % (group.name if group else None))
        key("Tab")
        after = focused_nodes(app)
        check(bool(after) and after[0].getRole() != pyatspi.ROLE_RADIO_BUTTON,
              "one Tab leaves the colours: %s" % (describe(after[0]) if after else None))
        key("shift+Tab")


def locale_of(app):
    """The language a screen reader speaks the focused text in: its text attributes'."""
    held = focused_nodes(app)
    try:
        attributes = held[0].queryText().getAttributes(0)[0]
    except Exception as e:
        return "?%s" % e
    for pair in attributes.split(";"):
        if pair.strip().startswith("language:"):
            return pair.split(":", 1)[1].strip()
    return "?" + attributes


def main():
    app = app_node("caldrano")
    check(app is not None, "the app is on the accessibility bus")
    if app is None:
        return 1
    for kind in ("object:state-changed:focused", "object:state-changed:showing",
                 "object:text-changed:insert", "object:text-caret-moved",
                 "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    end = time.time() + 20
    while time.time() < end and not focused_nodes(app):
        pump(0.2)
    found, nulls = nodes(app)
    check(not nulls, "no null children %s" % nulls)
    for title, keys, expect in steps():
        run_step(app, title, keys, expect)
    unnamed = [n.getRoleName() for n in nodes(app)[0] if showing(n) and not n.name]
    check(not unnamed, "every shown node named %s" % unnamed)
    if ORCA_SPEECH:
        print("What Orca spoke (%s):" % LANGUAGE)
        for title, said in transcript:
            print("| %s | %s |" % (title, " / ".join(short(t) for t in said)))
    print("%s: %d passed, %d failed" % (LANGUAGE, len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
