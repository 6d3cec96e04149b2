#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the English catalogue: every text translates to itself, so the catalogue is complete.

Run after `cmake --build BUILD --target update_translations` has gathered new texts into creaseby_en.ts.
"""
import pathlib
import re

CATALOGUE = pathlib.Path(__file__).resolve().parent / "creaseby_en.ts"
text = CATALOGUE.read_text(encoding="utf-8")
text = re.sub(r'<source>([^<]*)</source>(\s*)<translation type="unfinished"></translation>',
              r'<source>\1</source>\2<translation>\1</translation>', text)
CATALOGUE.write_text(text, encoding="utf-8")
