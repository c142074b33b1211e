#pragma once

namespace kestrava {

// TT - UT1 in seconds at a decimal Gregorian year (UT).
// 1900 to the end of the table (2032): observed values (USNO/IERS, half-yearly
// to 1973, monthly after) and the USNO prediction, interpolated linearly.
// After the table: the table's last value plus the growth of the Espenak &
// Meeus (2006) polynomials (NASA's Five Millennium Canon) since then, so the
// curve stays continuous; before 1900 likewise with their parabola
// -20 + 32 u^2, u = (year - 1820) / 100.
double DeltaTSeconds(double year);

// Decimal Gregorian year of a Modified Julian Date (days, UT).
double DecimalYearOfMjd(double mjd);

}  // namespace kestrava
