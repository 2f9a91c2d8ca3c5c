#!/usr/bin/python3
"""Writes a cut of the Song face the windows draw their text in (AR PL UMing CN,
Debian: fonts-arphic-uming) holding the glyphs of the program's own texts, for
the build: the windows ask for the cut, and the whole face stays behind it for
any other character (skin names, file names).

The whole face is a 21 MB collection whose glyphs lie scattered over a 16 MB
table: the first window's hundred-odd glyphs made FreeType map 5.7 MB of it.
The cut draws each glyph it holds exactly as the whole face does:
- the glyphs' own bounding boxes are kept as the face has them (FreeType places
  an outline by its box and its left side bearing, and recomputed boxes would
  move some glyphs by a font unit or two);
- the embedded bitmaps stay, for the sizes drawn without smoothing;
- the characters FreeType's auto-hinter measures a CJK face's blue zones by are
  kept too, so that the cut is hinted as the whole face;
- its family name still holds "AR PL UMing", which the face's fontconfig rules
  (spacing, synthetic bold) go by.

Usage (Debian: python3-fonttools):
    make-song-face.py SOURCE.ttc OUT.ttf TEXT_FILE...
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FACE = "AR PL UMing CN"
FAMILY = "AR PL UMing Zumeko"
# The ideographs of FreeType's CJK blue-zone strings, and its standard
# character for the script.
BLUE_ZONES = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配"
    "里開雷露面顾个为人以大個有主些因它想意生當看着者自著裡过还进進過道還田囗"
)

# The accented letters fontconfig counts as English besides A to Z: with them
# the cut is a Latin face to fontconfig and to Qt, so Qt keeps one engine of a
# size for every script instead of a second one for the ideographs.
LATIN_LETTERS = "".join(chr(c) for c in range(0xC0, 0x100) if c not in (0xD7, 0xF7))


def main():
    source, out, texts = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = {chr(c) for c in range(0x20, 0x7F)} | set(LATIN_LETTERS) | set(BLUE_ZONES)
    for name in texts:
        with open(name, encoding="utf-8", errors="ignore") as f:
            chars |= {c for c in f.read() if ord(c) > 0x7F}
    # Boxes as the face has them: see above.
    collection = TTCollection(source, recalcBBoxes=False)
    font = next(f for f in collection.fonts if f["name"].getDebugName(1) == FACE)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC", "EBSC")]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")
    font.save(out)


if __name__ == "__main__":
    main()
