#!/usr/bin/python3
"""Cuts the CJK font collections down to the characters the game can show, for the web download.

subset-fonts.py OUT_DIR ASSETS_DIR FONT.ttc...

Every character in the game's text assets (the tables and the other text files under ASSETS_DIR),
printable ASCII and Latin-1, and the general punctuation are kept, in each of the collection's
first five faces (Japanese, Korean, simplified and traditional Chinese, Hong Kong: the faces the
game picks by the system's language), so the face indices stay the same. The result keeps the
file's name.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FACES = 5


def game_characters(assets):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars |= set(chr(c) for c in range(0xA0, 0x100))
    chars |= set(chr(c) for c in range(0x2000, 0x2070))
    chars |= set(chr(c) for c in range(0x3000, 0x3040))  # CJK punctuation
    chars |= set(chr(c) for c in range(0xFF00, 0xFFF0))  # full-width forms
    for root, _, files in os.walk(assets):
        for name in files:
            if name.endswith((".csv", ".txt", ".json", ".xml")):
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    chars |= set(f.read())
    return "".join(sorted(c for c in chars if c.isprintable()))


def main():
    out, assets, fonts = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(out, exist_ok=True)
    text = game_characters(assets)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    for path in fonts:
        collection = TTCollection(path)
        kept = []
        for font in collection.fonts[:FACES]:
            subsetter = subset.Subsetter(options)
            subsetter.populate(text=text)
            subsetter.subset(font)
            kept.append(font)
        collection.fonts = kept
        target = os.path.join(out, os.path.basename(path))
        collection.save(target + ".part")
        os.replace(target + ".part", target)
        print(f"subset-fonts: {os.path.basename(path)}: {len(text)} characters, "
              f"{os.path.getsize(path) // 1024} KB -> {os.path.getsize(target) // 1024} KB")


if __name__ == "__main__":
    main()
