/*
 * Reads and writes the six-item settings file. ReadSettingsFile loads the whole text and
 * ParseSettingsText takes it apart through ItemReader, stopping at the first fault, so a caller
 * gets either a complete Settings or nothing. SettingsFileText builds the text in the same item
 * order, which both directions have to share. WriteSettingsFile first has CheckMarkFileName send
 * the name through writer and reader, and only then replaces the file.
 */
#include "catalog/settings_file.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "catalog/replace_file.h"
#include "catalog/single_precision.h"
#include "catalog/text_input.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

constexpr int kItemCount = 6;
// Indexed by item number from 0, in file order, like the item constants below and the numbers
// array in ParseSettingsText.
constexpr std::array<const char*, kItemCount> kItemNames = {
    "the longitude", "the latitude",           "the mark file name",
    "the zoom step", "the camera frame width", "the camera frame height"};
constexpr int kMarkFileItem = 2;
constexpr int kLongitudeItem = 0;
constexpr int kLatitudeItem = 1;

// The range an item must lie in, for the two items of the place.
const PlaceRange* RangeOfItem(int item) {
  if (item == kLongitudeItem) return &kLongitudeRange;
  if (item == kLatitudeItem) return &kLatitudeRange;
  return nullptr;
}

// Line ends are not blanks: they separate items, so skipping them here would merge an empty line
// into the next item.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

struct Item {
  std::string Text;
  int Line = 1;
};

// Walks the text item by item, counting lines for the messages.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  // The next item, or nothing when the text ends before it.
  std::optional<Item> Next() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    // A separator at the very end of the text starts no further item, so the line end after the
    // sixth item does no harm.
    if (pos_ == text_.size()) return std::nullopt;
    Item item;
    // Taken before the item is read, because a quoted text may run over several lines and a
    // message should name the line it starts on.
    item.Line = line_;
    if (text_[pos_] == '"') {
      const size_t start = pos_ + 1;
      size_t end = text_.find('"', start);
      // Without a closing quote the item runs to the end of the text.
      if (end == std::string_view::npos) end = text_.size();
      item.Text = std::string(text_.substr(start, end - start));
      while (pos_ < end) Advance();
      pos_ = std::min(end + 1, text_.size());
      // Whatever stands between the closing quote and the separator is dropped.
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
      const size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
      size_t end = pos_;
      while (end > start && IsBlank(text_[end - 1])) --end;
      item.Text = std::string(text_.substr(start, end - start));
    }
    // Takes exactly one separator, a comma or a whole line end. An empty line therefore counts as
    // an item with empty text.
    if (pos_ < text_.size()) Advance();
    return item;
  }

 private:
  // Steps over one character, or over a whole line end (LF, CR LF or CR).
  void Advance() {
    const char c = text_[pos_++];
    // CR LF is passed as one line end; otherwise its LF would be read as a further empty item and
    // the line counted twice.
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    if (IsLineEnd(c)) ++line_;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

std::string MarkFileItem(const std::string& name) {
  // Quoting a name such as a"b would end the item at the inner quote and read back as a.
  if (name.find('"') != std::string::npos) return name;
  return '"' + name + '"';
}

}  // namespace

double ClampZoomStep(double step) {
  // Written as a negated comparison because every comparison with NaN is false. 0.3 gives 0.5 and
  // 1.2 gives 1, so the result is never zero.
  if (!(step >= kSmallestZoomStep)) return kSmallestZoomStep;  // NaN too
  return step > kLargestZoomStep ? kLargestZoomStep : step;
}

std::optional<Settings> ParseSettingsText(std::string_view text, std::string_view fileName,
                                          MessageSink& messages) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  ItemReader reader(text);
  // The slot of the mark file name stays 0 and is not read.
  std::array<double, kItemCount> numbers{};
  Settings settings;
  for (int i = 0; i < kItemCount; ++i) {
    const std::optional<Item> item = reader.Next();
    if (!item) {
      std::ostringstream message;
      message << fileName << ": the file ends before item " << i + 1 << ", " << kItemNames[i]
              << "; it must hold six items";
      messages.Report(message.str());
      return std::nullopt;
    }
    if (i == kMarkFileItem) {
      settings.MarkFileName = item->Text;
      continue;
    }
    const std::optional<double> number = ReadSettingsNumber(item->Text);
    if (!number) {
      std::ostringstream message;
      message << fileName << ", line " << item->Line << ": \"" << item->Text
              << "\" is not a number (" << kItemNames[i] << ")";
      messages.Report(message.str());
      return std::nullopt;
    }
    // A latitude past a pole would draw the sky mirrored.
    if (const PlaceRange* range = RangeOfItem(i); range && !range->Holds(*number)) {
      std::ostringstream message;
      message << fileName << ", line " << item->Line << ": " << kItemNames[i] << " "
              << PlainNumberText(*number) << " is outside " << PlainNumberText(range->Lowest)
              << ".." << PlainNumberText(range->Highest) << " degrees";
      messages.Report(message.str());
      return std::nullopt;
    }
    numbers[i] = *number;
  }
  settings.Longitude = numbers[kLongitudeItem];
  settings.Latitude = numbers[kLatitudeItem];
  // A step out of range is brought to the nearest limit without a message, unlike the place, which
  // is refused: 0.25 becomes 0.5.
  settings.ZoomDownFactor = ClampZoomStep(numbers[3]);
  settings.CcdFrameWidth = numbers[4];
  settings.CcdFrameHeight = ToSingle(numbers[5]);
  return settings;
}

std::optional<Settings> ReadSettingsFile(const std::filesystem::path& file, MessageSink& messages) {
  InputFile in;
  std::string reason;
  if (!OpenForReading(file, in, reason)) {
    messages.Report(file.string() + ": cannot be read: " + reason);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file arrives here as empty text and is reported as ending before item 1.
  return ParseSettingsText(text.str(), file.string(), messages);
}

std::string SettingsFileText(const Settings& settings) {
  std::string text;
  for (const std::string& item :
       {GeneralNumberText(settings.Longitude), GeneralNumberText(settings.Latitude),
        MarkFileItem(settings.MarkFileName), GeneralNumberText(settings.ZoomDownFactor),
        GeneralNumberText(settings.CcdFrameWidth), GeneralNumberText(settings.CcdFrameHeight)}) {
    text += item;
    text += "\r\n";
  }
  return text;
}

bool CheckMarkFileName(const std::string& name, MessageSink& messages) {
  CollectedMessages ignored;
  // The other items keep their defaults, which the parser accepts, so only the name can make the
  // reading fail. A name "a that begins with a quote is written bare, read as a quoted text
  // without an end, and swallows the items after it.
  Settings probe;
  probe.MarkFileName = name;
  const std::optional<Settings> reread =
      ParseSettingsText(SettingsFileText(probe), kSettingsFileName, ignored);
  if (reread && reread->MarkFileName == name) return true;
  messages.Report("The mark file name \"" + name + "\" cannot be kept in " + kSettingsFileName +
                  ": a name holding a double quote may hold no comma or line break, and may "
                  "neither begin with the quote nor begin or end with a blank. Rename the file "
                  "or choose another; nothing has been saved.");
  return false;
}

bool WriteSettingsFile(const std::filesystem::path& file, const Settings& settings,
                       MessageSink& messages) {
  std::string reason;
  // The name's fault is collected rather than reported, so that the user gets one message, with
  // the file's name and the ending of the program in it.
  CollectedMessages nameFault;
  bool saved = false;
  if (CheckMarkFileName(settings.MarkFileName, nameFault)) {
    saved = ReplaceFileContents(file, SettingsFileText(settings), reason);
  } else {
    // CheckMarkFileName reports a message whenever it returns false, so there is a first one to
    // take.
    reason = nameFault.All().front();
  }
  if (!saved) {
    // The caller ends the program after this message, so it says so.
    messages.Report(file.string() + ": cannot be saved: " + reason +
                    ". The previous settings are kept as they were, and Kestrava ends now.");
    return false;
  }
  return true;
}

}  // namespace kestrava
