"""Writes the catalogue tarnu-caption-sizes measures: every font the game
draws in and every text it can show, read from the game's sources.

The texts are the string literals of the game's code (layouts, read-out
tables, notices, briefings: every caption is one, and a few more that are
file or control names do no harm), each line of one on its own, and the
score notice for the scores a flight gives. The fonts are those the layouts
name (layout.h's shorthands) and the toolkit's own (title bars, boxes).

    python3 caption_catalogue.py SOURCE_FOLDER > catalogue.txt
"""
import pathlib
import re
import sys

FAMILIES = {"SansSerif": "MS Sans Serif", "Verdana": "Verdana", "Serif": "MS Serif"}
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SHORTHAND = re.compile(r"\b(SansSerif|Verdana|Serif)\((\d+)(?:,\s*(true|false))?")
FONT = re.compile(r'Font\s*\w*\s*\{\s*"([^"]+)",\s*(\d+),\s*(true|false)')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(body):
    out = []
    i = 0
    while i < len(body):
        if body[i] == "\\":
            if body[i + 1] not in ESCAPES:
                return None  # bytes, not a caption
            out.append(ESCAPES[body[i + 1]])
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def main(source):
    fonts = set()
    texts = set()
    for path in sorted(pathlib.Path(source).rglob("*")):
        if path.suffix not in (".cpp", ".h") or "platform" in path.parts:
            continue
        code = path.read_text(encoding="utf-8")
        for family, pixels, bold in SHORTHAND.findall(code):
            fonts.add((FAMILIES[family], int(pixels), bold == "true"))
        for family, pixels, bold in FONT.findall(code):
            fonts.add((family, int(pixels), bold == "true"))
        code = re.sub(r"//[^\n]*", "", code)  # remarks are not shown
        for body in LITERAL.findall(code):
            text = unescape(body)
            if text is None:
                continue
            for line in re.split(r"\r\n|\r|\n", text):
                if line.strip() and "\t" not in line:
                    texts.add(line)
    # The enemy-lines score notice ("Tienes  " + score + "   puntos").
    for score in range(0, 1000):
        texts.add("Tienes  %d   puntos" % score)
    out = sys.stdout
    for family, pixels, bold in sorted(fonts):
        out.write("font %s %d %d\n" % (family, pixels, 1 if bold else 0))
    for text in sorted(texts):
        out.write("text %s\n" % text)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.stdout.reconfigure(encoding="utf-8", newline="\n")
    main(sys.argv[1])
