#include "MapReader/Source/MapReader/Graph/GraphElementJson.h"

#include "MapWriter/Graph/GraphHeader.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
class GraphElementJsonTest : public MorvaTest::GraphMapFixture
{
protected:
    void SetUp() override
    {
        GraphMapFixture::SetUp();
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

TEST_F(GraphElementJsonTest, ElementComesBackWithWhatTheFormCarries)
{
    Root::JSONObject json;
    ASSERT_TRUE(MapReader::SerializeGraphElement(Element(), json, m_services));
    EXPECT_EQ(json["fromPointOffset"].GetValueAsInt(), -1);
    EXPECT_EQ(json["roadLength"].GetValueAsUInt(), 123u);

    Root::JSONObject stored;
    ASSERT_TRUE(stored.Load(json.ToCString().GetBuffer()));
    CGraphElement read;
    ASSERT_TRUE(MapReader::DeserializeGraphElement(read, stored, m_services));
    const CGraphElement expected = Element();
    EXPECT_STREQ(read.GetIso().GetText(), "deu");
    EXPECT_EQ(read.m_nRoadOffset, expected.m_nRoadOffset);
    EXPECT_EQ(read.m_nEndRoadOffset, expected.m_nEndRoadOffset);
    EXPECT_EQ(read.GetLength(), 123.0);
    EXPECT_EQ(read.m_nSpeedProfilePositive, 3u);
    EXPECT_EQ(read.m_nSpeedProfileNegative, 4u);
    EXPECT_EQ(read.m_attributes.GetAttributeCore(), 0x1234u);
    EXPECT_EQ(read.m_nLevelAndFlags, 0xE2);
    EXPECT_EQ(read.m_nAverageSpeed, 80);
    EXPECT_EQ(read.m_nNameOffset, 77u);
    EXPECT_EQ(read.m_nFromPointOffset, 0xFFFFFFFFu);
    EXPECT_EQ(read.GetToPointOffset(), 900u);
    EXPECT_EQ(read.GetFromPosition(), expected.GetFromPosition());
    EXPECT_EQ(read.GetToPosition(), expected.GetToPosition());
}

TEST_F(GraphElementJsonTest, ElementsOfAnotherMapVersionOrOfNoLoadedMapAreRefused)
{
    Root::JSONObject json;
    ASSERT_TRUE(MapReader::SerializeGraphElement(Element(), json, m_services));
    json["parseDay"] = json["parseDay"].GetValueAsUInt() + 1;
    CGraphElement read;
    EXPECT_FALSE(MapReader::DeserializeGraphElement(read, json, m_services));
    EXPECT_FALSE(read.IsValid());

    m_services.m_maps.clear();
    Root::JSONObject nothing;
    EXPECT_FALSE(MapReader::SerializeGraphElement(Element(), nothing, m_services));
    EXPECT_FALSE(MapReader::SerializeGraphElement(CGraphElement(), nothing, m_services));
    EXPECT_EQ(nothing.GetNode("iso"), nullptr);

    json["iso"] = "d";
    EXPECT_THROW(MapReader::DeserializeGraphElement(read, json, m_services), std::invalid_argument);
}
}  // namespace
