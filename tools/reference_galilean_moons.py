#!/usr/bin/env python3
"""Offsets of Jupiter's Galilean moons from Jupiter computed with PyEphem
(Debian's python3-ephem), for measuring Kestrava's moons:

    /usr/bin/python3 tools/reference_galilean_moons.py > tests/data/moons/galilean.txt

One line per instant and moon, at 20 instants drawn at random (seeded) in
2015-2035:

    utc_mjd,moon,east_arcsec,north_arcsec

the moon's geocentric apparent place beside Jupiter's: PyEphem's x (east)
and y (south) in Jupiter radii times Jupiter's apparent radius. PyEphem is an
independent implementation (libastro).
"""

import math
import random

import ephem

MJD_OF_EPHEM_ZERO = 15019.5  # ephem.Date(0) is 1899 Dec 31 12h
ARCSEC_PER_RADIAN = 180 * 3600 / math.pi


def main():
    rng = random.Random(28)
    jupiter = ephem.Jupiter()
    moons = [ephem.Io(), ephem.Europa(), ephem.Ganymede(), ephem.Callisto()]
    print("# utc_mjd,moon,east_arcsec,north_arcsec: PyEphem %s, written by\n"
          "# tools/reference_galilean_moons.py." % ephem.__version__)
    for _ in range(20):
        mjd = rng.uniform(57023.0, 64328.0)
        date = ephem.Date(mjd - MJD_OF_EPHEM_ZERO)
        jupiter.compute(date)
        radius = jupiter.radius * ARCSEC_PER_RADIAN
        for moon in moons:
            moon.compute(date)
            print("%.6f,%s,%.4f,%.4f" % (mjd, moon.name, moon.x * radius, -moon.y * radius))


if __name__ == "__main__":
    main()
