#pragma once

#include <filesystem>
#include <fstream>
#include <istream>
#include <string>

namespace kestrava {

// Opens a catalogue or settings file for reading. A directory standing where
// the file should be counts as not openable. Returns false and sets reason to
// the system's words for the fault ("No such file or directory") on failure.
bool OpenForReading(const std::filesystem::path& file, std::ifstream& in, std::string& reason);

// Reads the next line without its line end, which may be LF, CR LF or a lone
// CR. Returns false only when the input is already at its end; a last line
// without a line end is still returned.
bool ReadTextLine(std::istream& in, std::string& line);

}  // namespace kestrava
