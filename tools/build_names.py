#!/usr/bin/env python3
"""Builds Kestrava's name files (star names, deep-sky objects, constellation
names) from the data of the npm package d3-celestial 0.7.35 (BSD-3-Clause,
Olaf Frohn), with the deep-sky objects' position angles from OpenNGC
(CC BY-SA 4.0, Mattia Verga) as the Debian package kstars-data 3.6.2-2 ships
it (the SQLite file OpenNGC.kscat).

    python3 tools/build_names.py --source PACKAGE/data --openngc OpenNGC.kscat --out data

Standard library only. Numbers are copied as the source's decimal text (no
float round trip) and every output has a fixed order, so two runs give
byte-identical files. After writing, every file is read back and checked.
"""

import argparse
import json
import math
import os
import re
import sqlite3
import sys
from decimal import Decimal

STAR_NAME_FILE = "STARNAME.TBL"
DEEP_SKY_FILE = "DEEPSKY.TBL"
CONSTELLATION_NAME_FILE = "CONSTNAM.TBL"

# Counts the source is known to give; a different package fails the build.
EXPECTED = {STAR_NAME_FILE: 4870, DEEP_SKY_FILE: 89919, CONSTELLATION_NAME_FILE: 88}
EXPECTED_ANGLES = 9107  # objects OpenNGC gives a position angle

# Longest field and line the program's readers accept (they reject longer).
MAX_LINE = 400

THIN_SPACE = "\u2009"


class BuildError(Exception):
    pass


def load_json(source, name):
    path = os.path.join(source, name)
    try:
        with open(path, encoding="utf-8") as fp:
            return json.load(fp, parse_float=Decimal, parse_int=Decimal)
    except (OSError, ValueError) as e:
        raise BuildError(f"{path}: {e}")


def number_text(value):
    """A source number as plain decimal text, no exponent."""
    d = Decimal(str(value).strip())
    text = format(d, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def ra_text(lon):
    """Right ascension in degrees 0..360 from the source's -180..180."""
    ra = Decimal(str(lon))
    if ra < 0:
        ra += 360
    if ra >= 360:
        ra -= 360
    return number_text(ra)


def clean(text):
    """A field without thin spaces, tabs or line breaks."""
    text = str(text).replace(THIN_SPACE, " ")
    return re.sub(r"[\t\r\n]+", " ", text).strip()


def variable_name(text):
    """GCVS names written without the source's padding zeros: V0428 -> V428."""
    m = re.fullmatch(r"V0*(\d+)", text)
    return f"V{m.group(1)}" if m else text


def catalogue_number(text, prefix):
    """The number of 'HD 172167' or 'HIP 91262', empty when absent."""
    m = re.fullmatch(prefix + r"\s*(\d+)", clean(text))
    return m.group(1) if m else ""


def star_name_lines(source):
    names = load_json(source, "starnames.json")
    stars = {}
    for f in load_json(source, "stars.14.json")["features"]:
        stars[str(f["id"])] = f
    lines = []
    for hip in sorted(names, key=int):
        entry = names[hip]
        star = stars.get(hip)
        if star is None:
            raise BuildError(f"starnames.json: HIP {hip} is not in stars.14.json")
        lon, lat = star["geometry"]["coordinates"]
        fields = [
            hip,
            ra_text(lon),
            number_text(lat),
            number_text(star["properties"]["mag"]),
            clean(entry.get("c", "")),
            clean(entry.get("name", "")),
            clean(entry.get("bayer", "")),
            clean(entry.get("flam", "")),
            variable_name(clean(entry.get("var", ""))),
            catalogue_number(entry.get("hd", ""), "HD"),
        ]
        lines.append("\t".join(fields))
    return lines


def size_fields(dim):
    """Major and minor axis in arc minutes from '189.1x61.7', '12' or ''."""
    parts = [p for p in clean(dim).split("x") if p]
    if not parts:
        return "", ""
    major = number_text(parts[0])
    minor = number_text(parts[1]) if len(parts) > 1 else ""
    return major, minor


def magnitude_text(mag):
    text = clean(mag)
    if text == "" or Decimal(text) >= 99:  # 999 stands for no magnitude
        return ""
    return number_text(text)


def wrap_degrees(x):
    """x folded into (-180, 180]."""
    while x > 180:
        x -= 360
    while x <= -180:
        x += 360
    return x


class ConstellationBounds:
    """The constellation boundaries of constellations.bounds.json (J2000
    polygons, edges taken as straight in right ascension and declination)."""

    def __init__(self, source):
        self.polygons = []
        for f in load_json(source, "constellations.bounds.json")["features"]:
            ring = [(float(lon), float(lat)) for lon, lat in f["geometry"]["coordinates"][0]]
            if ring[0] == ring[-1]:
                ring = ring[:-1]
            turn = sum(wrap_degrees(ring[(i + 1) % len(ring)][0] - ring[i][0])
                       for i in range(len(ring)))
            encircles = abs(turn) > 180  # Ursa Minor and Octans hold a pole
            north = encircles and sum(p[1] for p in ring) > 0
            south = encircles and not north
            lats = [p[1] for p in ring]
            self.polygons.append((clean(f["id"]), ring, north,
                                  -90 if south else min(lats), 90 if north else max(lats)))

    @staticmethod
    def holds(polygon, lon, lat):
        _, ring, north, lowest, highest = polygon
        if lat < lowest or lat > highest:
            return False
        # Edges crossed by the meridian from the point to the north pole.
        crossed = 0
        for i in range(len(ring)):
            (l1, b1), (l2, b2) = ring[i], ring[(i + 1) % len(ring)]
            span = wrap_degrees(l2 - l1)
            if span == 0:
                continue
            x = wrap_degrees(lon - l1)
            if (span > 0 and 0 <= x < span) or (span < 0 and span < x <= 0):
                if b1 + (b2 - b1) * x / span > lat:
                    crossed += 1
        return crossed % 2 == (0 if north else 1)

    def find(self, lon, lat):
        """The abbreviation of the constellation holding a place; of two (a
        place on a boundary) the first in the file."""
        for polygon in self.polygons:
            if self.holds(polygon, float(lon), float(lat)):
                return polygon[0]
        raise BuildError(f"no constellation holds {lon}, {lat}")


# A few names of dsonames.json are designations in catalogues of their own
# ("Faust V051" for M 86), not names a user knows the object by: left out.
DESIGNATION_NAME = re.compile(r"(Faust V|Fath |Firsse |Klemola |Mailyan |Markarian |Reinmuth "
                              r"|Tonantzintla )\d+")

# The names the showpieces are known by where the package gives a short form
# ("47 Tuc", "ω Cen Cluster"), so that a search for them finds them.
KNOWN_NAMES = {"NGC 104": "47 Tucanae", "NGC 5139": "Omega Centauri"}


def common_names(source):
    """Common name by designation, spelt as in the id or desig of dsos.20."""
    names = {}
    for key, entry in load_json(source, "dsonames.json").items():
        name = clean(entry.get("name", ""))
        if name and not DESIGNATION_NAME.fullmatch(name):
            names[clean(key)] = name
    names.update(KNOWN_NAMES)
    return names


# The Hubble class at the start of a morphology ("SA(s)ab, LINER",
# "(R)SB(r)0+", "E3", "IBm"), ring marks first taken off.
HUBBLE_CLASS = re.compile(r"(?:\(R'?\))?(cD|E|S0|SA0|SB0|SAB0|S|I)")
GALAXY_TYPE_OF_CLASS = {"cD": "e", "E": "e", "S0": "s0", "SA0": "s0", "SB0": "s0",
                        "SAB0": "s0", "S": "s", "I": "i"}


def galaxy_type(code, morphology, openngc_type):
    """The package types as irregular every galaxy whose morphology holds an
    I anywhere (M 81's "SA(s)ab, LINER", M 64's "HII"): such a galaxy, a
    galaxy in OpenNGC too, takes the type of its Hubble class instead."""
    if code != "i" or openngc_type != OPENNGC_GALAXY:
        return code
    m = HUBBLE_CLASS.match(clean(morphology))
    return GALAXY_TYPE_OF_CLASS[m.group(1)] if m else code


def designation(text):
    """One spelling of an NGC or IC designation: 'NGC0224', 'NGC 224' and
    'NGC  0224' are all 'NGC 224'; other designations as they are."""
    text = clean(text)
    m = re.fullmatch(r"(NGC|IC)\s*0*(\d+)(.*)", text)
    return f"{m.group(1)} {m.group(2)}{m.group(3)}" if m else text


# The object type OpenNGC's table (KStars' catalogue) gives a galaxy.
OPENNGC_GALAXY = 8


def openngc_rows(path, query):
    if not os.path.isfile(path):
        raise BuildError(f"{path}: no such file")
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        rows = db.execute(query).fetchall()
        db.close()
    except sqlite3.Error as e:
        raise BuildError(f"{path}: {e}")
    return rows


def openngc_types(path):
    """OpenNGC's object type by NGC or IC designation."""
    rows = openngc_rows(path, "SELECT catalog_identifier, type FROM cat "
                              "ORDER BY catalog_identifier")
    return {designation(ident): kind for ident, kind in rows}


def position_angles(path):
    """Position angle (degrees east of north, as text) by designation, from
    OpenNGC's table: by its NGC or IC identifier and, for the Messier objects
    it names so, by the Messier number."""
    rows = openngc_rows(path, "SELECT catalog_identifier, name, position_angle FROM cat "
                              "WHERE position_angle IS NOT NULL "
                              "ORDER BY catalog_identifier")
    angles = {}
    for ident, name, angle in rows:
        text = number_text(repr(float(angle)))
        if not 0 <= Decimal(text) < 360:
            raise BuildError(f"{path}: {ident}: position angle {text} out of range")
        keys = {designation(ident)}
        if clean(name).startswith("M "):
            keys.add(clean(name))
        for key in keys:
            if angles.setdefault(key, text) != text:
                raise BuildError(f"{path}: two position angles for {key}")
    return angles


def angle_of(angles, ident, other):
    """The position angle of an object by its main designation, else by its
    second one; empty when OpenNGC gives none."""
    return angles.get(designation(ident)) or angles.get(designation(other), "")


def messier_types(source):
    """The type messier.json gives each Messier object by its number ("M 45"),
    but for its "pos" (a group of stars: M 24, M 40, M 73), which dsos.20
    types better or not at all."""
    types = {}
    for f in load_json(source, "messier.json")["features"]:
        number = re.fullmatch(r"M(\d+)", clean(f["id"]))
        kind = clean(f["properties"].get("type", ""))
        if number and kind and kind != "pos":
            types[f"M {number.group(1)}"] = kind
    return types


def deep_sky_lines(source, angles, types):
    names = common_names(source)
    # The Messier list types its objects as catalogues do (the Pleiades an
    # open cluster, M 81 a spiral), where dsos.20 has faults.
    messier = messier_types(source)
    bounds = ConstellationBounds(source)
    lines = []
    seen_messier = set()
    for f in load_json(source, "dsos.20.json")["features"]:
        props = f["properties"]
        ident = clean(f["id"])
        desig = clean(props.get("desig", ""))
        other = desig if desig != ident else ""
        if other.startswith("M "):
            # The Messier number is the object's first name.
            ident, other = other, ident
        if ident.startswith("M "):
            seen_messier.add(ident)
        lon, lat = f["geometry"]["coordinates"]
        if not -90 <= Decimal(str(lat)) <= 90:
            continue  # two supernova remnants have their size where the declination goes
        major, minor = size_fields(props.get("dim", ""))
        name = names.get(ident) or names.get(other, "")
        code = messier.get(ident) or galaxy_type(
            clean(props.get("type", "")), props.get("morph", ""),
            types.get(designation(ident)) or types.get(designation(other)))
        lines.append("\t".join([ident, other, code,
                                magnitude_text(props.get("mag", "")), major, minor,
                                ra_text(lon), number_text(lat), bounds.find(lon, lat), name,
                                angle_of(angles, ident, other)]))
    # dsos.20.json lacks M40 (a double star) and M102 (which messier.json
    # gives as its own entry beside NGC 5866): they come from messier.json so
    # that every Messier number is found.
    for f in load_json(source, "messier.json")["features"]:
        props = f["properties"]
        number = re.fullmatch(r"M(\d+)", clean(f["id"]))
        if not number or f"M {number.group(1)}" in seen_messier:
            continue
        lon, lat = f["geometry"]["coordinates"]
        major, minor = size_fields(props.get("dim", ""))
        ident, other = f"M {number.group(1)}", clean(props.get("desig", ""))
        lines.append("\t".join([ident, other, clean(props.get("type", "")),
                                magnitude_text(props.get("mag", "")), major, minor, ra_text(lon),
                                number_text(lat), bounds.find(lon, lat),
                                clean(props.get("alt", "")), angle_of(angles, ident, other)]))
    return lines


# The asterisms' names as users say them where the package's are short, and
# their other names.
ASTERISM_NAMES = {"Belt": "Orion's Belt", "Sword": "Orion's Sword"}
ASTERISM_OTHER_NAMES = {"Big Dipper": "Plough"}


def unit_vector(lon, lat):
    ra, dec = math.radians(float(lon)), math.radians(float(lat))
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def asterism_lines(source):
    """The named asterisms of asterisms.json (those the package gives a place
    for its name) as deep-sky records of type "ast": the centre of their
    stars as the place, the circle about it holding every star as the size."""
    bounds = ConstellationBounds(source)
    # An asterism drawn in two parts (the Northern Cross) is two features of
    # one name; a feature without a place for its name is a connecting line.
    stars, named = {}, set()
    for f in load_json(source, "asterisms.json")["features"]:
        name = clean(f["properties"]["n"])
        points = stars.setdefault(name, set())
        points.update((lon, lat) for line in f["geometry"]["coordinates"] for lon, lat in line)
        if f["properties"]["loc"] != [0, 0]:
            named.add(name)
    lines = []
    for name, points in stars.items():
        if name not in named:
            continue
        points = sorted(points)
        vectors = [unit_vector(lon, lat) for lon, lat in points]
        x, y, z = (sum(v[i] for v in vectors) for i in range(3))
        ra = math.degrees(math.atan2(y, x)) % 360
        dec = math.degrees(math.atan2(z, math.hypot(x, y)))
        centre = unit_vector(ra, dec)
        reach = max(math.degrees(math.acos(min(1.0, sum(a * b for a, b in zip(v, centre)))))
                    for v in vectors)
        ra_field = number_text(Decimal(ra).quantize(Decimal("0.0001")))
        dec_field = number_text(Decimal(dec).quantize(Decimal("0.0001")))
        shown = ASTERISM_NAMES.get(name, name)
        lines.append("\t".join([shown, ASTERISM_OTHER_NAMES.get(shown, ""), "ast", "",
                                str(round(2 * reach * 60)), "", ra_field, dec_field,
                                bounds.find(ra_field, dec_field), shown, ""]))
    return lines


def constellation_lines(source):
    lines = []
    seen = set()
    for f in load_json(source, "constellations.json")["features"]:
        abbr = clean(f["id"])
        if abbr in seen:  # Serpens is listed once for each of its two parts
            continue
        seen.add(abbr)
        props = f["properties"]
        lon, lat = f["geometry"]["coordinates"]
        lines.append("\t".join([abbr, clean(props["name"]), clean(props.get("gen", "")),
                                ra_text(lon), number_text(lat)]))
    return lines


FIELD_COUNTS = {STAR_NAME_FILE: 10, DEEP_SKY_FILE: 11, CONSTELLATION_NAME_FILE: 5}


def verify(out):
    for name, fields in FIELD_COUNTS.items():
        path = os.path.join(out, name)
        with open(path, "rb") as fp:
            data = fp.read()
        if not data.endswith(b"\n") or b"\r" in data:
            raise BuildError(f"{name}: line ends are not LF")
        lines = data.decode("utf-8").split("\n")[:-1]
        if len(lines) != EXPECTED[name]:
            raise BuildError(f"{name}: {len(lines)} records, expected {EXPECTED[name]}")
        for number, line in enumerate(lines, 1):
            parts = line.split("\t")
            if len(parts) != fields or len(line.encode("utf-8")) > MAX_LINE:
                raise BuildError(f"{name}, line {number}: malformed")
            ra, dec = {STAR_NAME_FILE: (1, 2), DEEP_SKY_FILE: (6, 7),
                       CONSTELLATION_NAME_FILE: (3, 4)}[name]
            if not (0 <= Decimal(parts[ra]) < 360 and -90 <= Decimal(parts[dec]) <= 90):
                raise BuildError(f"{name}, line {number}: position out of range")
        print(f"{name}: {len(lines)} records")
        if name == DEEP_SKY_FILE:
            angles = [line.split("\t")[10] for line in lines]
            count = sum(1 for angle in angles if angle)
            if not all(0 <= Decimal(angle) < 360 for angle in angles if angle):
                raise BuildError(f"{name}: a position angle is out of range")
            if count != EXPECTED_ANGLES:
                raise BuildError(f"{name}: {count} position angles, expected {EXPECTED_ANGLES}")
            print(f"{name}: {count} objects with a position angle")


def build(source, openngc, out):
    outputs = {
        STAR_NAME_FILE: star_name_lines(source),
        DEEP_SKY_FILE: deep_sky_lines(source, position_angles(openngc), openngc_types(openngc))
        + asterism_lines(source),
        CONSTELLATION_NAME_FILE: constellation_lines(source),
    }
    for name, lines in outputs.items():
        with open(os.path.join(out, name), "wb") as fp:
            fp.write(("\n".join(lines) + "\n").encode("utf-8"))
    verify(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the package's data folder")
    parser.add_argument("--openngc", required=True,
                        help="OpenNGC.kscat of the Debian package kstars-data")
    parser.add_argument("--out", required=True, help="where the files are written")
    args = parser.parse_args(argv)
    try:
        build(args.source, args.openngc, args.out)
    except BuildError as e:
        print(f"build_names: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
