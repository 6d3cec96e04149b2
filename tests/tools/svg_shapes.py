#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Parses an SVG file as XML and prints its rectangles ("rect X Y WIDTH HEIGHT FILL") and texts ("text ...")."""
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
if root.tag != NS + "svg":
    sys.exit("not an svg document")
for e in root.iter():
    if e.tag == NS + "rect":
        print("rect %s %s %s %s %s" % (e.get("x"), e.get("y"), e.get("width"), e.get("height"), e.get("fill")))
    elif e.tag == NS + "text":
        print("text " + (e.text or ""))
