#!/usr/bin/env python3
"""Reference places of the moons of Jupiter and Saturn from their planet,
computed with PyEphem (Debian's python3-ephem), for measuring Kestrava's
moon theories.

    /usr/bin/python3 tools/reference_planet_moons.py > tests/data/moons/planet_moons.csv

Twenty instants drawn at random (a fixed seed) over 2020-2030, each moon's
geocentric apparent place (true equator and equinox of date) from its
planet's, arcseconds east and north on the sky. PyEphem places a moon at
its planet's right ascension plus the moon's eastward offset on the sky
without dividing by the cosine of the declination, so the difference of
right ascensions is itself that offset (its x times the planet's radius
agrees). PyEphem is an independent implementation (its own reading of the
moons' theories) and needs no data file.

One CSV line per instant and moon:
    time_utc,moon,east_arcsec,north_arcsec
"""

import datetime
import math
import random

import ephem

MOONS = [("Jupiter", name) for name in ("Io", "Europa", "Ganymede", "Callisto")] + \
        [("Saturn", name) for name in ("Mimas", "Enceladus", "Tethys", "Dione", "Rhea",
                                       "Titan", "Hyperion", "Iapetus")]
ARCSEC_PER_RAD = 180 * 3600 / math.pi


def main():
    draw = random.Random(28)
    start = datetime.datetime(2020, 1, 1)
    span = (datetime.datetime(2030, 1, 1) - start).total_seconds()
    print("time_utc,moon,east_arcsec,north_arcsec")
    for _ in range(20):
        when = start + datetime.timedelta(seconds=round(draw.uniform(0, span)))
        date = ephem.Date(when)
        for planet_name, moon_name in MOONS:
            planet = getattr(ephem, planet_name)(date)
            moon = getattr(ephem, moon_name)(date)
            east = math.remainder(moon.g_ra - planet.g_ra, 2 * math.pi)
            north = moon.g_dec - planet.g_dec
            print("%s,%s,%.3f,%.3f" % (when.strftime("%Y-%m-%dT%H:%M:%SZ"), moon_name,
                                       east * ARCSEC_PER_RAD, north * ARCSEC_PER_RAD))


if __name__ == "__main__":
    main()
