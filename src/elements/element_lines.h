#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/imported_orbit.h"

namespace kestrava {

// What one line of an element file holds: one object's elements, nothing
// (a blank line, a comment or a heading), or a fault.
struct ElementLine {
  std::optional<ImportedOrbit> Read;
  // Why a line that should hold elements gives none ("the eccentricity in
  // columns 42-49, "x", is not a number"); empty otherwise.
  std::string Fault;
};

// One line of the minor-planet service's comet format (CometEls.txt), by its
// columns counted from 1: periodic number 1-4, orbit type 5, provisional
// designation 6-12 (packed), perihelion year 15-18, month 20-21 and day
// 23-29 (TT), q 31-39 (au), e 42-49, argument of perihelion 52-59, node
// 62-69, inclination 72-79 (degrees, J2000 ecliptic), epoch YYYYMMDD 82-89
// (blank: the perihelion's instant), H 92-95, K 97-100 (blank: H 99, K 4),
// designation and name 103-158.
ElementLine ReadCometLine(std::string_view line);

// One line of the MPCORB format (MPCORB.DAT and its one-line subsets):
// packed number or designation 1-7, H 9-13, G 15-19, packed epoch 21-25,
// mean anomaly 27-35, argument of perihelion 38-46, node 49-57, inclination
// 60-68 (degrees, J2000 ecliptic), e 71-79, a 93-103 (au), readable
// designation 167-194 ("(1) Ceres", "2025 AB"; the packed one unpacked when
// absent). A blank H is taken as 99: the object is never listed as bright.
ElementLine ReadMpcorbLine(std::string_view line);

// One line of the XEphem database format: "name,e,i,O,o,a,n,e,M,epoch,2000,
// H h,g" (elliptic), "name,h,T,i,O,o,e,q,2000,g,k" (hyperbolic) or
// "name,p,T,i,o,q,O,2000,g,k" (parabolic), dates as month/day.fraction/year
// (TT), angles in degrees of the J2000 ecliptic. Lines starting with "#" and
// blank lines are none; other types (fixed objects, satellites) are faults.
ElementLine ReadEdbLine(std::string_view line);

// The MPC's packed date "K2555" (century letter I-K, year, month 1-C, day
// 1-V), as a Julian Date at 0h TT; nothing when it is not one.
std::optional<double> UnpackedEpoch(std::string_view packed);

// The MPC's packed number ("00001", "A0001", "~0000") or provisional
// designation ("K25A00B", "J95X01A") as written out: "1", "100001", "2025 AB",
// "1995 XA1"; nothing when it is neither.
std::optional<std::string> UnpackedDesignation(std::string_view packed);

}  // namespace kestrava
