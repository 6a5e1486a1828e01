/*
 * Checks the JSON form of a graph element. SerializeGraphElement finds the element's map through
 * the services and writes the map's code and parse day next to the element's own offsets, length,
 * flags and end positions. The fixture binds one map, deu, and Element fills the fields that the
 * test reads back. When the map is not loaded, the call has to return false and leave no iso node.
 */
#include "MapReader/Source/MapReader/Graph/GraphElementJson.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

namespace
{
class GraphElementJsonTest : public MorvaTest::GraphMapFixture
{
protected:
    void SetUp() override
    {
        GraphMapFixture::SetUp();
        // Has to be set before BindGraphMap, which makes the map from this header.
        m_mapHeader.text.parseDate = "180615";
        BindGraphMap("deu", {{0, GraphFileWithHeader().Content()}});
    }

    static CGraphElement Element()
    {
        CGraphElement element;
        element.SetMapIso(Library::CIso("deu"));
        element.m_nRoadOffset = 4000;
        element.m_nEndRoadOffset = 4100;
        element.m_dLength = 123.75;
        element.m_nSpeedProfilePositive = 3;
        element.m_nSpeedProfileNegative = 4;
        element.m_attributes.SetAttribute2(0x1234, 0x5678);
        element.m_nLevelAndFlags = 0xE2;
        element.m_nAverageSpeed = 80;
        element.m_nNameOffset = 77;
        element.SetFromPosition({1, -2, 3});
        element.SetToPosition({4, 5, 6});
        element.SetToPointOffset(900);
        return element;  // from-point offset stays 0xFFFFFFFF
    }
};

TEST_F(GraphElementJsonTest, ElementIsWrittenWithItsMapAndWhatIdentifiesAndPlacesIt)
{
    Root::JSONObject json;
    ASSERT_TRUE(MapReader::SerializeGraphElement(Element(), json, m_services));
    EXPECT_EQ(json["iso"].GetValueAsString(), Root::CString("deu"));
    EXPECT_EQ(json["parseDay"].GetValueAsUInt(), m_services.FindMap(Library::CIso("deu"))->GetMapParseDate());
    // Guards the line above, which would also pass if both sides were 0.
    EXPECT_NE(json["parseDay"].GetValueAsUInt(), 0u);
    EXPECT_EQ(json["roadRealOffset"].GetValueAsInt(), 4000);
    EXPECT_EQ(json["endRoadRealOffset"].GetValueAsInt(), 4100);
    // The length 123.75 is cut to whole units; rounding would give 124.
    EXPECT_EQ(json["roadLength"].GetValueAsUInt(), 123u);
    // The first of the two values given to SetAttribute2.
    EXPECT_EQ(json["atrribute"].GetValueAsUInt(), 0x1234u);
    EXPECT_EQ(json["graphLvlAndFlags"].GetValueAsInt(), 0xE2);
    // The offset that was not set, 0xFFFFFFFF, reads as -1 when taken as a signed number.
    EXPECT_EQ(json["fromPointOffset"].GetValueAsInt(), -1);
    EXPECT_EQ(json["toPointOffset"].GetValueAsInt(), 900);
    EXPECT_EQ(json["XYZFromPosition"]["lY"].GetValueAsInt(), -2);
    EXPECT_EQ(json["XYZToPosition"]["lZ"].GetValueAsInt(), 6);
}

TEST_F(GraphElementJsonTest, ElementsOfNoLoadedMapAreNotWritten)
{
    m_services.m_maps.clear();
    Root::JSONObject nothing;
    EXPECT_FALSE(MapReader::SerializeGraphElement(Element(), nothing, m_services));
    // A default element has had no map code set, so it fails even before the question of which
    // maps are loaded.
    EXPECT_FALSE(MapReader::SerializeGraphElement(CGraphElement(), nothing, m_services));
    EXPECT_EQ(nothing.GetNode("iso"), nullptr);
}
}  // namespace
