/*
 * Compares two graph elements field by field, with expectations that do not stop at the first
 * difference, so one run reports all the fields that differ. Each failure carries the caller's
 * text for where the pair came from.
 */
#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <gtest/gtest.h>

#include <string>

namespace MorvaTest
{
// Every field of a junction's road that a search reads; the level-0 decoder's first reading of the end points is
// read by nothing.
inline void ExpectSameGraphElement(const CGraphElement& made, const CGraphElement& read, const std::string& where)
{
    EXPECT_EQ(made.m_nRoadOffset, read.m_nRoadOffset) << where;
    EXPECT_EQ(made.m_nEndRoadOffset, read.m_nEndRoadOffset) << where;
    EXPECT_EQ(made.m_nFromPointOffset, read.m_nFromPointOffset) << where;
    EXPECT_EQ(made.m_nToPointOffset, read.m_nToPointOffset) << where;
    EXPECT_EQ(made.GetIso(), read.GetIso()) << where;
    EXPECT_EQ(made.m_nLevelAndFlags, read.m_nLevelAndFlags) << where;
    EXPECT_EQ(made.m_nExtraByte, read.m_nExtraByte) << where;
    // Compared exactly, with no tolerance, so both sides must arrive at the length by the same
    // arithmetic.
    EXPECT_EQ(made.m_dLength, read.m_dLength) << where;
    EXPECT_EQ(made.GetFromPosition(), read.GetFromPosition()) << where;
    EXPECT_EQ(made.GetToPosition(), read.GetToPosition()) << where;
    EXPECT_EQ(made.m_nLogisticOffset, read.m_nLogisticOffset) << where;
    EXPECT_EQ(made.m_nNameOffset, read.m_nNameOffset) << where;
    EXPECT_EQ(made.m_nSpeedProfilePositive, read.m_nSpeedProfilePositive) << where;
    EXPECT_EQ(made.m_nSpeedProfileNegative, read.m_nSpeedProfileNegative) << where;
    EXPECT_EQ(made.m_nAverageSpeed, read.m_nAverageSpeed) << where;
    EXPECT_EQ(made.m_attributes.GetAttributeCore(), read.m_attributes.GetAttributeCore()) << where;
    EXPECT_EQ(made.m_attributes.GetAttributeCore2(), read.m_attributes.GetAttributeCore2()) << where;
    // After the raw cores, each attribute is read by its index, from 0 to kAttributeCount - 1, so
    // that a failure names the attribute and not just a differing word.
    for (int attribute = 0; attribute < MapReader::CAttributeMask::kAttributeCount; ++attribute)
        EXPECT_EQ(made.m_attributes.GetAttribute(attribute), read.m_attributes.GetAttribute(attribute))
            << where << ", attribute " << attribute;
}
}  // namespace MorvaTest
