#!/usr/bin/env python3
"""Compares a page drawn at some window size with the design's page stretched
to that size, tile by tile.

    compare_tiles.py DESIGN.png SHOWN.png [--limit 0.13] [--landscape]

Both pictures are blurred by 1 px (ImageMagick), the design's page resized
to the shown one's size (or, with --landscape, to the design's shape at the
shown height, set in the middle of the shown picture, which is where a
turned window keeps its page). Every tile of 25 x 32 design units must be
within the limit (root mean square difference over the channels, 0 to 1).
Prints the worst tiles; exits 1 when one is over the limit, 2 on an error.
"""
import argparse
import math
import subprocess
import sys

TILE = (25, 32)
DESIGN = (375, 608)


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
    width, height = out.stdout.split()
    return int(width), int(height)


def pixels(path, operations):
    out = subprocess.run(["convert", path, *operations, "-depth", "8", "rgb:-"], check=True, capture_output=True)
    return out.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("design")
    parser.add_argument("shown")
    parser.add_argument("--limit", type=float, default=0.13)
    parser.add_argument("--landscape", action="store_true")
    args = parser.parse_args()

    width, height = size_of(args.shown)
    left, page_width = 0, width
    if args.landscape:
        page_width = round(height * DESIGN[0] / DESIGN[1])
        left = (width - page_width) // 2
    design = pixels(args.design, ["-resize", f"{page_width}x{height}!", "-blur", "0x1"])
    shown = pixels(args.shown, ["-crop", f"{page_width}x{height}+{left}+0", "+repage", "-blur", "0x1"])
    if len(design) != len(shown) or len(shown) != page_width * height * 3:
        print(f"compare_tiles: sizes differ ({len(design)} and {len(shown)} bytes)", file=sys.stderr)
        return 2

    columns, rows = DESIGN[0] // TILE[0], math.ceil(DESIGN[1] / TILE[1])
    results = []
    for row in range(rows):
        top = row * TILE[1] * height // DESIGN[1]
        bottom = min(height, (row + 1) * TILE[1] * height // DESIGN[1])
        for column in range(columns):
            x0 = column * TILE[0] * page_width // DESIGN[0]
            x1 = (column + 1) * TILE[0] * page_width // DESIGN[0]
            total = 0
            count = 0
            for y in range(top, bottom):
                start = (y * page_width + x0) * 3
                end = (y * page_width + x1) * 3
                a = design[start:end]
                b = shown[start:end]
                total += sum((p - q) * (p - q) for p, q in zip(a, b))
                count += end - start
            rmse = math.sqrt(total / count) / 255 if count else 0.0
            results.append((rmse, column, row))
    results.sort(reverse=True)
    worst = results[0]
    over = [r for r in results if r[0] > args.limit]
    print(f"worst tile {worst[0]:.3f} at column {worst[1]} row {worst[2]}; {len(over)} over {args.limit}")
    for rmse, column, row in over[:10]:
        print(f"  tile column {column} row {row}: {rmse:.3f}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
