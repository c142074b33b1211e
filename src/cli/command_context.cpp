/*
 * Writes a usage error and hands back the exit status, so a caller reports and returns in one
 * statement.
 */
#include "cli/command_context.h"

#include "cli/command_line.h"

namespace kestrava {

int ReportUsageError(const CommandContext& context, std::string_view command,
                     std::string_view message) {
  context.Err << "kestrava-cli " << command << ": " << message << '\n';
  return kUsageExitStatus;
}

}  // namespace kestrava
