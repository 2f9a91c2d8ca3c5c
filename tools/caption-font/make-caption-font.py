#!/usr/bin/python3
"""Writes resources/fonts/ZumekoCaption-Bold.otf (and .chars, the characters it
holds, as UTF-8 text): the glyphs of the skinned title
bars' captions, cut from the bold Noto Sans CJK SC face the bars draw them in.

The bar draws its caption in that face; opening the whole 20 MB collection for a
caption of a few dozen glyphs makes FreeType and HarfBuzz read and check its large
tables. The cut keeps the outlines, hints, metrics and layout of the glyphs it
holds, so that a caption drawn from it looks exactly as from the whole face; any
other character falls back to the whole face.

Run again when a window's caption changes (Debian: python3-fonttools, fonts-noto-cjk):
    tools/caption-font/make-caption-font.py [SOURCE.ttc]
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FACE = "Noto Sans CJK SC"
# The new face's name: the licence keeps the originals' names for the originals.
FAMILY = "Zumeko Caption"
# Printable ASCII (Latin captions), the accented letters fontconfig counts as
# English besides (with them the cut is a Latin face to fontconfig and Qt, which
# then keep one engine of a size for every script: the main window's Latin
# caption and the about window's Chinese one), the ellipsis of a caption cut
# short, and the Chinese of the windows' captions.
TEXT = ("".join(chr(c) for c in range(0x20, 0x7F))
        + "".join(chr(c) for c in range(0xC0, 0x100) if c not in (0xD7, 0xF7))
        + "\u2026" + "关于软件")

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "..", "resources", "fonts", "ZumekoCaption-Bold.otf")
source = sys.argv[1] if len(sys.argv) > 1 else SOURCE

collection = TTCollection(source)
number = next(i for i, f in enumerate(collection.fonts) if f["name"].getDebugName(1) == FACE)
font = collection.fonts[number]

options = subset.Options()
# Layout features: the subsetter's default, those HarfBuzz applies to horizontal text.
options.name_IDs = ["*"]
options.name_languages = ["*"]
options.notdef_outline = True
options.hinting = True
options.desubroutinize = False
subsetter = subset.Subsetter(options)
subsetter.populate(text=TEXT)
subsetter.subset(font)

names = font["name"]
style = "Bold"
for record in list(names.names):
    if record.nameID in (1, 16):
        record.string = FAMILY
    elif record.nameID in (2, 17):
        record.string = style
    elif record.nameID == 4:
        record.string = FAMILY + " " + style
    elif record.nameID in (3, 6, 20):
        record.string = (FAMILY + "-" + style).replace(" ", "")
    elif record.nameID == 5:
        record.string = str(record.toUnicode()) + "; cut for Zumeko's title bars"
# Only the family names in English and the face's own licence and copyright stay
# meaningful; drop the localised family names that still name the original.
names.names = [r for r in names.names
               if r.nameID not in (1, 2, 4, 16, 17) or (r.platformID, r.langID) in ((3, 0x409), (1, 0))]
font["CFF "].cff.fontNames = [(FAMILY + "-" + style).replace(" ", "")]
font.recalcTimestamp = False  # the same bytes on every run
font.save(out)
# The characters it holds, for the bar to tell the captions it can draw alone.
cmap = font.getBestCmap()
with open(os.path.splitext(out)[0] + ".chars", "w", encoding="utf-8") as chars:
    chars.write("".join(sorted({c for c in TEXT if ord(c) in cmap})))
print(out, os.path.getsize(out), "bytes", len(font.getGlyphOrder()), "glyphs")
