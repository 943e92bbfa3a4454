#!/usr/bin/env python3
"""Draws assets/art anew: every family, or those named (`tools/art/make.py monsters icons`)."""

import importlib
import sys

FAMILIES = ("heroes", "weapons", "monsters", "bosses", "pets", "backdrops", "icons", "items", "effects")

if __name__ == "__main__":
    for family in sys.argv[1:] or FAMILIES:
        importlib.import_module(family).make()
