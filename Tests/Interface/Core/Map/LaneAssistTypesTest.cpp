#include "Core/Map/LaneAssist/LaneAssistTypes.h"

#include <gtest/gtest.h>

namespace
{
// 0 to 2 pass as they are both ways; any other number, a negative one too, is 0.
TEST(LaneAssistTypesTest, NumbersOutsideTheTableAreNone)
{
    const Morva::TypeLinkerTempl<Morva::Map::ELaneAssistType, Map::ELaneAssistType> toEngine;
    const Morva::TypeLinkerTempl<Map::ELaneAssistType, Morva::Map::ELaneAssistType> toPublic;
    for (const auto& [given, passed] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 0}, std::pair{7, 0}, std::pair{-1, 0}})
    {
        SCOPED_TRACE(given);
        EXPECT_EQ(static_cast<int>(toEngine(static_cast<Morva::Map::ELaneAssistType>(given))), passed);
        EXPECT_EQ(static_cast<int>(toPublic(static_cast<Map::ELaneAssistType>(given))), passed);
    }
}
}  // namespace
