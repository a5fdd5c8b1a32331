#!/usr/bin/env python3
"""Checks that a report page is well-formed XHTML and self-contained, and
prints its texts for the test to compare.

Usage: check_report_html.py FILE [--drawings N]

The page is parsed with a strict XML parser (expat): any fault of form ends
the check with status 1. The page must be an XHTML document with a head,
a title and a body, hold its SVG drawings inline (the schematic, and the
wound ring when the build check is in the report: --drawings N, 1 unless
given), and refer to
nothing outside itself (no scripts, no linked style sheets, no images or
frames by address, no links but to its own parts). On success the texts of
the body's cells, paragraphs and headings are printed as one JSON list, one
entry per element, in document order.
"""
import json
import sys
import xml.etree.ElementTree as ElementTree

XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def main():
    drawings = int(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[2] == "--drawings" else 1
    try:
        root = ElementTree.parse(sys.argv[1]).getroot()
    except ElementTree.ParseError as error:
        fail(f"not well-formed: {error}")
    if root.tag != XHTML + "html":
        fail(f"the root is {root.tag}, not an XHTML html element")
    head = root.find(XHTML + "head")
    body = root.find(XHTML + "body")
    if head is None or body is None or head.find(XHTML + "title") is None:
        fail("no head, title or body")
    if len(root.findall(f".//{SVG}svg")) != drawings:
        fail(f"not exactly {drawings} inline SVG drawings")
    for element in root.iter():
        name = element.tag.split("}")[-1]
        if name in ("script", "link", "img", "iframe", "object", "embed"):
            fail(f"refers outside itself: <{name}>")
        for attribute in ("src", "href", XLINK_HREF):
            value = element.get(attribute)
            if value is not None and not value.startswith("#"):
                fail(f"refers outside itself: {attribute}={value}")
    texts = []
    for element in body.iter():
        if element.tag in (XHTML + "td", XHTML + "th", XHTML + "p", XHTML + "h1", XHTML + "h2",
                           XHTML + "h3", XHTML + "figcaption"):
            texts.append("".join(element.itertext()))
    json.dump(texts, sys.stdout, ensure_ascii=False)


main()
