/*
 * Checks the words the road debug texts give for raw map codes, and the text of id lists. The word
 * cases sit in a table of calls that run inside the loop, so a mismatch is reported under its own
 * label and the later cases still run. Id lists are compared with the ids' own dumps, which pins
 * the brackets and commas but not the format of an id.
 */
#include "Map/Source/Map/Debug/Texts/RoadAttributeTexts.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
struct WordCase
{
    const char* what;
    // Kept as a call without arguments, so that one table can hold translators whatever type of
    // value they take.
    std::function<std::string()> translate;
    std::string expected;
};

// Bit sets name every set bit lowest first and drop unknown bits; indexed and keyed values without a word, those
// the map data's getters can still give, get the one fallback word.
TEST(RoadAttributeTextsTest, ValuesAsWords)
{
    // 5 is binary 101: bits 0 and 2 give Car and Bus, and bit 1, Taxi, stays out. With all 16 bits
    // set only 11 words come back, so five bits have none. 0x141 is 256 + 64 + 1, which is bits 8,
    // 6 and 0, while 0xFFFFFE00 begins at bit 9, one past the last symbol with a word.
    const std::vector<WordCase> cases{
        {"no vehicle", [] { return Map::TranslateVehicleTypes(0); }, "[]"},
        {"car and bus", [] { return Map::TranslateVehicleTypes(5); }, "[Car,Bus]"},
        {"all 16 bits", [] { return Map::TranslateVehicleTypes(0xFFFF); },
         "[Car,Taxi,Bus,Track,Bicycle,Motocycle,ResidentialVehicle,HighOccupancyVehicle,EmergencyVehicle,"
         "DeliveryTruck,Pedestrian]"},
        {"lane symbols 0, 6, 8", [] { return Map::TranslaneLaneDirectionSymbols(0x141); },
         "[Straight,Left,UTurnRight]"},
        {"symbol bits past the list", [] { return Map::TranslaneLaneDirectionSymbols(0xFFFFFE00); }, "[]"},
        {"lane closed", [] { return Map::TranslateLaneDirection(3); }, "Closed"},
        {"lane direction byte past the list", [] { return Map::TranslateLaneDirection(255); }, "UNKNOWN_ENUM"},
        {"HOV lane", [] { return Map::TranslateLaneType(4); }, "HOV"},
        {"6-bit lane type past the list", [] { return Map::TranslateLaneType(63); }, "UNKNOWN_ENUM"},
        {"driver and 4", [] { return Map::TranslateMinVehicleOccupancy(4); }, "DriverAnd4"},
        {"3-bit occupancy past the list", [] { return Map::TranslateMinVehicleOccupancy(7); }, "UNKNOWN_ENUM"},
        {"toll payment", [] { return Map::TranslateSingleOccupancy(1); }, "TollPaymanet"},
        {"2-bit code past the list", [] { return Map::TranslateSingleOccupancy(2); }, "UNKNOWN_ENUM"},
        {"junction", [] { return Map::TranslateFormingEnding(4); }, "Junction"},
        {"road type 0", [] { return Map::TranslateJunctionRoadType(0); }, "UNKNOWN_ENUM"},
        {"exit", [] { return Map::TranslateJunctionRoadType(1002); }, "Exit"},
        {"background 3", [] { return Map::TranslateJunctionBackground(3); }, "UNKNOWN_ENUM"},
        {"forest", [] { return Map::TranslateJunctionBackground(1); }, "Forest"},
        {"right arrow", [] { return Map::TranslateJunctionArrowType(2002); }, "Right"},
        {"element type 0", [] { return Map::TranslateSignLineElementType(0); }, "LineBreak"},
        {"other destination", [] { return Map::TranslateSignLineElementType(7); }, "OtherDestination"},
        {"pictogram type 0", [] { return Map::TranslateSignLinePictogramType(0); }, "UNKNOWN_ENUM"},
        {"toilet", [] { return Map::TranslateSignLinePictogramType(16); }, "Toilet"},
        {"directional 0", [] { return Map::TranslateSignLineDirectional(0); }, "UNKNOWN_ENUM"},
        {"westbound", [] { return Map::TranslateSignLineDirectional(4); }, "Westbound"},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(c.translate(), c.expected) << c.what;
}

TEST(RoadAttributeTextsTest, IdListsHaveNoBlanksAndNoBracketsOfTheirOwn)
{
    const MapReader::CObjectId first = MapReader::CRoadIdImpl::Create(Library::CIso("mco"), 5, MapReader::Lod(0));
    // Differs from the first id in country, number and level, so a list in the wrong order gives
    // another text.
    const MapReader::CObjectId second = MapReader::CRoadIdImpl::Create(Library::CIso("aut"), 77, MapReader::Lod(1));
    const std::string firstText = first.Dump().GetBuffer();
    const std::string secondText = second.Dump().GetBuffer();
    // With empty dumps the comparisons below would check nothing but brackets and commas.
    ASSERT_FALSE(firstText.empty());
    EXPECT_EQ(Map::ObjectIdsToStr({}), "[]");
    EXPECT_EQ(Map::ObjectIdsToStr({first, second}), "[" + firstText + "," + secondText + "]");
    // An invalid id would throw as text; the list names it instead.
    EXPECT_EQ(Map::ObjectIdsToStr({first, MapReader::CObjectId()}), "[" + firstText + ",invalid]");
}
}  // namespace
