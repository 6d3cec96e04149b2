#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Strict check of an HTML file written by Creaseby: well-formed nesting, a doctype, UTF-8, and nothing that
runs or is fetched from outside. Prints each problem and exits 1 when there is one."""
import sys
from html.parser import HTMLParser

VOID = {"meta", "br", "hr", "img", "link", "input", "col", "area", "base", "embed", "source", "track", "wbr"}
# Inside inline SVG every element is closed by its own end tag or written as an empty element.
KNOWN = {"html", "head", "meta", "title", "style", "body", "section", "p", "table", "tr", "td", "th",
         "svg", "rect", "line", "text", "polyline", "g", "h1", "h2"}


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.stack = []
        self.problems = []
        self.doctype = False
        self.charset = False

    def where(self):
        return "line %d" % self.getpos()[0]

    def handle_decl(self, decl):
        if decl.lower() == "doctype html":
            self.doctype = True

    def check_attrs(self, tag, attrs):
        for name, value in attrs:
            if name.startswith("on"):
                self.problems.append("%s: event handler %s on <%s>" % (self.where(), name, tag))
            if name in ("src", "href", "xlink:href", "action"):
                self.problems.append("%s: outside resource %s on <%s>" % (self.where(), name, tag))
            if value and ("url(" in value or "javascript:" in value):
                self.problems.append("%s: outside resource in %s" % (self.where(), name))
        if tag == "meta" and ("charset", "utf-8") in attrs:
            self.charset = True

    def handle_starttag(self, tag, attrs):
        if tag not in KNOWN:
            self.problems.append("%s: unexpected element <%s>" % (self.where(), tag))
        if tag == "script":
            self.problems.append("%s: script" % self.where())
        self.check_attrs(tag, attrs)
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        if tag not in KNOWN:
            self.problems.append("%s: unexpected element <%s>" % (self.where(), tag))
        self.check_attrs(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            self.problems.append("%s: end tag of void <%s>" % (self.where(), tag))
        elif not self.stack or self.stack[-1] != tag:
            self.problems.append("%s: </%s> closes <%s>" % (self.where(), tag, self.stack[-1] if self.stack else "nothing"))
        else:
            self.stack.pop()

    def handle_entityref(self, name):
        if name not in ("amp", "lt", "gt", "quot"):
            self.problems.append("%s: unknown entity &%s;" % (self.where(), name))

    def handle_data(self, data):
        if "<" in data or (self.stack and self.stack[-1] not in ("style",) and ">" in data):
            self.problems.append("%s: unescaped markup character in text" % self.where())
        for c in data:
            if (ord(c) < 0x20 and c not in "\t\n\r") or 0x7f <= ord(c) < 0xa0:
                self.problems.append("%s: control character U+%04X" % (self.where(), ord(c)))


def main(path):
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        print("not UTF-8: %s" % e)
        return 1
    checker = Checker()
    checker.feed(text)
    checker.close()
    problems = checker.problems
    if not text.startswith("<!DOCTYPE html>"):
        problems.append("no doctype first")
    if not checker.charset:
        problems.append("no UTF-8 charset")
    if checker.stack:
        problems.append("unclosed: " + " ".join(checker.stack))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
