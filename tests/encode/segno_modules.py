"""Prints the modules of Hanzi-mode symbols made by segno, for symbol_options_test.

Reads one request a line from standard input: LEVEL VERSION MASK TEXT (LEVEL one of l m q h;
VERSION and MASK a number or "auto"; TEXT the rest of the line). For each, prints
"version mask", then one line of 0 and 1 per row of modules, top to bottom, without the
quiet zone. One process for all requests, as starting Python costs more than encoding.
Exit status 3 when segno is missing.
"""
import sys

try:
    import segno
except ImportError:
    sys.exit(3)


def number_or_none(arg):
    return None if arg == "auto" else int(arg)


def main():
    for line in sys.stdin.read().splitlines():
        level, version, mask, text = line.split(" ", 3)
        qr = segno.make(text, mode="hanzi", error=level, version=number_or_none(version),
                        mask=number_or_none(mask), boost_error=False, micro=False)
        print(qr.version, qr.mask)
        for row in qr.matrix:
            print("".join("1" if cell else "0" for cell in row))


main()
