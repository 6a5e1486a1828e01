/*
 * Checks the mapping between element ids in the file and element types, and the predicates that
 * sort types into roads, ferries and railways.
 */
#include "MapReader/Source/MapReader/Map/ElementType.h"

#include <gtest/gtest.h>

using MapReader::TElementType;

TEST(ElementTypeTest, ConvertsToAndFromFileElementIds)
{
    EXPECT_EQ(TElementType::Ferry, TElementType::Get(12));
    EXPECT_EQ(TElementType::Railway, TElementType::Get(11));
    EXPECT_EQ(TElementType::RoadClass3, TElementType::Get(3));
    // Ids that name no other type fall back to RoadClass0, here 7 and -1.
    EXPECT_EQ(TElementType::RoadClass0, TElementType::Get(7));
    EXPECT_EQ(TElementType::RoadClass0, TElementType::Get(-1));
    EXPECT_EQ(12, TElementType::GetFileElementID(TElementType::Ferry));
    EXPECT_EQ(11, TElementType::GetFileElementID(TElementType::Railway));
    // This is no round trip: None is written as -1, but -1 reads back as RoadClass0.
    EXPECT_EQ(-1, TElementType::GetFileElementID(TElementType::None));
}

TEST(ElementTypeTest, KindsOfElements)
{
    EXPECT_TRUE(TElementType::IsRoadElement(TElementType::RoadClass4));
    EXPECT_FALSE(TElementType::IsRoadElement(TElementType::Ferry));
    EXPECT_TRUE(TElementType::IsFerryElement(TElementType::Ferry));
    EXPECT_TRUE(TElementType::IsRailwayElement(TElementType::Railway));
    EXPECT_TRUE(TElementType::IsValid(TElementType::Railway));
    EXPECT_FALSE(TElementType::IsValid(TElementType::None));
}
