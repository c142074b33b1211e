/*
 * Writes a solved picture's result in two forms, as lines of text and as members of a JSON object,
 * which more than one command can share.
 */
#include "cli/solution_text.h"

#include "common/angle_text.h"
#include "common/number_writer.h"

namespace kestrava {

void PrintSolution(std::ostream& out, const SolveResult& result) {
  // The caller has to pass a result that was solved: Solution is dereferenced without a test, here
  // and in AppendSolutionMembers.
  const PlateSolution& solution = *result.Solution;
  out << "centre (J2000)    " << RightAscensionText(solution.Centre.Ra) << "  "
      << DeclinationText(solution.Centre.Dec) << '\n'
      << "position angle    " << FixedText(solution.PositionAngleDeg, 2)
      << " deg east of north" << (solution.Mirrored ? " (mirrored)" : "") << '\n'
      << "pixel scale       " << FixedText(solution.PixelScaleArcsec, 3) << "\"\n"
      << "field             " << FixedText(solution.FieldWidthDeg, 3) << " x "
      << FixedText(solution.FieldHeightDeg, 3) << " deg\n"
      << "solved in         " << FixedText(result.Seconds, 1) << " s"
      << (result.Blind ? ", searching the whole sky" : "") << '\n';
}

void AppendSolutionMembers(JsonWriter& json, const SolveResult& result) {
  const PlateSolution& solution = *result.Solution;
  // Both coordinates are numbers in degrees here, while the text form spells them as angles. The
  // members are added without opening or closing an object, so the caller can put its own beside
  // them.
  json.Key("ra").Number(solution.Centre.Ra, 10);
  json.Key("dec").Number(solution.Centre.Dec, 10);
  json.Key("position_angle").Number(solution.PositionAngleDeg, 8);
  json.Key("pixel_scale_arcsec").Number(solution.PixelScaleArcsec, 8);
  json.Key("field_width_deg").Number(solution.FieldWidthDeg, 8);
  json.Key("field_height_deg").Number(solution.FieldHeightDeg, 8);
  json.Key("mirrored").Bool(solution.Mirrored);
  json.Key("solve_seconds").Fixed(result.Seconds, 3);
  json.Key("blind").Bool(result.Blind);
}

}  // namespace kestrava
