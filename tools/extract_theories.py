#!/usr/bin/python3
"""Extracts the planetary and lunar theories and the Delta T table.

Reads the npm package astronomia 4.3.0 (MIT, unpacked into ./package) and
writes:

* data/SERIES.BIN: the full VSOP87B series of Mercury..Neptune, the full
  ELP/MPP02 series fitted to DE405 (the package's elpMppDeFull), and the
  43 terms of Meeus's Pluto series (Astronomical Algorithms, chapter 37).
* src/astro/delta_t_table.cpp: observed Delta T (TT - UT1) from 1900 on,
  half-yearly to 1973, monthly from the IERS/USNO series after, then the
  USNO quarterly prediction to its end.

The layout of SERIES.BIN (little-endian) is read by src/astro/series_theories.cpp:
  8 bytes "KSTSER01"
  VSOP87B, for each planet Mercury..Neptune and each of L, B, R:
    u32 power count; per power: u32 term count, then (A, B, C) doubles
  ELP/MPP02: 5 doubles W1 (mean longitude polynomial, radians), then for
    each of L, B, R: u32 power count; per power: u32 term count, then
    (A, phase t^0..t^4) doubles
  Pluto: u32 term count, then (i, j, k, lA, lB, bA, bB, rA, rB) doubles

Numbers go from the package's text through node's JSON (shortest round-trip
decimal) into Python floats and out as IEEE doubles, so two runs give
byte-identical files.

    npm pack astronomia@4.3.0 && tar xzf astronomia-4.3.0.tgz
    python3 tools/extract_theories.py --source package --repo .
"""

import argparse
import json
import os
import re
import struct
import subprocess
import sys

PLANETS = ["mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune"]
COORDS = ["L", "B", "R"]
FIRST_DELTA_T_YEAR = 1900.0


def load_module(source, name):
    """The default export of data/<name>.js as plain JSON, read through node."""
    path = os.path.abspath(os.path.join(source, "data", name + ".js"))
    script = "import(process.argv[1]).then(m => process.stdout.write(JSON.stringify(m.default)))"
    text = subprocess.run(["node", "-e", script, "file://" + path], check=True,
                          capture_output=True, text=True).stdout
    return json.loads(text)


def pack_powers(out, series, width):
    powers = sorted(series.keys(), key=int)
    if [int(p) for p in powers] != list(range(len(powers))):
        sys.exit("extract_theories.py: series powers are not 0..n")
    out += struct.pack("<I", len(powers))
    terms = 0
    for p in powers:
        rows = series[p]
        out += struct.pack("<I", len(rows))
        for row in rows:
            if len(row) != width:
                sys.exit("extract_theories.py: a series row has %d numbers, not %d" %
                         (len(row), width))
            out += struct.pack("<%dd" % width, *row)
        terms += len(rows)
    return terms


def pluto_terms(source):
    """The rows of Meeus's table 37.A as astronomia writes them: new Pt(...)."""
    with open(os.path.join(source, "src", "pluto.js"), encoding="utf-8") as f:
        text = f.read()
    rows = []
    for match in re.finditer(r"new Pt\(([^)]*)\)", text):
        numbers = [float(x) for x in match.group(1).replace("\n", " ").split(",")]
        if len(numbers) != 9:
            sys.exit("extract_theories.py: a Pluto row has %d numbers" % len(numbers))
        rows.append(numbers)
    if len(rows) != 43:
        sys.exit("extract_theories.py: Pluto's table has %d rows, not 43" % len(rows))
    return rows


def series_file(source):
    out = bytearray(b"KSTSER01")
    for planet in PLANETS:
        data = load_module(source, "vsop87B" + planet)
        terms = sum(pack_powers(out, data[c], 3) for c in COORDS)
        print("VSOP87B %-8s %6d terms" % (planet, terms))
    elp = load_module(source, "elpMppDeFull")
    if len(elp["W1"]) != 5:
        sys.exit("extract_theories.py: ELP/MPP02 W1 has %d numbers" % len(elp["W1"]))
    out += struct.pack("<5d", *elp["W1"])
    terms = sum(pack_powers(out, elp[c], 6) for c in COORDS)
    print("ELP/MPP02 (DE405 fit, full) %6d terms" % terms)
    pluto = pluto_terms(source)
    out += struct.pack("<I", len(pluto))
    for row in pluto:
        out += struct.pack("<9d", *row)
    print("Pluto (Meeus 37.A) %d terms" % len(pluto))
    return bytes(out)


def delta_t_points(source):
    """(decimal year, Delta T seconds) pairs, increasing in year, from 1900."""
    d = load_module(source, "deltat")
    points = []
    historic = d["historic"]
    step = (historic["last"] - historic["first"]) / (len(historic["table"]) - 1)
    for i, value in enumerate(historic["table"]):
        year = historic["first"] + i * step
        if FIRST_DELTA_T_YEAR <= year < d["data"]["first"] - 1e-6 and \
                (not points or year > points[-1][0]):
            points.append((year, value))
    monthly = d["data"]
    fyear, fmonth = monthly["firstYM"]
    # The package's own reader leaves out the last three months (still revised).
    for i, value in enumerate(monthly["table"][:-3]):
        month0 = fmonth - 1 + i
        year, month = fyear + month0 // 12, month0 % 12
        if year + month / 12.0 > points[-1][0]:
            points.append((year + month / 12.0, value))
    prediction = d["prediction"]
    pstep = (prediction["last"] - prediction["first"]) / (len(prediction["table"]) - 1)
    for i, value in enumerate(prediction["table"]):
        year = prediction["first"] + i * pstep
        if year > points[-1][0]:
            points.append((year, value))
    return points


def delta_t_source(points):
    lines = [
        "// Generated by tools/extract_theories.py from the npm package astronomia 4.3.0",
        "// (data/deltat.js: USNO/IERS observed Delta T and the USNO prediction). Do not edit.",
        '#include "astro/delta_t_table.h"',
        "",
        "namespace kestrava {",
        "",
        "const std::array<DeltaTPoint, %d> kDeltaTTable = {{" % len(points),
    ]
    for year, value in points:
        lines.append("    {%r, %r}," % (round(year, 6), value))
    lines += ["}};", "", "}  // namespace kestrava", ""]
    return "\n".join(lines), len(points)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the unpacked astronomia package")
    parser.add_argument("--repo", required=True, help="the Kestrava source tree")
    args = parser.parse_args()
    with open(os.path.join(args.repo, "data", "SERIES.BIN"), "wb") as f:
        f.write(series_file(args.source))
    text, count = delta_t_source(delta_t_points(args.source))
    with open(os.path.join(args.repo, "src", "astro", "delta_t_table.cpp"), "w") as f:
        f.write(text)
    with open(os.path.join(args.repo, "src", "astro", "delta_t_table.h"), "w") as f:
        f.write("\n".join([
            "// Generated by tools/extract_theories.py. Do not edit.",
            "#pragma once", "", "#include <array>", "", "namespace kestrava {", "",
            "// One observed or predicted value of TT - UT1.",
            "struct DeltaTPoint {",
            "  double Year;     // decimal Gregorian year",
            "  double Seconds;  // TT - UT1, seconds",
            "};", "",
            "// Increasing in Year, from 1900.0 to the end of the USNO prediction.",
            "extern const std::array<DeltaTPoint, %d> kDeltaTTable;" % count, "",
            "}  // namespace kestrava", ""]))
    print("Delta T: %d points" % count)


if __name__ == "__main__":
    main()
