#!/usr/bin/python3
"""Compares tonight's Moon, Jupiter and Saturn with JPL DE405, outside CI.

Runs `kestrava-cli positions --json` (the true method) for one instant and
place and puts beside each body what Skyfield makes of DE405 for the same
TT and UT1 (see compare_de405.py): the topocentric place of date, the
astrometric J2000 place, azimuth and airless and refracted altitude, then
the three nearest named stars of data/STARNAME.TBL to 4.5 mag with their
separations from the body's geocentric astrometric place, the program's and
DE405's, so that the body stands among the right stars.

    /usr/bin/python3 tools/compare_tonight.py --cli build/bin/kestrava-cli \\
        --date 2026-12-20 --time 22:00:00 --longitude 140 --latitude 35
"""

import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_de405 import (SLOTS, de405_bodies,  # noqa: E402
                           separation_arcsec)
from skyfield.api import load, wgs84  # noqa: E402

SHOWN = {10: "Moon", 5: "Jupiter", 6: "Saturn"}


def named_stars(path):
    """(label, ra_deg, dec_deg, magnitude) of every star with a proper name or a Bayer letter."""
    stars = []
    for line in open(path, encoding="utf-8"):
        f = line.rstrip("\n").split("\t")
        if len(f) < 8 or float(f[3]) > 4.5:
            continue
        # Columns: Hipparcos, RA, Dec, magnitude, constellation, name, Bayer, Flamsteed.
        label = f[5] or (f[6] and f[6] + " " + f[4]) or (f[7] and f[7] + " " + f[4])
        if label:
            stars.append((label, float(f[1]), float(f[2]), float(f[3])))
    return stars


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data", default="data")
    parser.add_argument("--date", required=True)
    parser.add_argument("--time", required=True)
    parser.add_argument("--longitude", type=float, required=True)
    parser.add_argument("--latitude", type=float, required=True)
    args = parser.parse_args()

    out = subprocess.run([args.cli, "positions", "--json", "--dir", args.data, "--date", args.date,
                          "--time", args.time, "--longitude", str(args.longitude),
                          "--latitude", str(args.latitude)],
                         capture_output=True, text=True, check=True).stdout
    sky = json.loads(out)
    mjd, delta_t = sky["mjd"], sky["delta_t"]

    ts = load.timescale(builtin=True)
    earth, bodies = de405_bodies()
    place = wgs84.latlon(args.latitude, args.longitude)
    t = ts.tt_jd(2400000.5 + mjd + delta_t / 86400)
    t.delta_t = delta_t  # UT1 = UTC, as in the program
    observer = (earth + place).at(t)
    stars = named_stars(os.path.join(args.data, "STARNAME.TBL"))

    print("%s %s (UT+9) = %s, longitude %.2f, latitude %.2f, delta T %.1f s"
          % (args.date, args.time, sky["utc"], args.longitude, args.latitude, delta_t))
    for slot, name in SHOWN.items():
        b = sky["bodies"][slot - 1]
        topo = observer.observe(bodies[slot]).apparent()
        ra, dec, _ = topo.radec("date")
        alt, az, _ = topo.altaz()
        alt_r, _, _ = topo.altaz(temperature_C=10, pressure_mbar=1010)
        astro = earth.at(t).observe(bodies[slot])
        raj, decj, _ = astro.radec()
        print("\n%s" % name)
        print("  topocentric of date  Kestrava %10.5f %+9.5f  DE405 %10.5f %+9.5f  apart %.2f\""
              % (b["ra_topo"], b["dec_topo"], ra._degrees, dec.degrees,
                 separation_arcsec(b["ra_topo"], b["dec_topo"], ra._degrees, dec.degrees)))
        print("  astrometric J2000    Kestrava %10.5f %+9.5f  DE405 %10.5f %+9.5f  apart %.2f\""
              % (b["ra_j2000"], b["dec_j2000"], raj._degrees, decj.degrees,
                 separation_arcsec(b["ra_j2000"], b["dec_j2000"], raj._degrees, decj.degrees)))
        print("  azimuth %.4f (DE405 %.4f), airless altitude %.4f (%.4f), refracted %.4f (%.4f)"
              % (b["azimuth"], az.degrees, b["altitude_airless"], alt.degrees, b["altitude"],
                 alt_r.degrees))
        nearest = sorted(stars, key=lambda s: separation_arcsec(b["ra_j2000"], b["dec_j2000"],
                                                                s[1], s[2]))[:3]
        for label, sra, sdec, mag in nearest:
            ours = separation_arcsec(b["ra_j2000"], b["dec_j2000"], sra, sdec) / 3600
            theirs = separation_arcsec(raj._degrees, decj.degrees, sra, sdec) / 3600
            print("  %-16s mag %4.1f: %.4f deg from it (DE405: %.4f)" % (label, mag, ours, theirs))


if __name__ == "__main__":
    main()
