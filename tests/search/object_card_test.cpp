/*
 * Checks what an information card shows for each kind of object. MakeObjectCard takes a catalogue
 * and a reference, a kind and an index into that kind's list, and gathers name, designations,
 * type, constellation, magnitude and place; SizeText turns a card's size into text. Values the
 * catalogue lacks have to stay absent on the card instead of turning into zeros. The indexes in
 * the tests follow the order in which SmallSky fills its lists.
 */
#include "search/object_card.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

// A small catalogue written here, so each card's source is in view.
SkyCatalogue SmallSky() {
  SkyCatalogue sky;
  sky.Bodies = {{"Jupiter", BodyKind::Planet}};
  sky.Constellations = {{"Lyr", "Lyra", "Lyrae", 284, 36},
                        {"And", "Andromeda", "Andromedae", 0.75, 43}};
  NamedStar vega;
  vega.Hip = 91262;
  vega.RaJ2000 = 279.2347;
  vega.DecJ2000 = 38.7837;
  vega.Magnitude = 0.03;
  vega.Constellation = "Lyr";
  vega.ProperName = "Vega";
  vega.Bayer = "α";
  vega.Flamsteed = "3";
  vega.Hd = 172167;
  // A copy of Vega, so it keeps the place, magnitude and constellation; what follows removes its
  // names. An Hd of 0 stands for no HD number, and the card must not list one.
  NamedStar faint = vega;
  faint.Hip = 63;
  faint.ProperName.clear();
  faint.Bayer.clear();
  faint.Flamsteed.clear();
  faint.Variable = "CG";
  faint.Hd = 0;
  sky.Stars = {vega, faint};
  // One entry with both axes, one with the longer axis alone, and one without size, magnitude or
  // constellation.
  sky.DeepSky = {
      {"NGC 224", "M 31", "s", 3.44, 189.1, 61.7, 10.6847, 41.26875, "And", "Andromeda Galaxy"},
      {"IC 434", "", "bn", 7.3, 60, std::nullopt, 85.2, -2.5, "Ori", ""},
      {"PGC 1", "", "g", std::nullopt, std::nullopt, std::nullopt, 1, 2, "", ""}};
  return sky;
}

TEST(ObjectCard, HoldsWhatTheCatalogueSaysOfEachKind) {
  const SkyCatalogue sky = SmallSky();
  const ObjectCard vega = MakeObjectCard(sky, {ObjectKind::Star, 0});
  EXPECT_EQ(vega.Name, "Vega");
  EXPECT_EQ(vega.Designations,
            (std::vector<std::string>{"α Lyr", "3 Lyr", "HIP 91262", "HD 172167"}));
  EXPECT_EQ(vega.Type, "star");
  // The star stores only "Lyr"; the full name is looked up in the catalogue's constellations.
  EXPECT_EQ(vega.Constellation, "Lyra");
  // Compared exactly: the card has to carry the catalogue's numbers over unrounded.
  EXPECT_EQ(vega.Magnitude, 0.03);
  EXPECT_EQ(vega.RaJ2000Deg, 279.2347);
  EXPECT_EQ(vega.DecJ2000Deg, 38.7837);
  EXPECT_EQ(SizeText(vega), "");

  // A star without a name is shown by its first designation.
  const ObjectCard faint = MakeObjectCard(sky, {ObjectKind::Star, 1});
  // The variable name joined with the constellation's abbreviation. Having become the name, it is
  // not repeated among the designations, which leaves HIP 63 alone.
  EXPECT_EQ(faint.Name, "CG Lyr");
  EXPECT_EQ(faint.Designations, (std::vector<std::string>{"HIP 63"}));

  const ObjectCard m31 = MakeObjectCard(sky, {ObjectKind::DeepSky, 0});
  EXPECT_EQ(m31.Name, "Andromeda Galaxy");
  EXPECT_EQ(m31.Designations, (std::vector<std::string>{"M 31", "NGC 224"}));
  EXPECT_EQ(m31.Type, "spiral galaxy");
  EXPECT_EQ(m31.Constellation, "Andromeda");
  // Two axes are joined by a cross; with one axis known, as in the next check, a single number is
  // shown.
  EXPECT_EQ(SizeText(m31), "189.1′ × 61.7′");
  EXPECT_EQ(SizeText(MakeObjectCard(sky, {ObjectKind::DeepSky, 1})), "60′");
  const ObjectCard pgc = MakeObjectCard(sky, {ObjectKind::DeepSky, 2});
  EXPECT_EQ(pgc.Name, "PGC 1");
  EXPECT_FALSE(pgc.Magnitude);

  const ObjectCard lyra = MakeObjectCard(sky, {ObjectKind::Constellation, 0});
  EXPECT_EQ(lyra.Name, "Lyra");
  EXPECT_EQ(lyra.Designations, (std::vector<std::string>{"Lyr"}));
  EXPECT_EQ(lyra.Type, "constellation");

  const ObjectCard jupiter = MakeObjectCard(sky, {ObjectKind::Body, 0});
  EXPECT_EQ(jupiter.Name, "Jupiter");
  EXPECT_EQ(jupiter.Type, "planet");
  EXPECT_TRUE(jupiter.Designations.empty());
  // A solar-system body moves against the stars, so the catalogue has no fixed place to put on its
  // card.
  EXPECT_FALSE(jupiter.RaJ2000Deg);
  // A body's card has the name its list gives and the type of its kind, a
  // planet's moon with its planet.
  const struct {
    const char* name;
    BodyKind kind;
    const char* type;
  } kinds[] = {{"Sun", BodyKind::Sun, "star"},
               {"Moon", BodyKind::Moon, "moon"},
               {"Mars", BodyKind::Planet, "planet"},
               {"Ceres", BodyKind::DwarfPlanet, "dwarf planet"},
               {"Vesta", BodyKind::Asteroid, "asteroid"},
               {"1P/Halley", BodyKind::Comet, "comet"},
               {"Io", BodyKind::PlanetMoon, "moon of Jupiter"},
               {"ISS", BodyKind::Satellite, "satellite"}};
  SkyCatalogue bodies;
  for (const auto& k : kinds)
    bodies.Bodies.push_back({k.name, k.kind, {}, k.kind == BodyKind::PlanetMoon ? "Jupiter" : ""});
  // The entries were pushed in the order of the table, so i names the same body in both.
  for (uint32_t i = 0; i < std::size(kinds); ++i) {
    const ObjectCard card = MakeObjectCard(bodies, {ObjectKind::Body, i});
    EXPECT_EQ(card.Name, kinds[i].name);
    EXPECT_EQ(card.Type, kinds[i].type) << kinds[i].name;
  }
}

}  // namespace
}  // namespace kestrava
