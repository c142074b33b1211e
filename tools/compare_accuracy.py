#!/usr/bin/python3
"""Measures how far Kestrava's Sun, Moon and planets stand from PyEphem's.

Runs `kestrava-cli positions --json` at evenly spaced instants over 1900..2100
and compares each body's right ascension and declination with PyEphem in the
frame that the program's method refers it to:

* Sun and planets: PyEphem's astrometric geocentric place (a_ra, a_dec) for
  the equinox of B1950.0. The program's positions are geometric (no light
  time); astrometric differs from that only by the body's own motion during
  the light time, at most v/c: 0.55' for Mercury, 0.34' for the Sun.
* Moon: PyEphem's apparent geocentric place of date (g_ra, g_dec), and its
  mean place of date (a_ra, a_dec with epoch = the instant); the two differ by
  nutation and aberration, well under an arc minute.
* Moon as seen from the place: the topocentric apparent place for the
  observer, at instants when the Moon is up; the program draws the geocentric
  Moon, and the parallax of up to a degree is what the eye sees.

It also gives, against the J2000 astrometric place, how far each body as the
program puts it sits from where it belongs among the J2000 catalogue stars on
the chart, and how far the equinoxes of 1950.0 and J2000 put one and the same
sky position apart.

Prints markdown tables. Needs Debian's python3-ephem, so run it with the
system interpreter:

    /usr/bin/python3 tools/compare_accuracy.py --cli build/bin/kestrava-cli
"""

import argparse
import concurrent.futures
import datetime
import json
import math
import os
import shutil
import statistics
import subprocess
import sys

try:
    import ephem
except ImportError:
    sys.exit("compare_accuracy.py: needs PyEphem (Debian package python3-ephem); "
             "run it with /usr/bin/python3")

# The program's clock is the fixed zone 9 hours ahead of Universal Time.
CLOCK_OFFSET = datetime.timedelta(hours=9)
FIRST_LOCAL = datetime.datetime(1900, 1, 1, 12, 0, 0)
LAST_LOCAL = datetime.datetime(2100, 12, 31, 23, 59, 59)
DAY_SECONDS = 86400
MJD_OF_UNIX_EPOCH = 40587.0

BODIES = [
    (1, "Mercury", ephem.Mercury),
    (2, "Venus", ephem.Venus),
    (3, "Sun", ephem.Sun),
    (4, "Mars", ephem.Mars),
    (5, "Jupiter", ephem.Jupiter),
    (6, "Saturn", ephem.Saturn),
    (7, "Uranus", ephem.Uranus),
    (8, "Neptune", ephem.Neptune),
    (9, "Pluto", ephem.Pluto),
]
MOON_SLOT = 10
ARC_MINUTES_PER_RADIAN = 180 * 60 / math.pi


def separation_arcmin(ra1, dec1, ra2, dec2):
    """Angle between two directions given in radians, in arc minutes."""
    a = (math.cos(dec1) * math.cos(ra1), math.cos(dec1) * math.sin(ra1), math.sin(dec1))
    b = (math.cos(dec2) * math.cos(ra2), math.cos(dec2) * math.sin(ra2), math.sin(dec2))
    cross = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
    return math.atan2(math.sqrt(sum(c * c for c in cross)), dot) * ARC_MINUTES_PER_RADIAN


def local_instants(step_days):
    """Local clock instants from FIRST_LOCAL, step_days apart, whole seconds."""
    step = datetime.timedelta(seconds=round(step_days * DAY_SECONDS))
    instant = FIRST_LOCAL
    while instant <= LAST_LOCAL:
        yield instant
        instant += step


def run_cli(cli, local, longitude, latitude):
    command = [cli, "positions", "--json", "--method", "classic",
               "--date", local.strftime("%Y-%m-%d"), "--time", local.strftime("%H:%M:%S"),
               "--longitude", repr(longitude), "--latitude", repr(latitude)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)}: exit {done.returncode}: {done.stderr.strip()}")
    return json.loads(done.stdout)


def expected_mjd(universal):
    unix_epoch = datetime.datetime(1970, 1, 1)
    return MJD_OF_UNIX_EPOCH + (universal - unix_epoch).total_seconds() / DAY_SECONDS


def compare_instant(local, result, longitude, latitude):
    """Separations in arc minutes for one instant, keyed by table row."""
    universal = local - CLOCK_OFFSET
    if abs(result["mjd"] - expected_mjd(universal)) > 1e-6:
        raise RuntimeError(f"{local}: the program's MJD {result['mjd']} is not "
                           f"{expected_mjd(universal)}; is its clock UT+9?")
    date = ephem.Date(universal)
    bodies = {b["slot"]: b for b in result["bodies"]}
    rows = {}

    def program_place(slot):
        return math.radians(bodies[slot]["ra"]), math.radians(bodies[slot]["dec"])

    for slot, name, make in BODIES:
        ra, dec = program_place(slot)
        in_1950 = make(date, epoch=ephem.B1950)
        in_2000 = make(date, epoch=ephem.J2000)
        rows[(name, "own")] = separation_arcmin(ra, dec, in_1950.a_ra, in_1950.a_dec)
        rows[(name, "j2000")] = separation_arcmin(ra, dec, in_2000.a_ra, in_2000.a_dec)

    ra, dec = program_place(MOON_SLOT)
    apparent = ephem.Moon(date)
    mean_of_date = ephem.Moon(date, epoch=date)
    in_2000 = ephem.Moon(date, epoch=ephem.J2000)
    rows[("Moon", "own")] = separation_arcmin(ra, dec, apparent.g_ra, apparent.g_dec)
    rows[("Moon", "mean")] = separation_arcmin(ra, dec, mean_of_date.a_ra, mean_of_date.a_dec)
    rows[("Moon", "j2000")] = separation_arcmin(ra, dec, in_2000.a_ra, in_2000.a_dec)

    observer = ephem.Observer()
    observer.lon = math.radians(longitude)
    observer.lat = math.radians(latitude)
    observer.elevation = 0
    observer.pressure = 0  # no refraction: the program applies none
    observer.date = date
    observer.epoch = date
    seen = ephem.Moon(observer)
    if seen.alt > 0:
        rows[("Moon", "topocentric")] = separation_arcmin(ra, dec, seen.ra, seen.dec)
    return rows


def fibonacci_sphere(count):
    """Evenly spread directions (ra, dec in radians) over the whole sky."""
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(count):
        z = 1 - (2 * i + 1) / count
        yield (golden * i) % (2 * math.pi), math.asin(z)


def equinox_shift(ra, dec):
    """How far apart J2000 and B1950.0 put one sky position, in arc minutes."""
    old = ephem.Equatorial(ephem.Equatorial(ra, dec, epoch=ephem.J2000), epoch=ephem.B1950)
    return separation_arcmin(ra, dec, old.ra, old.dec)


def ecliptic_latitude(ra, dec):
    return ephem.Ecliptic(ephem.Equatorial(ra, dec, epoch=ephem.J2000)).lat


def median_and_worst(values):
    return f"{statistics.median(values):.2f} | {max(values):.2f}"


def print_body_table(separations, count):
    print("| body | own frame: median | worst | against J2000: median | worst |")
    print("|---|---:|---:|---:|---:|")
    for _, name, _ in BODIES:
        print(f"| {name} | {median_and_worst(separations[(name, 'own')])} "
              f"| {median_and_worst(separations[(name, 'j2000')])} |")
    print(f"| Moon | {median_and_worst(separations[('Moon', 'own')])} "
          f"| {median_and_worst(separations[('Moon', 'j2000')])} |")
    print()
    print(f"Own frame: equinox 1950.0 for the Sun and planets, the apparent place of date "
          f"for the Moon. {count} instants.")
    print()
    print("| Moon, other references | median | worst | instants |")
    print("|---|---:|---:|---:|")
    for key, text in (("mean", "mean place of date (no nutation, no aberration)"),
                      ("topocentric", "as seen from the place, when above the horizon")):
        values = separations[("Moon", key)]
        print(f"| {text} | {median_and_worst(values)} | {len(values)} |")


PERIODS = ((1900, 1949), (1950, 1999), (2000, 2049), (2050, 2100))


def print_period_table(by_period):
    """Median / worst separation in the own frame, quarter by quarter of the range."""
    print()
    print("| body, own frame | " + " | ".join(f"{first}–{last}" for first, last in PERIODS) + " |")
    print("|---|" + "---:|" * len(PERIODS))
    for name in [name for _, name, _ in BODIES] + ["Moon"]:
        cells = []
        for period in PERIODS:
            values = by_period[(name, period)]
            cells.append(f"{statistics.median(values):.1f} / {max(values):.1f}")
        print(f"| {name} | " + " | ".join(cells) + " |")
    print()
    print("Each cell: median / worst, arc minutes.")


def print_equinox_table(points):
    shifts = [(equinox_shift(ra, dec), ecliptic_latitude(ra, dec)) for ra, dec in points]
    whole = [s for s, _ in shifts]
    near_ecliptic = [s for s, beta in shifts if abs(beta) <= math.radians(10)]
    print()
    print("| sky positions, J2000 against 1950.0 | median | least | most |")
    print("|---|---:|---:|---:|")
    for text, values in ((f"whole sky ({len(whole)} points)", whole),
                         (f"within 10° of the ecliptic ({len(near_ecliptic)} points)",
                          near_ecliptic)):
        print(f"| {text} | {statistics.median(values):.1f} | {min(values):.1f} "
              f"| {max(values):.1f} |")
    print()
    print("| sample position (J2000) | shift |")
    print("|---|---:|")
    samples = (("Regulus, on the ecliptic", "10:08:22.3", "11:58:02"),
               ("Sirius", "6:45:08.9", "-16:42:58"),
               ("Vega", "18:36:56.3", "38:47:01"),
               ("Polaris", "2:31:49.1", "89:15:51"),
               ("north ecliptic pole", "18:00:00", "66:33:39"))
    for name, ra, dec in samples:
        place = ephem.Equatorial(ra, dec, epoch=ephem.J2000)
        print(f"| {name} | {equinox_shift(place.ra, place.dec):.1f} |")


def default_cli():
    found = shutil.which("kestrava-cli")
    if found:
        return found
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "bin",
                        "kestrava-cli")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", default=default_cli(), help="the kestrava-cli program to run")
    parser.add_argument("--step-days", type=float, default=24.37,
                        help="days between instants (default 24.37: 3013 instants)")
    parser.add_argument("--longitude", type=float, default=135.0,
                        help="east positive, for the topocentric Moon")
    parser.add_argument("--latitude", type=float, default=35.0)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    instants = list(local_instants(args.step_days))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(
            lambda local: run_cli(args.cli, local, args.longitude, args.latitude), instants))

    separations = {}
    by_period = {}
    for local, result in zip(instants, results):
        period = next(p for p in PERIODS if p[0] <= local.year <= p[1])
        for key, value in compare_instant(local, result, args.longitude, args.latitude).items():
            separations.setdefault(key, []).append(value)
            if key[1] == "own":
                by_period.setdefault((key[0], period), []).append(value)

    print(f"Angular separation in arc minutes, local clock instants from "
          f"{instants[0]:%Y-%m-%d %H:%M:%S} to {instants[-1]:%Y-%m-%d %H:%M:%S} (UT+9), "
          f"every {args.step_days:g} days.")
    print()
    print_body_table(separations, len(instants))
    print_period_table(by_period)
    print_equinox_table(list(fibonacci_sphere(10000)))


if __name__ == "__main__":
    main()
