// Any text as a settings file: the reader returns six items or says why not,
// and what it returns is written and read back to the same text, unless the
// save refuses its mark file name. Any text as a mark file name is kept and
// read back, or refused.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/settings_file.h"
#include "fuzz_check.h"

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CollectedMessages messages;
  const std::optional<Settings> settings = ParseSettingsText(text, kSettingsFileName, messages);
  Require(messages.All().size() == (settings ? 0u : 1u),
          "one message exactly when nothing is read");
  // The whole input as a mark file name: a name without a double quote is
  // always kept; any other is kept only when it reads back.
  CollectedMessages nameMessages;
  Settings named;
  named.MarkFileName = std::string(text);
  if (CheckMarkFileName(named.MarkFileName, nameMessages)) {
    const std::optional<Settings> reread =
        ParseSettingsText(SettingsFileText(named), kSettingsFileName, nameMessages);
    Require(reread && reread->MarkFileName == named.MarkFileName, "a kept name reads back");
  } else {
    Require(text.find('"') != std::string_view::npos, "only a name with a double quote is refused");
    Require(nameMessages.All().size() == 1, "a refused name has one message");
  }
  if (!settings) return 0;
  Require(settings->ZoomDownFactor >= 0.5 && settings->ZoomDownFactor <= 1, "zoom step in 0.5..1");
  Require(kLongitudeRange.Holds(settings->Longitude) && kLatitudeRange.Holds(settings->Latitude),
          "the place within its ranges");
  // A name the save refuses is never written; every other one must read back.
  CollectedMessages refusal;
  if (!CheckMarkFileName(settings->MarkFileName, refusal)) {
    Require(settings->MarkFileName.find('"') != std::string::npos,
            "only a name with a double quote is refused");
    return 0;
  }
  const std::string written = SettingsFileText(*settings);
  const std::optional<Settings> reread = ParseSettingsText(written, kSettingsFileName, messages);
  Require(reread.has_value() && messages.All().empty(), "a written file reads back");
  Require(reread->MarkFileName == settings->MarkFileName, "the mark file name reads back");
  // Seven digits do not always tell floats apart just above a power of ten, so
  // the height need only come back within its last digit.
  const double height = settings->CcdFrameHeight;
  Require(std::fabs(reread->CcdFrameHeight - height) <= 1e-6 * std::fabs(height),
          "the height reads back to within its seven digits");
  Settings sameHeight = *reread;
  sameHeight.CcdFrameHeight = settings->CcdFrameHeight;
  Require(SettingsFileText(sameHeight) == written,
          "the other numbers read back to the same digits");
  return 0;
}
