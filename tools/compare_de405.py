#!/usr/bin/python3
"""Measures the true method against JPL DE405, outside CI.

The reference: DE405's Chebyshev coefficients from Debian's
casacore-data-jpl-de405 (a casacore table of 32-day records, 1960-2060), read
here, handed to Skyfield as the bodies' barycentric places; Skyfield then does
light time, deflection, aberration and IAU 2000A precession-nutation. The
instants go to both as the same TT, so Delta T plays no part.

Prints a markdown table per body: median, 95th percentile and largest
separation in arcseconds, for the geocentric apparent place of date, the
astrometric J2000 place and the topocentric place (from Berlin).

    apt-get install casacore-data-jpl-de405 python3-jplephem python3-skyfield
    /usr/bin/python3 tools/compare_de405.py --positions build/bin/true_positions
"""

import argparse
import math
import statistics
import struct
import subprocess

import numpy as np
from skyfield.api import load, wgs84
from skyfield.vectorlib import VectorFunction

TABLE = "/usr/share/casacore/data/ephemerides/DE405/table.f0i"
FIRST_MJD = 36912.0     # the table's first record starts at JD 2436912.5
RECORD_DAYS = 32.0
RECORD_STRIDE = 8160    # bytes from one record's array to the next
ARRAY_OFFSET = 28       # the first record's 1018 coefficients begin here
COEFFICIENTS = 1018
EMRAT = 81.30056        # DE405's Earth/Moon mass ratio
AU_KM = 149597870.691   # DE405's au
# DE405's layout (0-based in the 1018 numbers, after the two dates):
# first coefficient, coefficients per axis, sub-intervals per record.
LAYOUT = {"mercury": (0, 14, 4), "venus": (168, 10, 2), "emb": (228, 13, 2),
          "mars": (306, 11, 1), "jupiter": (339, 8, 1), "saturn": (363, 7, 1),
          "uranus": (384, 6, 1), "neptune": (402, 6, 1), "pluto": (420, 6, 1),
          "moon": (438, 13, 8), "sun": (750, 11, 2)}
SLOTS = {1: "mercury", 2: "venus", 3: "sun", 4: "mars", 5: "jupiter", 6: "saturn",
         7: "uranus", 8: "neptune", 9: "pluto", 10: "moon"}
NAMES = {1: "Mercury", 2: "Venus", 3: "Sun", 4: "Mars", 5: "Jupiter", 6: "Saturn",
         7: "Uranus", 8: "Neptune", 9: "Pluto", 10: "Moon"}
BERLIN = (13.40, 52.52, 34.0)


class De405:
    def __init__(self, path):
        data = open(path, "rb").read()
        count = (len(data) - ARRAY_OFFSET) // RECORD_STRIDE + 1
        self.records = np.array([struct.unpack_from("<%dd" % COEFFICIENTS, data,
                                                    ARRAY_OFFSET + i * RECORD_STRIDE)
                                 for i in range(count)])

    def position_km(self, name, tdb_jd):
        """Barycentric (the Moon geocentric) ICRS positions in km and velocities in km/day,
        each of shape (3, instants), for an array of TDB Julian dates."""
        first, n, subs = LAYOUT[name]
        days = np.atleast_1d(tdb_jd) - 2400000.5 - FIRST_MJD
        record = (days // RECORD_DAYS).astype(int)
        span = RECORD_DAYS / subs
        within = days - record * RECORD_DAYS
        sub = np.minimum((within // span).astype(int), subs - 1)
        x = 2 * (within - sub * span) / span - 1
        columns = first + sub[:, None] * 3 * n + np.arange(3 * n)[None, :]
        c = self.records[record[:, None], columns].reshape(-1, 3, n)
        # The Chebyshev polynomials T_k(x) and their derivatives, by their recurrences.
        t = np.zeros((len(x), n))
        dt = np.zeros((len(x), n))
        t[:, 0] = 1
        t[:, 1] = x
        dt[:, 1] = 1
        for k in range(2, n):
            t[:, k] = 2 * x * t[:, k - 1] - t[:, k - 2]
            dt[:, k] = 2 * t[:, k - 1] + 2 * x * dt[:, k - 1] - dt[:, k - 2]
        return np.einsum("ian,in->ai", c, t), np.einsum("ian,in->ai", c, dt) * 2 / span

    def barycentric_au(self, slot_name, tdb_jd):
        if slot_name in ("moon", "earth"):
            emb, emb_v = self.position_km("emb", tdb_jd)
            moon, moon_v = self.position_km("moon", tdb_jd)
            earth, earth_v = emb - moon / (1 + EMRAT), emb_v - moon_v / (1 + EMRAT)
            if slot_name == "earth":
                return earth / AU_KM, earth_v / AU_KM
            return (earth + moon) / AU_KM, (earth_v + moon_v) / AU_KM
        p, v = self.position_km(slot_name, tdb_jd)
        return p / AU_KM, v / AU_KM


def body_function(de, name, deflectors):
    class Body(VectorFunction):
        center = 0
        target = 399 if name == "earth" else name  # the Earth, where places attach
        ephemeris = deflectors  # Skyfield looks up the deflecting bodies here

        def _at(self, t):
            p, v = de.barycentric_au(name, t.whole + t.tdb_fraction)
            if np.ndim(t.tt) == 0:
                p, v = p[:, 0], v[:, 0]
            return p, v, None, None
    return Body()


def de405_bodies():
    """The Earth and every body of SLOTS from DE405, each deflecting the light of the others."""
    de = De405(TABLE)
    deflectors = {}
    earth = body_function(de, "earth", deflectors)
    bodies = {slot: body_function(de, name, deflectors) for slot, name in SLOTS.items()}
    deflectors.update({name: bodies[slot] for slot, name in SLOTS.items()})
    deflectors["earth"] = earth
    return earth, bodies


def separation_arcsec(ra1, dec1, ra2, dec2):
    ra1, dec1, ra2, dec2 = map(math.radians, (ra1, dec1, ra2, dec2))
    c = (math.sin(dec1) * math.sin(dec2) + math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2))
    s = math.hypot(math.cos(dec2) * math.sin(ra1 - ra2),
                   math.cos(dec1) * math.sin(dec2) - math.sin(dec1) * math.cos(dec2) *
                   math.cos(ra1 - ra2))
    return math.degrees(math.atan2(s, c)) * 3600


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--positions", required=True, help="the true_positions tool")
    parser.add_argument("--data", default="data")
    parser.add_argument("--instants", type=int, default=1500)
    args = parser.parse_args()

    ts = load.timescale(builtin=True)
    earth, bodies = de405_bodies()
    place = wgs84.latlon(BERLIN[1], BERLIN[0], elevation_m=BERLIN[2])

    # Evenly spread, a little off whole days, over 1960-2059 (UTC MJD).
    first, last = 36935.0, 72700.0
    mjds = [first + (last - first) * (i + 0.37) / args.instants for i in range(args.instants)]
    out = subprocess.run([args.positions, args.data] + [str(x) for x in BERLIN],
                         input="\n".join("%.9f" % m for m in mjds), capture_output=True,
                         text=True, check=True).stdout
    errors = {slot: {"apparent": [], "astrometric": [], "topocentric": []} for slot in SLOTS}
    for n, line in enumerate(out.splitlines()):
        f = line.split()
        tt, slot = float(f[0]), int(f[1])
        ra, dec, raj, decj, rat, dect = map(float, f[2:8])
        t = ts.tt_jd(tt)
        # The Earth turns by the same UT1 as in the program (UT1 = UTC), so the
        # topocentric places compare the method, not two Delta T forecasts.
        t.delta_t = (tt - 2400000.5 - mjds[n // len(SLOTS)]) * 86400
        obs = earth.at(t).observe(bodies[slot])
        app = obs.apparent()
        r, d, _ = app.radec("date")
        errors[slot]["apparent"].append(separation_arcsec(ra, dec, r._degrees, d.degrees))
        r, d, _ = obs.radec()
        errors[slot]["astrometric"].append(separation_arcsec(raj, decj, r._degrees, d.degrees))
        topo = (earth + place).at(t).observe(bodies[slot]).apparent()
        r, d, _ = topo.radec("date")
        errors[slot]["topocentric"].append(separation_arcsec(rat, dect, r._degrees, d.degrees))

    print("| body | apparent of date: median / p95 / max | astrometric J2000 | topocentric (Berlin) |")
    print("|---|---|---|---|")
    for slot in sorted(SLOTS):
        cells = []
        for kind in ("apparent", "astrometric", "topocentric"):
            e = errors[slot][kind]
            cells.append("%.3f / %.3f / %.3f" % (statistics.median(e), percentile(e, 0.95), max(e)))
        print("| %s | %s |" % (NAMES[slot], " | ".join(cells)))
    print("\n%d instants, 1960-2059, arcseconds." % args.instants)


if __name__ == "__main__":
    main()
