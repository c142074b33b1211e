#!/usr/bin/env python3
"""Builds Kestrava's outline of the Milky Way (MILKYWAY.TBL) from the data of
the npm package d3-celestial 0.7.35 (BSD-3-Clause, Olaf Frohn): the rings of
its faintest contour (mw.json, "ol1"), thinned to a point every half degree,
as the segments between consecutive points, written as CONSTLL.TBL is.

    python3 tools/build_milky_way.py --source PACKAGE/data --out data

Standard library only. Numbers keep the source's decimal text and the rings
their order, so two runs give byte-identical files; the file is read back and
checked after writing.
"""

import argparse
import json
import math
import os
import sys
from decimal import Decimal

MILKY_WAY_FILE = "MILKYWAY.TBL"
CONTOUR = "ol1"
# A point is kept when it lies this far from the last one kept: the band's
# edge stays within a few arc minutes of the source at a tenth of its points.
SPACING_DEG = 0.5
# Counts the source is known to give; a different package fails the build.
EXPECTED_RINGS = 10
EXPECTED_SEGMENTS = 1950


class BuildError(Exception):
    pass


def number_text(value):
    text = format(Decimal(value), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def ra_text(lon):
    ra = Decimal(lon)
    if ra < 0:
        ra += 360
    return number_text(ra)


def separation_deg(a, b):
    (ra1, dec1), (ra2, dec2) = [(math.radians(float(x)), math.radians(float(y))) for x, y in (a, b)]
    cosine = (math.sin(dec1) * math.sin(dec2)
              + math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2))
    return math.degrees(math.acos(max(-1.0, min(1.0, cosine))))


def thinned(ring):
    """The ring's points at least SPACING_DEG apart, closed on its first."""
    kept = [ring[0]]
    for point in ring[1:-1]:
        if separation_deg(point, kept[-1]) >= SPACING_DEG:
            kept.append(point)
    kept.append(ring[0])
    return kept


def milky_way_lines(source):
    path = os.path.join(source, "mw.json")
    try:
        with open(path, encoding="utf-8") as fp:
            data = json.load(fp, parse_float=Decimal, parse_int=Decimal)
    except (OSError, ValueError) as e:
        raise BuildError(f"{path}: {e}")
    contour = [f for f in data["features"] if f["id"] == CONTOUR]
    if len(contour) != 1:
        raise BuildError(f"{path}: no single contour {CONTOUR}")
    lines = []
    rings = [ring for polygon in contour[0]["geometry"]["coordinates"] for ring in polygon]
    if len(rings) != EXPECTED_RINGS:
        raise BuildError(f"{path}: {len(rings)} rings, expected {EXPECTED_RINGS}")
    for ring in rings:
        points = [f"{ra_text(lon)},{number_text(lat)}" for lon, lat in thinned(ring)]
        lines.extend(f"{a},{b}" for a, b in zip(points, points[1:]))
    return lines


def verify(out):
    with open(os.path.join(out, MILKY_WAY_FILE), "rb") as fp:
        data = fp.read()
    if not data.endswith(b"\n") or b"\r" in data:
        raise BuildError(f"{MILKY_WAY_FILE}: line ends are not LF")
    lines = data.decode("ascii").split("\n")[:-1]
    for number, line in enumerate(lines, 1):
        ra1, dec1, ra2, dec2 = (Decimal(x) for x in line.split(","))
        if not all(0 <= ra < 360 and -90 <= dec <= 90 for ra, dec in ((ra1, dec1), (ra2, dec2))):
            raise BuildError(f"{MILKY_WAY_FILE}, line {number}: position out of range")
    if len(lines) != EXPECTED_SEGMENTS:
        raise BuildError(f"{MILKY_WAY_FILE}: {len(lines)} segments, expected {EXPECTED_SEGMENTS}")
    print(f"{MILKY_WAY_FILE}: {len(lines)} segments")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the package's data folder")
    parser.add_argument("--out", required=True, help="where the file is written")
    args = parser.parse_args(argv)
    try:
        lines = milky_way_lines(args.source)
        with open(os.path.join(args.out, MILKY_WAY_FILE), "wb") as fp:
            fp.write(("\n".join(lines) + "\n").encode("ascii"))
        verify(args.out)
    except (BuildError, OSError, ValueError) as e:
        print(f"build_milky_way: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
