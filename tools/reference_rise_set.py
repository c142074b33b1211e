#!/usr/bin/env python3
"""Reference rise, transit and set times of the Sun and the Moon, and the
Sun's twilights, computed with PyEphem (Debian's python3-ephem), for
measuring Kestrava's rise/set solver.

    /usr/bin/python3 tools/reference_rise_set.py --year 2026 > reference.csv
    /usr/bin/python3 tools/reference_rise_set.py --high-places > high.csv
    /usr/bin/python3 tools/reference_rise_set.py --passages > passages.csv

--high-places gives instead the days of the high places' tables: Denver
(1609 m) and La Paz (3640 m) on 2026-01-15, 01-16 and 06-21, for the Sun, the
Moon, Jupiter and Sirius, on the standard horizon and below a horizon dipped
by 0.5 degrees. The elevation counts only for the parallax: the standard
horizon is the astronomical one whatever the place's height, and a dip is
added to the 34' only where it is asked for (horizon -1:04 for 0.5 degrees).
Jupiter rises at its centre, as Kestrava takes the planets; Sirius is at its
J2000 catalogue place without proper motion.

--passages gives instead the passage above the horizon that the card shows
at a moment: the one in progress when the body is up (PyEphem's previous
rising, and the next transit and setting), else the next one (the next
rising, and the transit and setting after it), for the Sun, the Moon,
Jupiter, Sirius, Vega and Canopus at Berlin, Tromsø in summer and in winter,
La Serena and Denver, each at one instant.

--whole-day LATITUDE LONGITUDE YYYY-MM-DD HOURS gives instead every dawn and
dusk of the Sun's three twilights within that date of a clock HOURS ahead of
UT, midnight to midnight, in time order (a day can hold two dusks), one line
each: twilight,event,time_utc.

PyEphem is an independent implementation (VSOP87 and ELP 2000 with the IAU
frames) and needs no ephemeris file. The events follow the usual almanac
conventions, which are also Kestrava's: 34' of refraction at the horizon
(pressure 0 and horizon -0:34), the upper limb of the Sun and the Moon, the
Moon seen from the place (so its parallax counts), the twilights as the Sun's
centre at -6, -12 and -18 degrees without refraction, and sea level.

One CSV line per place, dip, day, body and event:
    place,latitude,longitude,elevation,dip,day_utc,body,event,time_utc
where elevation is in metres above sea level and dip in degrees below the
standard horizon (the transits and twilights, which no dip moves, are given
with dip 0 only),
and day_utc is the UT date whose 24 hours are searched (the solver is run on
[0 h, 24 h) UT of that date), event is rise, transit, set, civil_dawn,
civil_dusk, nautical_dawn, nautical_dusk, astronomical_dawn or
astronomical_dusk, and time_utc is ISO 8601 to the second, or "circumpolar"
or "never" when the body (or the Sun for that twilight) stays above or below
the whole day, or "unknown" where PyEphem's search did not end.
"""

import argparse
import datetime
import signal
import sys

import ephem

# The latitudes of the accuracy tables: the equator, 35 N, 52 N, 33.9 S and
# 69 N (beyond the polar circle: days without sunset and without sunrise).
PLACES = [
    ("equator", "0", "0", 0),
    ("tokyo", "35", "139.7", 0),
    ("london", "52", "-0.1", 0),
    ("cape_town", "-33.9", "18.4", 0),
    ("tromso", "69", "18.9", 0),
]

# High places, where a dip taken from the elevation would move the events by
# minutes: their elevations count for the parallax alone.
HIGH_PLACES = [
    ("denver", "39.7392", "-104.9903", 1609),
    ("la_paz", "-16.4897", "-68.1193", 3640),
]
HIGH_DAYS = [datetime.date(2026, 1, 15), datetime.date(2026, 1, 16), datetime.date(2026, 6, 21)]
HIGH_DIPS = ["0", "0.5"]

TWILIGHTS = [("civil", "-6"), ("nautical", "-12"), ("astronomical", "-18")]

# PyEphem's search for the Moon's setting can run without end near the polar
# circle (seen at 69 N on 2026-12-06); such an event is written "unknown".
SEARCH_SECONDS = 2


class SearchTimeout(Exception):
    pass


def on_alarm(signum, frame):
    raise SearchTimeout()


def observer(latitude, longitude, elevation, horizon, day):
    o = ephem.Observer()
    o.lat, o.lon = latitude, longitude
    o.elevation = elevation
    o.pressure = 0  # refraction is in the horizon instead
    o.horizon = horizon
    o.date = ephem.Date(day)
    return o


def iso(date):
    return ephem.Date(date).datetime().replace(microsecond=0).isoformat() + "Z"


def events_in_day(o, body, day_end, use_center, names):
    """The first rising and setting crossing in [o.date, day_end)."""
    start = o.date
    rows = []
    for method, name in ((o.next_rising, names[0]), (o.next_setting, names[1])):
        o.date = start
        signal.alarm(SEARCH_SECONDS)
        try:
            t = method(body, use_center=use_center)
            rows.append((name, iso(t) if t < day_end else None))
        except ephem.AlwaysUpError:
            rows.append((name, "circumpolar"))
        except ephem.NeverUpError:
            rows.append((name, "never"))
        except SearchTimeout:
            rows.append((name, "unknown"))
        finally:
            signal.alarm(0)
    o.date = start
    return [(n, v) for n, v in rows if v is not None]


def sirius():
    star = ephem.FixedBody()
    star._ra, star._dec = ephem.degrees("101.2872"), ephem.degrees("-16.7161")
    star._epoch = ephem.J2000
    return star


# Each body with whether it rises at its centre (True) or its upper limb.
SUN_AND_MOON = [("sun", ephem.Sun, False), ("moon", ephem.Moon, False)]
HIGH_BODIES = SUN_AND_MOON + [("jupiter", ephem.Jupiter, True), ("sirius", sirius, True)]


def standard_horizon(dip):
    """34' of refraction below the astronomical horizon, and the dip below that."""
    return ephem.degrees(str(-34.0 / 60 - float(dip)))


def day_rows(place, latitude, longitude, elevation, day, bodies=SUN_AND_MOON, dip="0"):
    start = ephem.Date(day)
    end = ephem.Date(start + 1)
    rows = []
    for body_name, make, use_center in bodies:
        body = make()
        o = observer(latitude, longitude, elevation, standard_horizon(dip), day)
        for name, value in events_in_day(o, body, end, use_center, ("rise", "set")):
            rows.append((body_name, name, value))
        o.date = start
        transit = o.next_transit(body)
        if transit < end and dip == "0":
            rows.append((body_name, "transit", iso(transit)))
    if dip == "0":
        for twilight, depth in TWILIGHTS:
            o = observer(latitude, longitude, elevation, depth, day)
            names = (twilight + "_dawn", twilight + "_dusk")
            for name, value in events_in_day(o, ephem.Sun(), end, True, names):
                rows.append(("sun", name, value))
    return [(place, latitude, longitude, str(elevation), dip, day.isoformat(), b, e, v)
            for b, e, v in rows]


# The places and instants (UT) of the passages.
PASSAGE_PLACES = [
    ("berlin", "52.52", "13.405", "2027/1/3 22:13"),
    ("tromso_summer", "69.6492", "18.9553", "2027/6/21 10:00"),
    ("tromso_winter", "69.6492", "18.9553", "2027/12/21 10:00"),
    ("la_serena", "-29.9027", "-71.2519", "2027/3/10 15:00"),
    ("denver", "39.7392", "-104.9903", "2027/9/16 03:00"),
]


def star(ra, dec):
    def make():
        body = ephem.FixedBody()
        body._ra, body._dec = ephem.degrees(ra), ephem.degrees(dec)
        body._epoch = ephem.J2000
        return body
    return make


PASSAGE_BODIES = SUN_AND_MOON + [
    ("jupiter", ephem.Jupiter, True),
    ("sirius", sirius, True),
    ("vega", star("279.2347", "38.7837"), True),
    ("canopus", star("95.9880", "-52.6957"), True),
]


def passage(o, body, use_center):
    """up or down, then rise, transit, set, or the kind when it has neither."""
    now = o.date
    signal.alarm(SEARCH_SECONDS)
    try:
        rising = o.next_rising(body, use_center=use_center)
        setting = o.next_setting(body, use_center=use_center)
        up = setting < rising
        if up:
            o.date = now
            rising = o.previous_rising(body, use_center=use_center)
        else:
            o.date = rising
            setting = o.next_setting(body, use_center=use_center)
        o.date = rising
        transit = o.next_transit(body)
        return ("up" if up else "down", iso(rising),
                iso(transit) if transit < setting else "none", iso(setting))
    except ephem.AlwaysUpError:
        o.date = now
        return ("up", "circumpolar", iso(o.next_transit(body)), "circumpolar")
    except ephem.NeverUpError:
        o.date = now
        return ("down", "never", iso(o.next_transit(body)), "never")
    finally:
        signal.alarm(0)
        o.date = now


def passage_rows():
    for place, latitude, longitude, instant in PASSAGE_PLACES:
        for body_name, make, use_center in PASSAGE_BODIES:
            o = observer(latitude, longitude, 0, standard_horizon("0"), instant)
            now = iso(o.date)
            yield (place, latitude, longitude, now, body_name) + passage(o, make(), use_center)


def whole_day_rows(latitude, longitude, date, hours):
    """Every twilight crossing in the clock's day, stepping past each found."""
    start = ephem.Date(datetime.datetime.fromisoformat(date) - datetime.timedelta(hours=hours))
    end = ephem.Date(start + 1)
    rows = []
    for twilight, depth in TWILIGHTS:
        for method, event in (("next_rising", "dawn"), ("next_setting", "dusk")):
            o = observer(latitude, longitude, 0, depth, start)
            while True:
                try:
                    t = getattr(o, method)(ephem.Sun(), use_center=True)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    break
                if t >= end:
                    break
                rows.append((t, twilight, event))
                o.date = ephem.Date(t + ephem.minute)
    return [(twilight, event, iso(t)) for t, twilight, event in sorted(rows)]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--year", type=int, default=2026)
    parser.add_argument("--high-places", action="store_true",
                        help="Denver and La Paz on two days, with and without a dip")
    parser.add_argument("--passages", action="store_true",
                        help="the passage in progress or the next at five places")
    parser.add_argument("--whole-day", nargs=4,
                        metavar=("LATITUDE", "LONGITUDE", "DATE", "HOURS"),
                        help="every twilight of one clock day")
    args = parser.parse_args(argv)
    signal.signal(signal.SIGALRM, on_alarm)
    out = sys.stdout
    if args.whole_day:
        latitude, longitude, date, hours = args.whole_day
        out.write("twilight,event,time_utc\n")
        for row in whole_day_rows(latitude, longitude, date, float(hours)):
            out.write(",".join(row) + "\n")
        return 0
    if args.passages:
        out.write("place,latitude,longitude,instant_utc,body,now,rise,transit,set\n")
        for row in passage_rows():
            out.write(",".join(row) + "\n")
        return 0
    out.write("place,latitude,longitude,elevation,dip,day_utc,body,event,time_utc\n")
    if args.high_places:
        for place, latitude, longitude, elevation in HIGH_PLACES:
            for day in HIGH_DAYS:
                for dip in HIGH_DIPS:
                    for row in day_rows(place, latitude, longitude, elevation, day,
                                        HIGH_BODIES, dip):
                        out.write(",".join(row) + "\n")
        return 0
    day = datetime.date(args.year, 1, 1)
    while day.year == args.year:
        for place, latitude, longitude, elevation in PLACES:
            for row in day_rows(place, latitude, longitude, elevation, day):
                out.write(",".join(row) + "\n")
        day += datetime.timedelta(days=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
