#!/usr/bin/env python3
"""Where PyEphem's EarthSatellite (Debian's python3-ephem, its own SGP4/SDP4)
places some satellites of tests/data/satellites/gpredict_sample.tle in the sky,
for checking the places the views draw:

    /usr/bin/python3 tools/reference_satellite_sky.py tests/data/satellites

writes sky_pyephem.txt in the folder, one line per satellite, place and
instant while the satellite is above the horizon, after a heading line:
    catalogue latitude longitude elevation_m utc_mjd azimuth altitude range_km eclipsed
angles in degrees, azimuth from north through east, the altitude geometric
(the observer's pressure 0), eclipsed 1 in the Earth's shadow. The instants are within a day of the element
sets' 2018 January 20-21 epochs, where the two propagators agree closest.
"""

import math
import os
import sys

import ephem

MJD_OF_EPHEM_ZERO = 15019.5
# The ISS, the Hubble telescope and FO-29 some 1300 km up. Not MOLNIYA 2-9: for
# deep-space orbits PyEphem keeps the original report's terms, which the revised
# ones move by a few arcminutes (the verification set checks those).
CATALOGUE = [25544, 20580, 24278]
PLACES = [(48.8566, 2.3522, 35), (-33.8688, 151.2093, 58), (64.8378, -147.7164, 136)]
START_MJD = 58139.0  # 2018-01-21 0h UTC
STEP_DAYS = 7 / 1440
STEPS = 200
PER_SATELLITE_AND_PLACE = 3


def read_sets(path):
    lines = [line.rstrip("\n") for line in open(path, encoding="utf-8") if line.strip()]
    return {int(lines[i + 1][2:7]): (lines[i], lines[i + 1], lines[i + 2])
            for i in range(0, len(lines), 3)}


def main(argv):
    folder = argv[1]
    sets = read_sets(os.path.join(folder, "gpredict_sample.tle"))
    with open(os.path.join(folder, "sky_pyephem.txt"), "w", encoding="utf-8") as out:
        out.write("# catalogue latitude longitude elevation_m utc_mjd azimuth altitude "
                  "range_km eclipsed\n")
        for number in CATALOGUE:
            satellite = ephem.readtle(*sets[number])
            for lat, lon, elevation in PLACES:
                observer = ephem.Observer()
                observer.lat, observer.lon = str(lat), str(lon)
                observer.elevation = elevation
                observer.pressure = 0
                kept = 0
                for step in range(STEPS):
                    mjd = START_MJD + step * STEP_DAYS
                    observer.date = ephem.Date(mjd - MJD_OF_EPHEM_ZERO)
                    satellite.compute(observer)
                    if satellite.alt < math.radians(10):
                        continue
                    out.write(f"{number} {lat} {lon} {elevation} {mjd:.8f} "
                              f"{math.degrees(satellite.az):.5f} "
                              f"{math.degrees(satellite.alt):.5f} "
                              f"{satellite.range / 1000:.3f} {int(satellite.eclipsed)}\n")
                    kept += 1
                    if kept == PER_SATELLITE_AND_PLACE:
                        break


if __name__ == "__main__":
    main(sys.argv)
