#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a CSV file with Python's csv module and prints its records, fields separated by U+001F."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    for record in csv.reader(f, strict=True):
        sys.stdout.write("\x1f".join(record) + "\n")
