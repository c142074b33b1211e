#!/usr/bin/python3
"""Builds data/STAR4.BIN, the true method's stars to magnitude 12 with their
space motions, from three Debian data packages (data/README.md gives the
sources, licences and the format):

  kstars-data 3.6.2-2      usr/share/kstars/stars.dat: 125,982 Hipparcos and
                           Tycho stars to V 8.99, J2000 places, proper motions,
                           parallaxes, V and B-V (GPL-2+)
  stellarium-data 0.22.2-1 usr/share/stellarium/stars/default/hip_pm.dat: the
                           Hipparcos proper motions by HIP number (GPL-2+)
  astrometry-data-tycho2-07-littleendian 2-4
                           usr/share/astrometry/index-tycho2-07.littleendian.fits:
                           1,871,011 Tycho-2 stars, J2000 unit vectors and VT
                           (BSD-2-Clause)

and the Hipparcos stars of d3-celestial 0.7.35 (data/stars.14.json, BSD-3-Clause)
for the places, V and B-V of the Hipparcos stars fainter than stars.dat holds.

Needs numpy, scipy and astropy (python3-astropy). Deterministic: every number
is read as the source's decimal text or its integers, every sort has a full
tie-break, and the file is read back and checked before the tool ends.
"""

import argparse
import json
import math
import struct
import sys
from decimal import Decimal
from pathlib import Path

import numpy as np
from astropy.io import fits
from scipy.spatial import cKDTree

MAGIC = b"KVSTARS1"
HEADER = struct.Struct("<8s6I")
RECORD = struct.Struct("<3i2i4h")
CELL_DEGREES = Decimal("0.5")
COLUMNS, BANDS = 720, 360
AXIS_SCALE = 1 << 30          # unit vector components in 2^-30
FAINTEST = Decimal("12.0")    # no star fainter than V (or VT) 12.0
NO_COLOUR = -32768
MOTIONS_LISTED = 6500        # STARMOVE.TBL: every star to V 6.5, and the named ones
# Two catalogues' entries closer than this, within MATCH_MAG in magnitude,
# are one star: the Hipparcos one is kept.
MATCH_ARCSEC = 5.0
MATCH_MAG = 1.5


def axis_of(ra_deg, dec_deg):
    ra, dec = math.radians(ra_deg), math.radians(dec_deg)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def sexagesimal(text, hours):
    sign = -1 if text[0] == "-" else 1
    digits = text.lstrip("+-")
    whole, minutes, seconds = Decimal(digits[0:2]), Decimal(digits[2:4]), Decimal(digits[4:])
    value = sign * (whole + minutes / 60 + seconds / 3600)
    return value * 15 if hours else value


def whole(value, unit):
    """A source decimal in integer units, exactly."""
    scaled = Decimal(value) / Decimal(unit)
    if scaled != scaled.to_integral_value():
        raise ValueError(f"{value} is no whole number of {unit}")
    return int(scaled)


class Star:
    __slots__ = ("ra", "dec", "pm_ra", "pm_dec", "parallax", "mag", "bv", "key")

    def __init__(self, ra, dec, pm_ra, pm_dec, parallax, mag, bv, key):
        # ra, dec in degrees as Decimal; pm in uas/yr, parallax in 0.1 mas,
        # mag and bv in thousandths; key orders stars of equal magnitude.
        self.ra, self.dec = ra, dec
        self.pm_ra, self.pm_dec, self.parallax = pm_ra, pm_dec, parallax
        self.mag, self.bv, self.key = mag, bv, key


def read_kstars(path):
    stars = []
    for number, line in enumerate(path.read_text(encoding="latin-1").splitlines()):
        if line.startswith("#") or len(line) < 60:
            continue
        bv = line[51:56].strip()
        stars.append(Star(sexagesimal(line[0:9], True), sexagesimal(line[10:19], False),
                          whole(line[20:29], "0.001"), whole(line[29:38], "0.001"),
                          whole(line[38:45], "0.1"), whole(line[45:51].strip(), "0.001"),
                          whole(bv, "0.001") if bv else NO_COLOUR, (0, number)))
    return stars


def read_hip_motions(path):
    motions = {}
    for line in path.read_text().splitlines():
        if line.startswith("#") or not line.strip():
            continue
        hip, pm_ra, pm_dec = line.split()
        motions[int(hip)] = (whole(pm_ra, "0.001"), whole(pm_dec, "0.001"))
    return motions


def read_d3_hipparcos(path, motions):
    stars = []
    with open(path, encoding="utf-8") as fp:
        features = json.load(fp, parse_float=Decimal)["features"]
    for feature in features:
        props = feature["properties"]
        mag = props.get("mag")
        if mag is None or str(mag).strip() == "" or Decimal(str(mag)) > FAINTEST:
            continue
        lon, lat = (Decimal(str(v)) for v in feature["geometry"]["coordinates"])
        hip = int(feature["id"])
        bv = str(props.get("bv") or "").strip()
        pm_ra, pm_dec = motions.get(hip, (0, 0))
        stars.append(Star(lon + 360 if lon < 0 else lon, lat, pm_ra, pm_dec, 0,
                          whole(str(mag), "0.001"), whole(bv, "0.001") if bv else NO_COLOUR,
                          (1, hip)))
    return stars


def read_tycho_index(path):
    with fits.open(path, memmap=False) as hdus:
        tables = {h.columns.names[0]: h for h in hdus[1:]}
        table, ranges = tables["kdtree_data_stars"], tables["kdtree_range_stars"]
        mags = tables["MAG_VT"]
        low_high_scale = np.frombuffer(ranges.data.tobytes(), dtype="<f8")
        units = np.frombuffer(table.data.tobytes(), dtype="<u4").reshape(-1, 3)
        vt = np.asarray(mags.data["MAG_VT"], dtype=np.float64)
    axes = low_high_scale[0:3] + units.astype(np.float64) / low_high_scale[6]
    axes /= np.linalg.norm(axes, axis=1)[:, None]
    return axes, vt


def star_axes(stars):
    return np.array([axis_of(float(s.ra), float(s.dec)) for s in stars])


def matches(axes, mags, against_axes, against_mags):
    """For each entry the nearest star of `against` within MATCH_ARCSEC and
    MATCH_MAG (the lower index of two as near), or -1."""
    tree = cKDTree(against_axes)
    chord = 2 * math.sin(math.radians(MATCH_ARCSEC / 3600) / 2)
    found = np.full(len(axes), -1)
    for i, near in enumerate(tree.query_ball_point(axes, chord)):
        close = [j for j in near if abs(mags[i] - against_mags[j]) < MATCH_MAG]
        if close:
            found[i] = min(close, key=lambda j: (float(np.sum((axes[i] - against_axes[j]) ** 2)), j))
    return found


def mas_text(micro):
    """Microarcseconds as the decimal text of milliarcseconds."""
    text = f"{Decimal(micro) / 1000:f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def write_motions(path, d3, kstar_of, kstars, named):
    """STARMOVE.TBL: the motions of the stars the program lists apart from
    STAR4.BIN, the horizon view's to V 5 (of V 6.5 or brighter here) and the
    named ones, by Hipparcos number, with d3-celestial's places, which
    STAR1.TBL and STARNAME.TBL hold too."""
    rows = []
    for s, k in zip(d3, kstar_of):
        if s.mag > MOTIONS_LISTED and s.key[1] not in named:
            continue
        source = kstars[k] if k >= 0 else s
        if source.pm_ra or source.pm_dec or source.parallax:
            rows.append((s.key[1], s, source))
    rows.sort(key=lambda r: r[0])
    def place(value):
        return format(value.normalize(), "f")

    lines = [f"{hip}\t{place(d.ra)}\t{place(d.dec)}\t{mas_text(m.pm_ra)}\t{mas_text(m.pm_dec)}"
             f"\t{mas_text(m.parallax * 100)}\t0\n" for hip, d, m in rows]
    path.write_text("".join(lines), encoding="ascii", newline="\n")
    print(f"STARMOVE.TBL: {len(rows)} stars")


def cell_of(x, y, z):
    ra = math.degrees(math.atan2(y, x)) % 360
    dec = math.degrees(math.asin(max(-1.0, min(1.0, z))))
    column = min(int(math.floor(ra / float(CELL_DEGREES))), COLUMNS - 1)
    band = min(max(int(math.floor((dec + 90) / float(CELL_DEGREES))), 0), BANDS - 1)
    return column * BANDS + band


def build(args):
    kstars = read_kstars(args.kstars)
    motions = read_hip_motions(args.hip_pm)
    d3 = read_d3_hipparcos(args.hipparcos, motions)
    k_axes = star_axes(kstars)
    k_mags = np.array([s.mag / 1000 for s in kstars])
    d3_axes = star_axes(d3)
    kstar_of = matches(d3_axes, np.array([s.mag / 1000 for s in d3]), k_axes, k_mags)
    keep = kstar_of < 0
    fainter_hip = [s for s, k in zip(d3, keep) if k]
    hip_stars = kstars + fainter_hip
    hip_axes = np.vstack([k_axes, d3_axes[keep]])
    hip_mags = np.array([s.mag / 1000 for s in hip_stars])

    t_axes, vt = read_tycho_index(args.tycho)
    bright = vt <= float(FAINTEST)
    t_axes, vt = t_axes[bright], vt[bright]
    keep_t = matches(t_axes, vt, hip_axes, hip_mags) < 0
    print(f"stars.dat {len(kstars)}, fainter Hipparcos stars {len(fainter_hip)} "
          f"(with motions {sum(1 for s in fainter_hip if s.pm_ra or s.pm_dec)}), "
          f"Tycho-2 to VT 12 {len(vt)}, of them also Hipparcos {int((~keep_t).sum())}")

    records = []  # (cell, mag, key, bytes)
    fastest = 0
    for s, axis in zip(hip_stars, hip_axes):
        if s.mag > FAINTEST * 1000:
            continue
        ints = [round(c * AXIS_SCALE) for c in axis]
        fastest = max(fastest, math.isqrt(s.pm_ra ** 2 + s.pm_dec ** 2) + 1)
        records.append((cell_of(*axis), s.mag, s.key,
                        RECORD.pack(*ints, s.pm_ra, s.pm_dec, s.parallax, 0, s.mag, s.bv)))
    for n in np.flatnonzero(keep_t):
        axis = t_axes[n]
        ints = [round(float(c) * AXIS_SCALE) for c in axis]
        # The index's VT to thousandths: it holds them as single-precision floats.
        mag = round(float(vt[n]) * 1000)
        records.append((cell_of(*axis), mag, (2, int(n)),
                        RECORD.pack(*ints, 0, 0, 0, 0, mag, NO_COLOUR)))
    records.sort(key=lambda r: (r[0], r[1], r[2]))
    starts = [0] * (COLUMNS * BANDS + 1)
    for cell, _, _, _ in records:
        starts[cell + 1] += 1
    for cell in range(COLUMNS * BANDS):
        starts[cell + 1] += starts[cell]
    out = bytearray(HEADER.pack(MAGIC, len(records), COLUMNS, BANDS, RECORD.size, fastest,
                                int(FAINTEST * 1000)))
    out += struct.pack(f"<{len(starts)}I", *starts)
    for r in records:
        out += r[3]
    args.out.write_bytes(bytes(out))
    print(f"STAR4.BIN: {len(records)} stars, fastest {fastest / 1000:.1f} mas/yr, {len(out)} bytes")
    check(args.out, kstars)
    with open(args.names, encoding="utf-8") as fp:
        named = {int(hip) for hip in json.load(fp)}
    write_motions(args.motions, d3, kstar_of, kstars, named)


def check(path, kstars):
    data = path.read_bytes()
    magic, count, columns, bands, size, _, _ = HEADER.unpack_from(data, 0)
    starts = struct.unpack_from(f"<{columns * bands + 1}I", data, HEADER.size)
    base = HEADER.size + 4 * len(starts)
    failures = []
    if magic != MAGIC or size != RECORD.size or len(data) != base + count * size:
        failures.append("header or length")
    if starts[0] != 0 or starts[-1] != count or any(a > b for a, b in zip(starts, starts[1:])):
        failures.append("cell table")
    # Every stars.dat star is in the file with its own numbers.
    found = set()
    for n in range(count):
        x, y, z, pm_ra, pm_dec, plx, _, mag, bv = RECORD.unpack_from(data, base + n * size)
        length = math.sqrt(x * x + y * y + z * z) / AXIS_SCALE
        if abs(length - 1) > 1e-8:
            failures.append(f"record {n} is no unit vector")
            break
        found.add((pm_ra, pm_dec, plx, mag, bv))
    missing = [s for s in kstars if (s.pm_ra, s.pm_dec, s.parallax, s.mag, s.bv) not in found]
    if missing:
        failures.append(f"{len(missing)} stars.dat stars missing")
    if failures:
        sys.exit("STAR4.BIN check failed: " + "; ".join(failures))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--kstars", type=Path, required=True, help="kstars' stars.dat")
    parser.add_argument("--hip-pm", type=Path, required=True, help="stellarium's hip_pm.dat")
    parser.add_argument("--hipparcos", type=Path, required=True,
                        help="d3-celestial's data/stars.14.json")
    parser.add_argument("--names", type=Path, required=True,
                        help="d3-celestial's data/starnames.json")
    parser.add_argument("--tycho", type=Path, required=True,
                        help="index-tycho2-07.littleendian.fits")
    parser.add_argument("--out", type=Path, required=True, help="the STAR4.BIN to write")
    parser.add_argument("--motions", type=Path, required=True, help="the STARMOVE.TBL to write")
    build(parser.parse_args())


if __name__ == "__main__":
    main()
