#!/usr/bin/env python3
"""Satellite passes computed with PyEphem's EarthSatellite (Debian's
python3-ephem), for measuring Kestrava's: a sample of the element sets Debian's
gpredict ships (2018 epochs) as a three-line file, and each one's passes over
two days at three places.

    /usr/bin/python3 tools/reference_satellite_passes.py \\
        /usr/share/gpredict/data/satdata/satellites.dat tests/data/satellites

(with gpredict unpacked elsewhere, give its satellites.dat). Writes
gpredict_sample.tle, passes_pyephem.txt and light_pyephem.txt in the folder.

PyEphem propagates with its own SGP4/SDP4 (from the original Spacetrack
Report #3 code), an independent implementation. Its observers are set to a
pressure of 0, so that the horizon is geometric, and rises and sets are of the
satellite's centre over 0 degrees.

One line per pass after a heading line:
    catalogue place rise_mjd rise_az culmination_mjd culmination_alt set_mjd set_az
with instants as Modified Julian Dates (UTC) and angles in degrees, azimuth
from north through east.

light_pyephem.txt gives the light of each pass of the low orbits, sampled
every second from rise to set: where PyEphem's `eclipsed` turns on and off
and the first and last second the satellite is sunlit with the Sun (ephem.Sun,
geometric) below -6 degrees, "-" where there is none:
    catalogue place rise_mjd shadow_entry shadow_exit visible_from visible_to
"""

import math
import os
import re
import sys

import ephem

# ephem.Date counts days from 1899-12-31 12:00 UT; MJD from 1858-11-17 0 h.
MJD_OF_EPHEM_ZERO = 15019.5
START = "2018/1/21 00:00:00"
DAYS = 2
# Low orbits of several heights and inclinations, and one 12-hour Molniya orbit.
CATALOGUE = [25544, 20580, 43013, 40020, 33591, 28654, 25338, 27424, 25994, 7530,
             14781, 24278, 27607, 37849, 29499, 38771, 22825, 23439, 26931, 41617, 7276]
PLACES = [  # name, latitude, longitude (degrees), elevation (m)
    ("paris", 48.8566, 2.3522, 35),
    ("sydney", -33.8688, 151.2093, 58),
    ("fairbanks", 64.8378, -147.7164, 136),
]


def read_gpredict(path):
    sets = {}
    text = open(path, encoding="utf-8").read()
    for block in text.split("\n["):
        name = re.search(r"^NAME=(.*)$", block, re.M)
        one = re.search(r"^TLE1=(.*)$", block, re.M)
        two = re.search(r"^TLE2=(.*)$", block, re.M)
        if name and one and two:
            sets[int(one.group(1)[2:7])] = (name.group(1).strip(), one.group(1).rstrip(),
                                            two.group(1).rstrip())
    return sets


def mjd(date):
    return float(date) + MJD_OF_EPHEM_ZERO


def light_of_pass(satellite, observer, rise, set_):
    """Shadow entry and exit, first and last visible second, as MJDs or None."""
    sun = ephem.Sun()
    entry = exit_ = first = last = None
    was_eclipsed = None
    t = float(rise)
    while t <= float(set_):
        observer.date = ephem.Date(t)
        satellite.compute(observer)
        sun.compute(observer)
        eclipsed = bool(satellite.eclipsed)
        if was_eclipsed is not None and eclipsed != was_eclipsed:
            if eclipsed and entry is None:
                entry = t
            if not eclipsed:
                exit_ = t
        if not eclipsed and sun.alt < math.radians(-6):
            first = t if first is None else first
            last = t
        was_eclipsed = eclipsed
        t += ephem.second
    return entry, exit_, first, last


def mjd_or_dash(value):
    return "-" if value is None else f"{mjd(value):.8f}"


def main(argv):
    sets = read_gpredict(argv[1])
    out_dir = argv[2]
    chosen = [sets[n] for n in CATALOGUE]
    with open(os.path.join(out_dir, "gpredict_sample.tle"), "w", encoding="utf-8") as tle:
        for name, one, two in chosen:
            tle.write(f"{name}\n{one}\n{two}\n")
    end = ephem.Date(ephem.Date(START) + DAYS)
    light = open(os.path.join(out_dir, "light_pyephem.txt"), "w", encoding="utf-8")
    light.write("# catalogue place rise_mjd shadow_entry shadow_exit visible_from visible_to\n")
    with open(os.path.join(out_dir, "passes_pyephem.txt"), "w", encoding="utf-8") as out:
        out.write("# catalogue place rise_mjd rise_az culmination_mjd culmination_alt "
                  "set_mjd set_az\n")
        for name, one, two in chosen:
            satellite = ephem.readtle(name, one, two)
            for place, lat, lon, elevation in PLACES:
                observer = ephem.Observer()
                observer.lat, observer.lon = str(lat), str(lon)
                observer.elevation = elevation
                observer.pressure = 0
                observer.date = ephem.Date(START)
                while observer.date < end:
                    try:
                        rise, rise_az, top, top_alt, set_, set_az = observer.next_pass(satellite)
                    except (ValueError, RuntimeError):
                        break
                    if rise is None or set_ is None or top is None or rise >= end:
                        break
                    if set_ > rise:
                        out.write(f"{one[2:7].strip()} {place} {mjd(rise):.8f} "
                                  f"{math.degrees(rise_az):.3f} {mjd(top):.8f} "
                                  f"{math.degrees(top_alt):.3f} {mjd(set_):.8f} "
                                  f"{math.degrees(set_az):.3f}\n")
                        if satellite.n > 6.4:
                            seen = light_of_pass(satellite, observer, rise, set_)
                            light.write(f"{one[2:7].strip()} {place} {mjd(rise):.8f} " +
                                        " ".join(mjd_or_dash(v) for v in seen) + "\n")
                    observer.date = ephem.Date(max(set_, rise) + ephem.minute)
    light.close()


if __name__ == "__main__":
    main(sys.argv)
