#!/usr/bin/env python3
"""What a screen reader gets from a program through AT-SPI, for the screen
reader test (screen_reader_e2e.sh).

  atspi_probe.py listen FILE    writes each event a screen reader speaks from:
                                focus, showing notifications, name changes;
                                the same lines, each after the time it came
                                (seconds since 1970), to FILE.timed; prints
                                "ready" once it is registered
  atspi_probe.py tree APP       prints the program's accessible tree
  atspi_probe.py press APP NAME presses the object of that name by its first
                                action, as a screen reader's user would
  atspi_probe.py states APP NAME prints the states of the object of that name

A line of the tree: depth, role, name, then "showing" or "-", then the
actions, separated by tabs. A line of the events: the event, its detail,
the role and the name of its source, separated by tabs.
"""

import sys
import time

import pyatspi


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def actions_of(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(obj, depth=0):
    yield depth, obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def tree(app_name):
    app = find_app(app_name)
    if app is None:
        print(f"no application {app_name}", file=sys.stderr)
        return 1
    for depth, obj in walk(app):
        showing = obj.getState().contains(pyatspi.STATE_SHOWING)
        print("\t".join([str(depth), obj.getRoleName(), obj.name,
                         "showing" if showing else "-", ",".join(actions_of(obj))]))
    return 0


def press(app_name, name):
    app = find_app(app_name)
    if app is None:
        print(f"no application {app_name}", file=sys.stderr)
        return 1
    for _, obj in walk(app):
        if obj.name == name and actions_of(obj):
            obj.queryAction().doAction(0)
            return 0
    print(f"nothing named {name} to press", file=sys.stderr)
    return 1


def states(app_name, name):
    app = find_app(app_name)
    if app is None:
        print(f"no application {app_name}", file=sys.stderr)
        return 1
    for _, obj in walk(app):
        if obj.name == name:
            print(" ".join(pyatspi.stateToString(s) for s in obj.getState().getStates()))
            return 0
    print(f"nothing named {name}", file=sys.stderr)
    return 1


def listen(path):
    out = open(path, "a", encoding="utf-8", buffering=1)
    timed = open(path + ".timed", "a", encoding="utf-8", buffering=1)

    def on_event(event):
        came = time.time()
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the source may be gone already
            role, name = "?", "?"
        if event.type.startswith("object:state-changed:showing") and role != "notification":
            return
        line = f"{event.type}\t{event.detail1}\t{role}\t{name}\n"
        out.write(line)
        timed.write(f"{came:.6f}\t{line}")

    pyatspi.Registry.registerEventListener(
        on_event, "focus:", "object:state-changed:showing",
        "object:property-change:accessible-name")
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "listen":
        return listen(argv[2])
    if len(argv) == 3 and argv[1] == "tree":
        return tree(argv[2])
    if len(argv) == 4 and argv[1] == "press":
        return press(argv[2], argv[3])
    if len(argv) == 4 and argv[1] == "states":
        return states(argv[2], argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
