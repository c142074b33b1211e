#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "satellites/sgp4_orbit.h"
#include "satellites/two_line_elements.h"

namespace kestrava {
namespace {

// The published verification set of the revised SGP4 (Vallado et al. 2006),
// as Debian's python3-sgp4 ships it: element sets with the span each is run
// over (SGP4-VER.TLE) and the states the reference program printed
// (tcppver.out). See tests/data/README.md.
std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(KESTRAVA_TESTS_DIR) + "/data/satellites/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct VerificationCase {
  TwoLineElements Elements;
  double Start = 0, Stop = 0, Step = 0;
};

// The sets and, after column 69 of each line 2, the start, stop and step in
// minutes. The file's "#" lines are comments.
std::vector<VerificationCase> ReadCases() {
  std::istringstream file(ReadData("SGP4-VER.TLE"));
  std::string text, row;
  while (std::getline(file, row))
    if (row.rfind('#', 0) != 0) text += row + "\n";
  const TwoLineText read = ReadTwoLineElements(text, ChecksumCheck::Ignore);
  EXPECT_TRUE(read.Problems.empty());
  std::vector<VerificationCase> cases;
  std::istringstream lines(text);
  std::string line;
  std::size_t index = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("2 ", 0) != 0) continue;
    VerificationCase c;
    c.Elements = read.Sets.at(index++);
    std::istringstream(line.substr(69)) >> c.Start >> c.Stop >> c.Step;
    cases.push_back(c);
  }
  return cases;
}

struct PrintedState {
  double Minutes = 0;
  Vector3 Position{}, Velocity{};
};

// The printed states, one list per "NNNN xx" heading, in the order of the sets.
std::vector<std::vector<PrintedState>> ReadPrinted() {
  std::istringstream lines(ReadData("tcppver.out"));
  std::vector<std::vector<PrintedState>> printed;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("xx") != std::string::npos) {
      printed.emplace_back();
      continue;
    }
    PrintedState s;
    std::istringstream fields(line);
    if (fields >> s.Minutes >> s.Position[0] >> s.Position[1] >> s.Position[2] >> s.Velocity[0] >>
        s.Velocity[1] >> s.Velocity[2])
      printed.back().push_back(s);
  }
  return printed;
}

// The reference program prints the epoch's state, then runs from the start
// (after 0 when the start is 0) in steps, ending on the stop, until a fault.
std::vector<double> ScheduledMinutes(const VerificationCase& c) {
  std::vector<double> minutes{0};
  double t = c.Start;
  if (std::fabs(t) > 1e-8) t -= c.Step;
  while (t < c.Stop) {
    t = std::min(t + c.Step, c.Stop);
    minutes.push_back(t);
  }
  return minutes;
}

// The faults the set was made to show, named in its comments, by satellite
// and start of the span (one set is run over two spans).
struct ExpectedFault {
  int CatalogNumber;
  double Start;
  Sgp4Fault Fault;
};
const ExpectedFault kExpectedFaults[] = {
    {20413, 1844000, Sgp4Fault::Decayed},       // 3.5 years on, its perigee falls
    {22312, 54.2028672, Sgp4Fault::MeanElements}, // decayed 2006-04-04: drag drives e past 1
    {28350, 0, Sgp4Fault::MeanElements},        // perigee 127 km, decays within two days
    {28872, 0, Sgp4Fault::Decayed},             // sub-orbital, lost in 50 minutes
    {29141, 0, Sgp4Fault::Decayed},             // last stage of decay
    {33333, 0, Sgp4Fault::SemiLatusRectum},     // eccentricity 0.995
    // Made for the mean motion's fault, which its comment says it does not
    // reach: the eccentricity after the third bodies' terms fails at the epoch.
    {33334, 0, Sgp4Fault::PerturbedElements},
};

const ExpectedFault* FaultOf(const VerificationCase& c) {
  for (const auto& f : kExpectedFaults)
    if (f.CatalogNumber == c.Elements.CatalogNumber && f.Start == c.Start) return &f;
  return nullptr;
}

// The reference program forms the epoch as one Julian date number through the
// calendar date and the hours, minutes and seconds, which rounds it by up to
// 40 us; the Sun's and the Moon's terms of the 0.97-eccentric orbit of 23333
// move 4 um with it. The sets are run at the epoch the reference used.
void TakeReferenceEpoch(TwoLineElements& el) {
  constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int dayOfYear = static_cast<int>(el.EpochDay);
  int month = 0, before = 0;
  while (month < 11 && dayOfYear > before + kMonthDays[month] + (month == 1 && el.EpochYear % 4 == 0))
    before += kMonthDays[month] + (month == 1 && el.EpochYear % 4 == 0), ++month;
  double hours = (el.EpochDay - dayOfYear) * 24;
  const double hour = std::floor(hours);
  double minutes = (hours - hour) * 60;
  const double minute = std::floor(minutes);
  const double second = (minutes - minute) * 60;
  const int year = el.EpochYear, m = month + 1;
  const double jd = 367.0 * year - std::floor(7 * (year + std::floor((m + 9) / 12.0)) * 0.25) +
                    std::floor(275 * m / 9.0) + (dayOfYear - before) + 1721013.5 +
                    ((second / 60 + minute) / 60 + hour) / 24;
  const double jan0 = 367.0 * year - std::floor(7 * year * 0.25) + 30 + 1721013.5;
  el.EpochDay = jd - jan0;
}

TEST(Sgp4Verification, EveryCaseMatchesThePublishedStatesToTheMillimetre) {
  const auto cases = ReadCases();
  const auto printed = ReadPrinted();
  ASSERT_EQ(cases.size(), 33u);
  ASSERT_EQ(printed.size(), cases.size());
  double worstKm = 0, worstKmPerS = 0;
  int compared = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TwoLineElements elements = cases[i].Elements;
    TakeReferenceEpoch(elements);
    const Sgp4Orbit orbit(elements);
    const int number = elements.CatalogNumber;
    const auto schedule = ScheduledMinutes(cases[i]);
    const auto& states = printed[i];
    const ExpectedFault* expectedFault = FaultOf(cases[i]);
    SCOPED_TRACE("satellite " + std::to_string(number));
    // A set that fails at its epoch leaves the state printed before it on the line.
    const bool failsAtEpoch = orbit.At(0).Fault != Sgp4Fault::None;
    EXPECT_EQ(failsAtEpoch, number == 33334);
    for (std::size_t k = failsAtEpoch ? 1 : 0; k < states.size(); ++k) {
      ASSERT_LT(k, schedule.size());
      EXPECT_NEAR(states[k].Minutes, schedule[k], 1e-6);
      const TemeState s = orbit.At(states[k].Minutes);
      ASSERT_EQ(s.Fault, Sgp4Fault::None) << "at " << states[k].Minutes << " min";
      // The printed digits are 10 um and 1 nm/s; 1 mm and 1 um/s leave room for
      // the two programs' different rounding over years of integration.
      const double radiusKm = Length(states[k].Position);
      const double toleranceKm = 1e-6, toleranceKmPerS = 1e-9;
      for (int axis = 0; axis < 3; ++axis) {
        const double dr = std::fabs(s.PositionKm[axis] - states[k].Position[axis]);
        const double dv = std::fabs(s.VelocityKmPerS[axis] - states[k].Velocity[axis]);
        worstKm = std::max(worstKm, dr);
        worstKmPerS = std::max(worstKmPerS, dv);
        EXPECT_LT(dr, toleranceKm) << "position axis " << axis << " at " << states[k].Minutes
                                   << " min, radius " << radiusKm << " km";
        EXPECT_LT(dv, toleranceKmPerS) << "velocity axis " << axis << " at " << states[k].Minutes;
      }
      ++compared;
    }
    if (states.size() < schedule.size() || failsAtEpoch) {
      ASSERT_NE(expectedFault, nullptr) << "stops early without a known fault";
      const double at = failsAtEpoch ? 0 : schedule[states.size()];
      EXPECT_EQ(orbit.At(at).Fault, expectedFault->Fault) << "at " << at << " min";
    } else {
      EXPECT_EQ(expectedFault, nullptr) << "ran its whole span";
    }
  }
  EXPECT_GT(compared, 600);
  std::cout << "compared " << compared << " states; worst position error " << worstKm * 1e6
            << " mm, velocity " << worstKmPerS * 1e9 << " mm/s\n";
}

}  // namespace
}  // namespace kestrava
