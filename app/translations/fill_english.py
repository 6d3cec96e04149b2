#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the English catalogue: every text translates to itself, so the catalogue is complete.

A counted text ("%n warning(s)") gets its two English forms: "(s)" dropped for one, made "s" for more.
Run after `cmake --build BUILD --target update_translations` has gathered new texts into creaseby_en.ts.
"""
import pathlib
import re

CATALOGUE = pathlib.Path(__file__).resolve().parent / "creaseby_en.ts"
text = CATALOGUE.read_text(encoding="utf-8")
# Unfinished texts, and those lupdate guessed from the same text elsewhere, translate to themselves.
text = re.sub(r'<source>([^<]*)</source>(\s*)<translation type="unfinished">[^<]*</translation>',
              r'<source>\1</source>\2<translation>\1</translation>', text)


def counted(match):
    source, indent = match.group(1), match.group(2)
    one, many = source.replace("(s)", ""), source.replace("(s)", "s")
    return (f"<source>{source}</source>\n{indent}<translation>\n"
            f"{indent}    <numerusform>{one}</numerusform>\n"
            f"{indent}    <numerusform>{many}</numerusform>\n{indent}</translation>")


text = re.sub(r'<source>([^<]*)</source>\n([ ]*)<translation type="unfinished">\s*<numerusform></numerusform>\s*'
              r'<numerusform></numerusform>\s*</translation>', counted, text)
CATALOGUE.write_text(text, encoding="utf-8")
