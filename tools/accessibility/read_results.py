#!/usr/bin/python3
"""Reads the results of an open Ostrelta calculation window over AT-SPI, as a
screen reader does, and prints each value label's name and value.

A value label is a label with another label (its row's caption) to its left
on the same row. The window must show the results of a calculation: the
script waits until every value label is showing and has a width. Then every
one must have a value, read alike as its description and as its text. With
--cover, it then types into the first input field, which covers the results,
and checks that no value label is readable any more and that each one
announced the change by events.

Exits with 0 when all is well, 1 when a check fails, 2 when the window or its
results do not turn up in time. Needs the system python with pyatspi.
"""

import argparse
import sys
import time

import pyatspi
from gi.repository import GLib


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def find_window(application_name, process, timeout):
    """The first window of the application (of that process, if given), once
    it is registered."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in children(desktop):
            if application.name == application_name and process in (None, application.get_process_id()):
                for window in children(application):
                    return window
        time.sleep(0.2)
    return None


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def value_labels(window):
    """The labels with another label on their left in the same row, in the
    order of reading: row by row, left to right."""
    labels = [(label, extents(label)) for label in descendants(window) if label.getRole() == pyatspi.ROLE_LABEL]
    values = []
    for label, box in labels:
        if any(other is not label and other_box.y == box.y and other_box.x < box.x for other, other_box in labels):
            values.append((box.y, box.x, label))
    return [label for _, _, label in sorted(values, key=lambda entry: entry[:2])]


def static_text(accessible):
    """The label's whole text, or None when it offers no text interface."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def wait_for_results(window, expected, timeout):
    """The value labels once all are showing with a width, or None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        labels = value_labels(window)
        if len(labels) == expected and all(showing(label) and extents(label).width > 0 for label in labels):
            return labels
        time.sleep(0.2)
    return None


def read_results(labels):
    """Prints every result; returns the number of faults."""
    faults = 0
    for label in labels:
        description = label.description
        text = static_text(label)
        line = f"  {label.name} = {description}"
        if not description:
            line = f"  {label.name} = <NO VALUE>"
            faults += 1
        if text != description:
            line += f"   <TEXT INTERFACE GIVES {'nothing' if text is None else repr(text)}>"
            faults += 1
        print(line)
    return faults


def run_loop(seconds, until=lambda: False):
    """Runs the event loop for at most the given time, or until until()."""
    started = time.monotonic()

    def check():
        if until() or time.monotonic() - started >= seconds:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(50, check)
    pyatspi.Registry.start()


def cover_results(window, labels):
    """Types into the first input field and checks what the value labels
    read and announce afterwards; returns the number of faults."""
    field = next(
        (item for item in descendants(window) if item.getRole() == pyatspi.ROLE_TEXT and showing(item)), None)
    if field is None:
        print("no input field to type into")
        return 1
    paths = {label.path: label for label in labels}
    description_events = set()
    removed_events = set()

    def heard(event):
        path = event.source.path if event.source is not None else None
        if path not in paths:
            return
        if event.type.startswith("object:property-change:accessible-description"):
            description_events.add(path)
        elif event.type.startswith("object:text-changed:delete"):
            removed_events.add(path)

    events = ("object:property-change:accessible-description", "object:text-changed:delete")
    pyatspi.Registry.registerEventListener(heard, *events)
    run_loop(1.0)  # the application learns of the listeners
    typed = field.queryText().getText(0, -1)
    field.queryEditableText().insertText(len(typed), "1", 1)
    run_loop(10.0, until=lambda: len(description_events) == len(paths) and len(removed_events) == len(paths))
    pyatspi.Registry.deregisterEventListener(heard, *events)

    faults = 0
    readable = [label for label in labels if label.description or static_text(label) or showing(label)]
    print(f"After typing \"1\" into \"{field.name}\":")
    print(f"  value labels still readable or showing: {len(readable)} of {len(labels)}")
    print(f"  description changes heard: {len(description_events)} of {len(labels)}")
    print(f"  text removals heard: {len(removed_events)} of {len(labels)}")
    for label in readable:
        print(f"  {label.name} still reads {label.description!r}")
    faults += len(readable)
    faults += len(labels) - len(description_events)
    faults += len(labels) - len(removed_events)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--application", default="ostrelta-screenshots", help="the application's AT-SPI name")
    parser.add_argument("--process", type=int, help="the application's process id, when several may run")
    parser.add_argument("--expect", type=int, default=24, help="how many value labels the window has")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for the window and results")
    parser.add_argument("--cover", action="store_true", help="then cover the results by typing into a field")
    arguments = parser.parse_args()

    window = find_window(arguments.application, arguments.process, arguments.timeout)
    if window is None:
        print(f"no window of {arguments.application} on the accessibility bus")
        return 2
    labels = wait_for_results(window, arguments.expect, arguments.timeout)
    if labels is None:
        found = value_labels(window)
        print(f"\"{window.name}\": the results did not show in time; {len(found)} value labels found:")
        read_results(found)
        return 2
    print(f"\"{window.name}\": {len(labels)} results")
    faults = read_results(labels)
    if arguments.cover:
        faults += cover_results(window, labels)
    print("OK" if faults == 0 else f"FAILED: {faults} faults")
    return 0 if faults == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
