#!/usr/bin/env python3
"""Builds Kestrava's star, constellation and deep-sky files from the data of
the npm package d3-celestial 0.7.35 (BSD-3-Clause, Olaf Frohn).

    python3 tools/build_catalogues.py --source PACKAGE/data --out data

Standard library only. Source numbers are read as decimals, so bins and
roundings never see binary float artefacts, and every output is sorted with a
full tie-break: two runs give byte-identical files. After writing, every file
is read back and checked.
"""

import argparse
import json
import math
import os
import struct
import sys
from decimal import ROUND_FLOOR, ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal

STAR1_LIMIT = Decimal("5.0")   # horizon view: magnitude <= 5.0
STAR2_LIMIT = Decimal("6.5")   # chart, first file: magnitude <= 6.5
STAR3_LIMIT = Decimal("10")    # chart, second file: 6.5 < magnitude < 10
DSO_EXTRA_LIMIT = Decimal("5.0")
DSO_EXTRA_TYPES = {"oc", "gc", "en", "bn", "sfr", "rn", "pn", "snr"}

# The first record of STAR1.TBL is never drawn: a magnitude-99 star at the pole.
STAR1_PLACEHOLDER = "0,90,99,0"

# B-V upper bounds (exclusive) and the spectral colour code for each class.
COLOUR_BANDS = [
    (Decimal("0.0"), 1),    # O-B
    (Decimal("0.30"), 7),   # A
    (Decimal("0.58"), 3),   # F
    (Decimal("0.81"), 2),   # G
    (Decimal("1.40"), 5),   # K
]
COLOUR_RED = 4       # M and later, B-V >= 1.40
COLOUR_UNKNOWN = 6   # no B-V
BRIGHT_OFFSET = 8    # the horizon view's bright twin of each code

# Messier objects whose dsos.14.json entry is not the object's centre:
# there M24 is IC 4715, a small knot in the star cloud, and NGC 4486 (M87)
# has its declination 7' off. These keep the messier.json position.
MESSIER_KEEP_OWN_POSITION = {"M24", "M87"}

# The sample mark file: friendly name, and the star (Hipparcos number) or
# deep-sky object(s) whose mean position marks it.
SHOWPIECES = [
    ("Albireo", ("star", 95947)),
    ("Mizar and Alcor", ("star", 65378)),
    ("Epsilon Lyrae", ("star", 91919)),
    ("Double Cluster", ("dso", "NGC 869", "NGC 884")),
    ("Pleiades", ("dso", "M45")),
    ("Andromeda Galaxy", ("dso", "M31")),
    ("Orion Nebula", ("dso", "M42")),
    ("Ring Nebula", ("dso", "M57")),
    ("Dumbbell Nebula", ("dso", "M27")),
    ("Hercules Cluster", ("dso", "M13")),
    ("Whirlpool Galaxy", ("dso", "M51")),
    ("Omega Centauri", ("dso", "NGC 5139")),
    ("47 Tucanae", ("dso", "NGC 104")),
    ("Jewel Box", ("dso", "NGC 4755")),
]
SHOWPIECE_HEADINGS = ["Showpieces", "Equinox J2000"]

SETTINGS_LINES = [" 140", " 35", '"markfile.mrk"', " .7", " .7", " .5"]


class BuildError(Exception):
    pass


# ---------------------------------------------------------------- numbers

def f32(x):
    """The float32 nearest to x, as a Python float."""
    return struct.unpack("<f", struct.pack("<f", float(x)))[0]


def f32_step(v, up):
    """The next float32 above (up) or below v; v must be a float32 value."""
    bits = struct.unpack("<I", struct.pack("<f", v))[0]
    if v == 0:
        bits = 0x00000001 if up else 0x80000001
    elif (v > 0) == up:
        bits += 1
    else:
        bits -= 1
    return struct.unpack("<f", struct.pack("<I", bits))[0]


def dec_text(d, places):
    """Plain decimal text of d rounded to at most `places` decimals."""
    q = d.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_EVEN)
    if q == 0:
        return "0"
    text = format(q, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def ra_from_lon(lon):
    """Right ascension in degrees, 0 <= ra < 360, from a longitude in -180..180."""
    ra = lon if lon >= 0 else lon + 360
    return Decimal(0) if ra >= 360 else ra


def colour_code(bv_text):
    if bv_text is None or str(bv_text).strip() == "":
        return COLOUR_UNKNOWN
    bv = Decimal(str(bv_text).strip())
    for bound, code in COLOUR_BANDS:
        if bv < bound:
            return code
    return COLOUR_RED


def bright_colour(code):
    return code + BRIGHT_OFFSET


# ------------------------------------------------------------------ input

def load_json(source, name):
    path = os.path.join(source, name)
    try:
        with open(path, encoding="utf-8") as fp:
            return json.load(fp, parse_float=Decimal)
    except OSError as exc:
        raise BuildError(f"cannot read {path}: {exc}")


class Star:
    __slots__ = ("hip", "ra", "dec", "mag", "code")

    def __init__(self, hip, ra, dec, mag, code):
        self.hip, self.ra, self.dec, self.mag, self.code = hip, ra, dec, mag, code


def read_stars(source, notes):
    stars = []
    skipped = 0
    for feature in load_json(source, "stars.14.json")["features"]:
        props = feature.get("properties") or {}
        mag = props.get("mag")
        lon, lat = feature["geometry"]["coordinates"][:2]
        if mag is None or str(mag).strip() == "":
            skipped += 1
            continue
        mag = Decimal(str(mag))
        if mag >= 99:
            skipped += 1
            continue
        lon, lat = Decimal(str(lon)), Decimal(str(lat))
        stars.append(Star(int(feature["id"]), ra_from_lon(lon), lat, mag, colour_code(props.get("bv"))))
    if skipped:
        notes.append(f"stars without a magnitude skipped: {skipped}")
    notes.append(f"stars without B-V (colour code {COLOUR_UNKNOWN}): "
                 f"{sum(1 for s in stars if s.code == COLOUR_UNKNOWN)}")
    return stars


def read_constellation_segments(source):
    segments = []
    for feature in load_json(source, "constellations.lines.json")["features"]:
        for line in feature["geometry"]["coordinates"]:
            points = [(ra_from_lon(Decimal(str(p[0]))), Decimal(str(p[1]))) for p in line]
            segments.extend(zip(points, points[1:]))
    return segments


def norm_desig(text):
    return "".join(str(text).split())


def read_deep_sky(source):
    """The Messier objects by number, then the extra NGC/IC clusters and
    nebulae by right ascension: a list of (name, ra, dec)."""
    full = load_json(source, "dsos.14.json")["features"]
    by_id = {}
    by_desig = {}
    for f in full:
        by_id.setdefault(f["id"], f)
        by_desig.setdefault(norm_desig(f["properties"].get("desig", "")), []).append(f)

    def position(f):
        lon, lat = f["geometry"]["coordinates"][:2]
        return ra_from_lon(Decimal(str(lon))), Decimal(str(lat))

    def separation(a, b):
        dra = (float(a[0] - b[0]) + 180) % 360 - 180
        return math.hypot(dra * math.cos(math.radians(float(a[1]))), float(a[1] - b[1]))

    messier = []
    for f in load_json(source, "messier.json")["features"]:
        name = f["id"]
        own = position(f)
        candidates = [] if name in MESSIER_KEEP_OWN_POSITION else by_desig.get(name, [])
        if candidates:
            best = min(candidates, key=lambda c: (separation(position(c), own), c["id"]))
            pos = position(best)
        else:
            pos = own
        messier.append((int(name[1:]), name, pos))
    messier.sort()
    if [m[0] for m in messier] != list(range(1, 111)):
        raise BuildError("messier.json does not hold M1..M110 once each")

    extras = []
    for f in load_json(source, "dsos.bright.json")["features"]:
        props = f["properties"]
        oid = f["id"]
        if props.get("type") not in DSO_EXTRA_TYPES:
            continue
        if not (oid.startswith("NGC ") or oid.startswith("IC ")):
            continue
        if norm_desig(props.get("desig", "")).startswith("M") and norm_desig(props["desig"])[1:].isdigit():
            continue
        if Decimal(str(props.get("mag", 999))) > DSO_EXTRA_LIMIT:
            continue
        pos = position(by_id[oid]) if oid in by_id else position(f)
        extras.append((pos[0], pos[1], oid))
    extras.sort()

    objects = [(name, pos[0], pos[1]) for _, name, pos in messier]
    objects += [(oid, ra, dec) for ra, dec, oid in extras]
    lookup = {name: (ra, dec) for name, ra, dec in objects}
    for oid, f in by_id.items():
        lookup.setdefault(oid, position(f))
    return objects, lookup


# ---------------------------------------------------------------- formats

def mark_line(ra, dec, name):
    seconds = int((ra * 240).quantize(Decimal(1), rounding=ROUND_HALF_UP)) % 86400
    h, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    arcmin = int((abs(dec) * 60).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    sign = "-" if dec < 0 and arcmin > 0 else "+"
    d, am = divmod(arcmin, 60)
    if not name.isascii():
        raise BuildError(f"mark name is not ASCII: {name!r}")
    return f"{h:02d} {m:02d} {s:02d} {sign}{d:02d} {am:02d} {name}"


def pack_star3(star):
    """The two float32 values of a STAR3.BIN record, checked as the reader
    unpacks them and nudged by single ulps where single precision would put
    the star in the wrong bin or lose its magnitude or colour."""
    hundredth = Decimal("0.01")
    # Source values have at most four decimals; floor at exactly 0.01.
    ra_bin = int((star.ra / hundredth).to_integral_value(rounding=ROUND_FLOOR))
    dec_bin = int((star.dec / hundredth).to_integral_value(rounding=ROUND_FLOOR))
    if ra_bin >= 36000:
        ra_bin = 0
    code = star.code
    mag = float(star.mag)

    def ra_ok(v):
        ra = math.floor(v * 100) / 100
        return math.floor(v * 100) == ra_bin and round((v - ra) * 1000) == code

    def dec_ok(v):
        dec = math.floor(v * 100) / 100
        return math.floor(v * 100) == dec_bin and abs((v - dec) * 1000 - mag) <= 0.01

    ra_target = Decimal(ra_bin) / 100 + Decimal(code) / 1000
    dec_target = Decimal(dec_bin) / 100 + star.mag / 1000
    return (nudge(f32(ra_target), ra_ok, star, "RA"),
            nudge(f32(dec_target), dec_ok, star, "Dec"))


def nudge(v, ok, star, what):
    if ok(v):
        return v
    for k in range(1, 65):
        for up in (False, True):
            w = v
            for _ in range(k):
                w = f32_step(w, up)
            if ok(w):
                return w
    raise BuildError(f"HIP {star.hip}: {what} cannot be packed into single precision")


# ------------------------------------------------------------------ build

def write_bytes(path, data):
    with open(path, "wb") as fp:
        fp.write(data)


def text_lines(lines, eol="\n"):
    return "".join(line + eol for line in lines).encode("ascii")


def build(source, out):
    notes = []
    os.makedirs(out, exist_ok=True)
    stars = read_stars(source, notes)

    # STAR1.TBL: placeholder, then brightest first (ties by RA, Dec, HIP).
    bright = sorted((s for s in stars if s.mag <= STAR1_LIMIT),
                    key=lambda s: (s.mag, s.ra, s.dec, s.hip))
    lines = [STAR1_PLACEHOLDER]
    lines += [f"{dec_text(s.ra, 4)},{dec_text(s.dec, 4)},{dec_text(s.mag, 2)},{bright_colour(s.code)}"
              for s in bright]
    write_bytes(os.path.join(out, "STAR1.TBL"), text_lines(lines))

    # CONSTLL.TBL: source order.
    segments = read_constellation_segments(source)
    lines = [",".join(dec_text(x, 4) for x in (a[0], a[1], b[0], b[1])) for a, b in segments]
    write_bytes(os.path.join(out, "CONSTLL.TBL"), text_lines(lines))

    # STAR2.BIN: by float32 RA, then Dec, magnitude, HIP.
    rows = []
    for s in stars:
        if s.mag <= STAR2_LIMIT:
            ra = f32(s.ra)
            if ra >= 360:
                ra = 0.0
            rows.append((ra, f32(s.dec), f32(s.mag), float(s.code), s.hip))
    rows.sort()
    write_bytes(os.path.join(out, "STAR2.BIN"),
                b"".join(struct.pack("<4f", *r[:4]) for r in rows))
    star2_count = len(rows)

    # STAR3.BIN: by float32 RaPacked, then DecPacked, HIP.
    rows = []
    for s in stars:
        if STAR2_LIMIT < s.mag < STAR3_LIMIT:
            rap, decp = pack_star3(s)
            rows.append((rap, decp, s.hip))
    rows.sort()
    write_bytes(os.path.join(out, "STAR3.BIN"),
                b"".join(struct.pack("<2f", r[0], r[1]) for r in rows))
    star3_count = len(rows)

    # NEBULA.MRK and the sample mark file.
    objects, lookup = read_deep_sky(source)
    write_bytes(os.path.join(out, "NEBULA.MRK"),
                text_lines(mark_line(ra, dec, name) for name, ra, dec in objects))
    star_at = {s.hip: (s.ra, s.dec) for s in stars}
    lines = list(SHOWPIECE_HEADINGS)
    for name, (kind, *keys) in SHOWPIECES:
        table = star_at if kind == "star" else lookup
        missing = [k for k in keys if k not in table]
        if missing:
            raise BuildError(f"showpiece {name}: {missing} not in the source")
        ra, dec = mean_position([table[k] for k in keys])
        lines.append(mark_line(ra, dec, name))
    write_bytes(os.path.join(out, "markfile.mrk"), text_lines(lines))

    write_bytes(os.path.join(out, "KESTRAV.INI"), text_lines(SETTINGS_LINES, "\r\n"))

    counts = {
        "STAR1.TBL": len(bright),
        "CONSTLL.TBL": len(segments),
        "STAR2.BIN": star2_count,
        "STAR3.BIN": star3_count,
        "NEBULA.MRK": len(objects),
        "markfile.mrk": len(SHOWPIECES),
    }
    verify(out, counts, stars)
    return counts, notes


def mean_position(points):
    """Mean of a few nearby positions (RA wrap-safe)."""
    def wrap(x, period):  # floor modulo (Decimal's % keeps the dividend's sign)
        return x - period * (x / period).to_integral_value(rounding=ROUND_FLOOR)

    ra0 = points[0][0]
    dras = [wrap(p[0] - ra0 + 180, 360) - 180 for p in points]
    ra = wrap(ra0 + sum(dras) / len(points), 360)
    dec = sum(p[1] for p in points) / len(points)
    return ra, dec


# ----------------------------------------------------------------- checks

def unpack_star3(rap, decp):
    ra = math.floor(rap * 100) / 100
    dec = math.floor(decp * 100) / 100
    return ra, dec, (decp - dec) * 1000, (rap - ra) * 1000


def verify(out, counts, stars):
    """Reads the files back as the program does and checks them against the
    catalogue: a failed check stops the build."""
    def fail(msg):
        raise BuildError(f"check failed: {msg}")

    def read(name):
        with open(os.path.join(out, name), "rb") as fp:
            return fp.read()

    t = read("STAR1.TBL")
    if not t.endswith(b"\n") or t.endswith(b"\n\n") or b"\r" in t:
        fail("STAR1.TBL line ends")
    recs = [list(map(float, line.split(","))) for line in t.decode("ascii").splitlines()]
    if recs[0] != [0, 90, 99, 0] or len(recs) != counts["STAR1.TBL"] + 1:
        fail("STAR1.TBL placeholder or count")
    body = recs[1:]
    if any(len(r) != 4 or not (0 <= r[0] < 360) or not (-90 <= r[1] <= 90) or r[2] > 5.0
           or r[3] not in (9, 10, 11, 12, 13, 14, 15) for r in body):
        fail("STAR1.TBL record out of range")
    if [r[2] for r in body] != sorted(r[2] for r in body):
        fail("STAR1.TBL not brightest first")
    if b"e" in t.lower() or b"E" in read("CONSTLL.TBL"):
        fail("exponent notation in a table")

    s2 = read("STAR2.BIN")
    if len(s2) != 16 * counts["STAR2.BIN"]:
        fail("STAR2.BIN size")
    s2r = list(struct.iter_unpack("<4f", s2))
    if any(not (0 <= r[0] < 360) or r[3] not in (1, 2, 3, 4, 5, 6, 7) or r[2] > 6.5 for r in s2r):
        fail("STAR2.BIN record out of range")
    if any(a[0] > b[0] for a, b in zip(s2r, s2r[1:])):
        fail("STAR2.BIN not sorted by RA")

    s3 = read("STAR3.BIN")
    if len(s3) != 8 * counts["STAR3.BIN"]:
        fail("STAR3.BIN size")
    s3r = list(struct.iter_unpack("<2f", s3))
    if any(a[0] > b[0] for a, b in zip(s3r, s3r[1:])):
        fail("STAR3.BIN not sorted by packed RA")
    # Every faint catalogue star comes back in its bin with its class and magnitude.
    want = sorted((int((s.ra * 100).to_integral_value(rounding=ROUND_FLOOR)) % 36000,
                   int((s.dec * 100).to_integral_value(rounding=ROUND_FLOOR)), s.code, s.mag)
                  for s in stars if STAR2_LIMIT < s.mag < STAR3_LIMIT)
    got = []
    for rap, decp in s3r:
        ra, dec, mag, code = unpack_star3(rap, decp)
        got.append((round(ra * 100), round(dec * 100), round(code), mag))
    got.sort()
    for w, g in zip(want, got):
        if w[:3] != g[:3] or abs(float(w[3]) - g[3]) > 0.01:
            fail(f"STAR3.BIN round trip {w} -> {g}")
    if len(want) != len(got):
        fail("STAR3.BIN count")

    for name in ("NEBULA.MRK", "markfile.mrk"):
        for line in read(name).decode("ascii").split("\n")[:-1]:
            if len(line) < 14:
                continue
            if not (line[2] == line[5] == line[8] == line[12] == line[15] == " "
                    and line[9] in "+-" and 0 <= int(line[0:2]) < 24 and int(line[3:5]) < 60
                    and int(line[6:8]) < 60 and int(line[10:12]) <= 90 and int(line[13:15]) < 60
                    and line[16:].strip()):
                fail(f"{name}: bad mark line {line!r}")

    if read("KESTRAV.INI") != text_lines(SETTINGS_LINES, "\r\n"):
        fail("KESTRAV.INI")

    # The catalogue never needs it, but the ulp nudge must find the nearest
    # float32 that passes, on either side.
    one_up = struct.unpack("<f", struct.pack("<I", 0x3F800001))[0]
    if (nudge(1.0, lambda w: w > 1.0, None, "") != one_up
            or nudge(-1.0, lambda w: w < -1.0, None, "") != -one_up
            or f32_step(f32_step(-1.0, True), False) != -1.0):
        fail("float32 nudge")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True,
                        help="the data folder of the unpacked d3-celestial 0.7.35 package")
    parser.add_argument("--out", required=True, help="output folder (normally data)")
    args = parser.parse_args(argv)
    try:
        counts, notes = build(args.source, args.out)
    except BuildError as exc:
        print(f"build_catalogues: {exc}", file=sys.stderr)
        return 1
    for name, n in counts.items():
        print(f"{name}: {n} records")
    for note in notes:
        print(f"note: {note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
