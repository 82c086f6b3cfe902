"""Writes a copy of a TrueType font that keeps only the glyphs the game can
ever draw, for the page to download: the game's texts, a typed pilot's name
and the record file are all Windows-1252, so every character of Latin-1 and
of Windows-1252 stays (with U+FFFD for text that was not valid UTF-8). Each
kept glyph keeps its outline, its hinting and its metrics, and the font its
own tables of sizes, so every caption draws the same pixels as with the
whole file (scripts/test-web.sh compares them).

    python3 subset_font.py SOURCE.ttf OUTPUT.ttf
"""
import sys

from fontTools import subset


def repertoire():
    chars = set(range(0x00, 0x100))
    for byte in range(0x80, 0xA0):
        try:
            chars.add(ord(bytes([byte]).decode("cp1252")))
        except UnicodeDecodeError:
            pass  # the five bytes Windows-1252 leaves unassigned
    chars.add(0xFFFD)
    return sorted(chars)


def main(source, output):
    options = [
        source,
        "--output-file=" + output,
        "--unicodes=" + ",".join("U+%04X" % c for c in repertoire()),
        # Everything but the other glyphs stays as it was, the tables of
        # text shaping too: HarfBuzz reads them in the page as on the
        # desktop. Except the old kern table: HarfBuzz applies it only to a
        # script whose shaping table has no kerning feature, and the whole
        # files' default script has one (for glyphs cut here), so the desktop
        # never reads it; cut, that feature goes, and the old table would
        # kern every caption of the page.
        "--layout-features=*",
        "--hinting-tables=*",
        "--name-IDs=*",
        "--name-languages=*",
        "--name-legacy",
        "--glyph-names",
        "--notdef-glyph",
        "--notdef-outline",
        "--no-prune-unicode-ranges",
        "--no-recalc-bounds",
        "--no-recalc-timestamp",
        "--drop-tables+=FFTM,kern",
    ]
    subset.main(options)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
