#pragma once

namespace kestrava {

// The displayed instant and the time scales derived from it.
struct TimeBase {
  // The reading of the boxes' clock (the classic clock, 9 hours ahead of UT,
  // unless a zone is given), as the date and time entry leaves it: year 1900..2100, month 1..12,
  // day 1..31 (a day past the end of a short month runs on into the next month).
  int CurYear = 1900;
  int CurMonth = 1;
  int CurDay = 1;
  // (hours + minutes/60 + seconds/3600) / 24; normally 0..1, used as it comes.
  double CurDayFraction = 0;
  // Observer's longitude, degrees, east positive.
  double Longitude = 0;

  double Mjd = 0;          // Modified Julian Date, days, UT
  double SiderealRad = 0;  // local mean sidereal time, radians in [0, 2*Pi)
  double SiderealDeg = 0;  // the same, degrees in [0, 360)
};

// Modified Julian Date (days, UT) of the displayed instant, Gregorian calendar.
// Reads CurYear, CurMonth, CurDay and CurDayFraction (local clock, UT + 9 h);
// changes nothing.
double LocalClockToMjd(const TimeBase& t);

// The same for the reading of a clock that runs zoneOffsetDays ahead of UT.
double ClockReadingToMjd(const TimeBase& t, double zoneOffsetDays);

// Local mean sidereal time of the observer.
// Reads Mjd (days, UT) and Longitude (degrees, east positive).
// Sets SiderealRad in [0, 2*Pi) and SiderealDeg in [0, 360).
void ComputeSidereal(TimeBase& t);

// Julian centuries of 36525 days from 1900 January 0.5 (MJD 15019.5).
// Takes mjd in days, UT; the time argument of the Moon theory.
double T1900(double mjd);

// Tropical centuries from the beginning of the Besselian year 1950
// (MJD 33281.92334). Takes mjd in days, UT; the time argument of the planets.
double Tau1950(double mjd);

}  // namespace kestrava
