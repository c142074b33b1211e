#!/usr/bin/env python3
"""The Moon's age at random instants, computed with PyEphem (Debian's
python3-ephem), for measuring Kestrava's: the days from ephem.previous_new_moon
to the instant.

    /usr/bin/python3 tools/reference_moon_age.py --count 200 --seed 25 > ages.csv

The instants are drawn evenly from 1950 to 2090 UT, to the second. PyEphem
finds a new moon as the instant the Moon's apparent geocentric ecliptic
longitude equals the Sun's, an independent implementation (VSOP87 and ELP
2000) of the same definition.

One CSV line per instant:
    mjd_utc,age_days
with the instant as a Modified Julian Date (UT) and the age in days.
"""

import argparse
import random
import sys

import ephem

# ephem.Date counts days from 1899-12-31 12:00 UT; MJD from 1858-11-17 0 h.
MJD_OF_EPHEM_ZERO = 15019.5


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=25)
    args = parser.parse_args(argv)
    rng = random.Random(args.seed)
    start, end = ephem.Date("1950/1/1"), ephem.Date("2090/1/1")
    out = sys.stdout
    out.write("mjd_utc,age_days\n")
    for _ in range(args.count):
        seconds = rng.randrange(int((end - start) * 86400))
        t = ephem.Date(start + seconds / 86400.0)
        age = t - ephem.previous_new_moon(t)
        out.write("%.6f,%.5f\n" % (t + MJD_OF_EPHEM_ZERO, age))
    return 0


if __name__ == "__main__":
    sys.exit(main())
