#!/usr/bin/env python3
"""Reference places of comets and asteroids computed with PyEphem (Debian's
python3-ephem) from the same elements Kestrava imports, for measuring its
two-body orbits:

    /usr/bin/python3 tools/reference_minor_bodies.py tests/data/minor_bodies

reads CometEls.txt (the MPC comet format) and MPCORB.DAT (the MPCORB format)
of that folder by their columns, writes the same elements as XEphem database
lines to elements.edb (elliptic, hyperbolic and parabolic, the form PyEphem
reads), and writes to places.txt one line per object and instant:

    designation,utc_mjd,ra_deg,dec_deg

the geocentric astrometric place (PyEphem's a_ra and a_dec: light time, no
aberration, no deflection, J2000 equator; for the parabola see
reference_line) at 20 instants drawn at random
(seeded) within two years either side of the object's epoch. PyEphem is an
independent implementation (libastro, with VSOP87 for the Earth) and its
dates are UT, TT being UT plus its own delta T.
"""

import math
import random
import sys

import ephem

GAUSS_DEG_PER_DAY = 0.01720209895 * 180 / math.pi
MJD_OF_EPHEM_ZERO = 15019.5  # ephem.Date(0) is 1899 Dec 31 12h
PACKED_DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUV"


def edb_date(jd):
    year, month, day = ephem.Date(jd - 2415020.0).triple()
    return "%d/%.8f/%d" % (month, day, year)


def jd_of(year, month, day):
    return ephem.julian_date(ephem.Date((year, month, 1))) + day - 1


def reference_line(edb):
    """The line PyEphem computes the reference from: the same but for a
    parabola, which libastro's own parabolic solution places 10-20 arcseconds
    from its limit, the hyperbolae of e = 1 + 1e-9 (whose places agree with
    Kestrava's to 0.1 arcsecond); the parabola's line is still written to
    elements.edb for the reader."""
    fields = edb.split(",")
    if fields[1] != "p":
        return edb
    name, _, t, incl, peri, q, node, equinox, g, k = fields
    return ",".join([name, "h", t, incl, node, peri, "1.000000001", q, equinox, g, k])


def comets(path):
    for line in open(path):
        if not line.strip():
            continue
        name = line[102:158].strip()
        t = jd_of(int(line[14:18]), int(line[19:21]), float(line[22:29]))
        q, e = float(line[30:39]), float(line[41:49])
        peri, node, incl = float(line[51:59]), float(line[61:69]), float(line[71:79])
        epoch = line[81:89].strip()
        epoch_jd = jd_of(int(epoch[:4]), int(epoch[4:6]), int(epoch[6:8])) if epoch else t
        h, k = float(line[91:95]), float(line[96:100])
        designation = name.split("/")[0] if name[0].isdigit() else name.split(" (")[0]
        if e < 1:
            a = q / (1 - e)
            n = GAUSS_DEG_PER_DAY / a ** 1.5
            edb = "%s,e,%.6f,%.6f,%.6f,%.9f,%.9f,%.9f,0,%s,2000,g%.2f,%.2f" % (
                name, incl, node, peri, a, n, e, edb_date(t), h, k)
        elif e > 1:
            edb = "%s,h,%s,%.6f,%.6f,%.6f,%.9f,%.9f,2000,%.2f,%.2f" % (
                name, edb_date(t), incl, node, peri, e, q, h, k)
        else:
            edb = "%s,p,%s,%.6f,%.6f,%.9f,%.6f,2000,%.2f,%.2f" % (
                name, edb_date(t), incl, peri, q, node, h, k)
        yield designation, epoch_jd, edb, reference_line(edb)


def asteroids(path):
    for line in open(path):
        if not line.strip():
            continue
        packed = line[20:25]
        year = (ord(packed[0]) - ord("A") + 10) * 100 + int(packed[1:3])
        epoch_jd = jd_of(year, PACKED_DIGITS.index(packed[3]), PACKED_DIGITS.index(packed[4]))
        h, g = float(line[8:13]), float(line[14:19])
        m, peri, node = float(line[26:35]), float(line[37:46]), float(line[48:57])
        incl, e, a = float(line[59:68]), float(line[70:79]), float(line[92:103])
        readable = line[166:194].strip()
        designation, name = readable[1:].split(") ")
        n = GAUSS_DEG_PER_DAY / a ** 1.5
        edb = "%s,e,%.5f,%.5f,%.5f,%.7f,%.9f,%.7f,%.5f,%s,2000,H%.2f,%.2f" % (
            name, incl, node, peri, a, n, e, m, edb_date(epoch_jd), h, g)
        yield designation, epoch_jd, edb, edb


def main():
    folder = sys.argv[1]
    objects = list(asteroids(folder + "/MPCORB.DAT")) + list(comets(folder + "/CometEls.txt"))
    rng = random.Random(28)
    with open(folder + "/elements.edb", "w") as edb_file, open(folder + "/places.txt", "w") as out:
        edb_file.write("# The elements of MPCORB.DAT and CometEls.txt as XEphem database lines,\n"
                       "# written by tools/reference_minor_bodies.py.\n")
        out.write("# designation,utc_mjd,ra_deg,dec_deg: PyEphem %s a_ra, a_dec, written by\n"
                  "# tools/reference_minor_bodies.py from elements.edb.\n" % ephem.__version__)
        for designation, epoch_jd, edb, reference in objects:
            edb_file.write(edb + "\n")
            body = ephem.readdb(reference)
            for _ in range(20):
                mjd = epoch_jd - 2400000.5 + rng.uniform(-730, 730)
                body.compute(ephem.Date(mjd - MJD_OF_EPHEM_ZERO))
                out.write("%s,%.6f,%.8f,%.8f\n" % (designation, mjd,
                                                   math.degrees(body.a_ra), math.degrees(body.a_dec)))


if __name__ == "__main__":
    main()
