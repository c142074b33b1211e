#!/usr/bin/python3
"""Times a week of positions at one-minute steps against PyEphem and Skyfield, outside CI.

The batch: the Sun, the Moon and the planets Mercury to Pluto from Berlin at
10,080 instants, one a minute from 2026-01-15 00:00 UTC. Three whole runs,
each started as its own process and timed by hyperfine:

- kestrava-cli positions --json: every number of the true method written out;
- PyEphem: one compute() per body and instant, which gives the astrometric,
  apparent and topocentric places and the refracted altitude;
- Skyfield on DE405 (Debian's casacore-data-jpl-de405, read as
  tools/compare_de405.py reads it), vectorised over all instants: geocentric
  apparent and astrometric places, topocentric apparent place, and altitude
  and azimuth with and without refraction.

The Python runs keep their numbers in memory and print nothing, so that they
pay for no output and the comparison can only favour them.

    apt-get install hyperfine python3-ephem python3-skyfield python3-jplephem \\
        casacore-data-jpl-de405
    /usr/bin/python3 tools/compare_speed.py --cli build/bin/kestrava-cli
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

INSTANTS = 10080
BERLIN = (13.4, 52.5, 34.0)  # longitude, latitude, metres
FIRST = "2026-01-15 00:00:00"
LAST = "2026-01-21 23:59:00"


def run_pyephem():
    import ephem

    observer = ephem.Observer()
    observer.lon, observer.lat = str(BERLIN[0]), str(BERLIN[1])
    observer.elevation = BERLIN[2]
    bodies = [ephem.Mercury(), ephem.Venus(), ephem.Sun(), ephem.Mars(), ephem.Jupiter(),
              ephem.Saturn(), ephem.Uranus(), ephem.Neptune(), ephem.Pluto(), ephem.Moon()]
    first = ephem.Date(FIRST.replace("-", "/"))
    kept = []
    for i in range(INSTANTS):
        observer.date = first + i * ephem.minute
        for body in bodies:
            body.compute(observer)
            kept.append((body.a_ra, body.a_dec, body.g_ra, body.g_dec, body.ra, body.dec,
                         body.az, body.alt, body.earth_distance, body.mag, body.phase))
    return kept


def run_skyfield():
    from skyfield.api import load, wgs84

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from compare_de405 import SLOTS, de405_bodies

    ts = load.timescale(builtin=True)
    earth, bodies = de405_bodies()
    place = wgs84.latlon(BERLIN[1], BERLIN[0], elevation_m=BERLIN[2])
    t = ts.utc(2026, 1, 15, 0, range(INSTANTS))
    kept = []
    for slot in sorted(SLOTS):
        geocentric = earth.at(t).observe(bodies[slot])
        topocentric = (earth + place).at(t).observe(bodies[slot]).apparent()
        kept.append((geocentric.radec(), geocentric.apparent().radec("date"),
                     topocentric.radec("date"), topocentric.altaz("standard"),
                     topocentric.altaz()))
    return kept


def median_seconds(commands):
    with tempfile.TemporaryDirectory() as scratch:
        export = os.path.join(scratch, "times.json")
        subprocess.run(["hyperfine", "--warmup", "2", "--runs", "10", "--export-json", export]
                       + commands, check=True)
        with open(export) as f:
            return [r["median"] for r in json.load(f)["results"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", help="kestrava-cli")
    parser.add_argument("--data", default="data")
    parser.add_argument("--run", choices=["pyephem", "skyfield"],
                        help="compute one Python side's batch (as hyperfine runs it)")
    args = parser.parse_args()
    if args.run:
        run_pyephem() if args.run == "pyephem" else run_skyfield()
        return
    if not args.cli:
        parser.error("give --cli")
    me = [sys.executable, os.path.abspath(__file__)]
    cli = [args.cli, "positions", "--json", "--method", "true", "--zone", "UTC",
           "--from", FIRST, "--to", LAST, "--step", "1m", "--longitude", str(BERLIN[0]),
           "--latitude", str(BERLIN[1]), "--elevation", str(BERLIN[2]), "--dir", args.data]
    quoted = [" ".join("'%s'" % word for word in command)
              for command in (cli, me + ["--run", "pyephem"], me + ["--run", "skyfield"])]
    kestrava, pyephem, skyfield = median_seconds(quoted)
    print("| run | median (s) |\n|---|---|")
    print("| kestrava-cli positions --json | %.3f |" % kestrava)
    print("| PyEphem | %.3f |" % pyephem)
    print("| Skyfield, DE405, vectorised | %.3f |" % skyfield)
    print("\n%d instants x 10 bodies; kestrava-cli takes %.2f of PyEphem's time and %.2f of "
          "Skyfield's." % (INSTANTS, kestrava / pyephem, kestrava / skyfield))


if __name__ == "__main__":
    main()
