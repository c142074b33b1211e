/*
 * Checks the writing of cards into a FITS file held in memory. SetFitsCards changes the bytes in
 * place: a key already there is replaced where it stands, and new keys go in before END. The
 * result is read back with ParseFitsHeader, so writer and reader are tested against each other.
 * Bytes without a whole header must come back unchanged.
 */
#include "solving/fits_cards.h"

#include <gtest/gtest.h>

#include <string>

#include "solving/fits_header.h"

namespace kestrava {
namespace {

// A FITS card is 80 characters, filled with spaces.
std::string Card(const std::string& text) {
  std::string card = text;
  card.resize(80, ' ');
  return card;
}

// A header of `cards` cards and END, padded to whole blocks, then one block of data.
std::string Fits(int cards) {
  std::string fits = Card("SIMPLE  =                    T");
  for (int i = 1; i < cards; ++i) fits += Card("COMMENT card " + std::to_string(i));
  fits += Card("END");
  // Rounds up to whole blocks of 2880 bytes. With 3 cards and END, 320 bytes become 2880; with 35
  // cards and END the size is already 2880 and stays.
  fits.resize((fits.size() + 2879) / 2880 * 2880, ' ');
  return fits + std::string(2880, 'd');
}

TEST(FitsCards, ReplacesAKeyAndAddsTheRestBeforeEndGrowingAFullHeaderByABlock) {
  for (const int cards : {3, 35}) {  // 35 cards and END fill the first block
    std::string fits = Fits(cards);
    // Offset 80 is the second card, a COMMENT until now.
    fits.replace(80, 80, Card("DATE-OBS= '2026-01-01T00:00:00'"));
    ASSERT_TRUE(SetFitsCards(fits, {{"DATE-OBS", FitsString("2027-01-04T03:20:00"), "start"},
                                    {"OBJCTRA", FitsString("16 41 41.24"), ""},
                                    {"RA", "250.42183333", "degrees"}}));
    std::string error;
    const auto header = ParseFitsHeader(fits, error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->Text("DATE-OBS"), "2027-01-04T03:20:00");
    EXPECT_EQ(header->Text("OBJCTRA"), "16 41 41.24");
    EXPECT_EQ(header->Number("RA"), 250.42183333);
    EXPECT_EQ(fits.compare(80, 9, "DATE-OBS="), 0) << "replaced in its place";
    // One card is replaced and two are added: 36 cards become 38, more than the 36 a block holds,
    // while 4 become 6 and still fit.
    const size_t blocks = cards == 35 ? 2 : 1;
    EXPECT_EQ(fits.size(), (blocks + 1) * 2880) << cards;
    EXPECT_EQ(fits.substr(blocks * 2880), std::string(2880, 'd')) << "the data follow whole";
  }
}

TEST(FitsCards, BytesWithoutAFitsHeaderAreLeftAlone) {
  // The second text is cut after two cards, so it starts like a FITS file but has no END.
  for (std::string bytes : {std::string("\x89PNG\r\n"), Fits(3).substr(0, 160)}) {
    const std::string before = bytes;
    EXPECT_FALSE(SetFitsCards(bytes, {{"RA", "1", ""}}));
    EXPECT_EQ(bytes, before);
  }
}

}  // namespace
}  // namespace kestrava
