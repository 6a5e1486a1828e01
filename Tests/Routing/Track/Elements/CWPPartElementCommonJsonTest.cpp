/*
 * Checks how a piece of a route is written to JSON and read back, and when a road attribute counts
 * as valid. Most cases start from one sample element, write it, load the text into a new JSON
 * object and read that into an empty element. What is kept is the start position, the country, the
 * road id, the geometry and the direction of travel. Reading is all or nothing: a document that is
 * refused leaves the element unchanged.
 */
#include "Routing/Source/Routing/Track/Elements/CRoadElementAttribute.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Root/Source/Json/JSONObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using RouteCompute::Track::CWPPartElementCommon;

// The three points of the geometry and the id 4711 are what the later cases compare with. The
// middle point lies off the straight line, so losing it would change the shape as well as the
// count.
std::unique_ptr<CWPPartElementCommon> Sample()
{
    CGraphElement graph;
    graph.m_nRoadOffset = 4711;
    graph.SetIso(Library::CIso("deu"));
    graph.SetFromPosition({742000, 4374000, 35});
    graph.SetToPosition({742100, 4374000, 36});
    auto element = std::make_unique<CWPPartElementCommon>(graph);
    element->SetGeometry({{742000, 4374000}, {742050, 4374010}, {742100, 4374000}});
    return element;
}

TEST(CWPPartElementCommonJsonTest, ReadsBackWhereItStartsItsCountryRoadAndPoints)
{
    Root::JSONObject json;
    Sample()->SerializeToJson(json);
    EXPECT_EQ(std::string(json["class"].GetValueAsString().GetBuffer()), "CWPPartElementCommon");

    // Goes through the text and not straight from one object to the other, so that quoting and
    // number formats are tested too.
    Root::JSONObject text;
    ASSERT_TRUE(text.Load(json.ToCString().GetBuffer()));
    CWPPartElementCommon read;
    ASSERT_TRUE(read.DeserializeFromJson(text));
    EXPECT_EQ(read.GetFromXYZPosition(), Library::LONGPOSITION_XYZ(742000, 4374000, 35));
    EXPECT_EQ(read.GetMapIso(), Library::CIso("deu"));
    EXPECT_EQ(read.GetID(), 4711u);
    EXPECT_EQ(read.Geometry().Raw(), Sample()->Geometry().Raw());
    // The end position is not written, so it is not valid after reading although the sample had
    // one. Code that needs the end of a piece it has read must not rely on this field.
    EXPECT_FALSE(read.GetToXYPosition().IsValid());
}

// The geometry travels as an encoded polyline and is written back as it was read.
TEST(CWPPartElementCommonJsonTest, TheGeometryIsAnEncodedPolyline)
{
    Root::JSONObject json;
    ASSERT_TRUE(json.Load(R"({"class":"CWPPartElementCommon","graphElement":{"m_XYZFromPosition":)"
                          R"({"lX":"742000","lY":"4374000","lZ":"0"},"iso":"deu","dwRoadId":"12"},)"
                          R"("geometry":"_ibE_seKSR"})"));
    CWPPartElementCommon read;
    ASSERT_TRUE(read.DeserializeFromJson(json));
    EXPECT_EQ(read.Geometry().Raw().size(), 2u);
    Root::JSONObject written;
    read.SerializeToJson(written);
    // Comparing the text shows that decoding and encoding lose nothing, which a comparison of the
    // point count alone would miss.
    EXPECT_EQ(std::string(written["geometry"].GetValueAsString().GetBuffer()), "_ibE_seKSR");
}

// A piece driven against its road's order reads back so; one along it writes no flag at all.
TEST(CWPPartElementCommonJsonTest, TheDirectionOfTravelReadsBack)
{
    for (const bool inverse : {false, true})
    {
        SCOPED_TRACE(inverse);
        std::unique_ptr<CWPPartElementCommon> element = Sample();
        if (inverse)
            element->SetInverseGeometry();
        Root::JSONObject json;
        element->SerializeToJson(json);
        // The flag is present only for inverse pieces. A document without it therefore has to be
        // read as driven along the road.
        EXPECT_EQ(json.GetNode("inverseGeometry") != nullptr, inverse);
        Root::JSONObject text;
        ASSERT_TRUE(text.Load(json.ToCString().GetBuffer()));
        CWPPartElementCommon read;
        ASSERT_TRUE(read.DeserializeFromJson(text));
        EXPECT_EQ(read.GetInverseGeometry(), inverse);
    }
}

// An element made without a graph element has neither country nor valid start, and both must
// survive the round trip as unset. An empty country is accepted here, unlike the two-letter one
// among the bad documents below.
TEST(CWPPartElementCommonJsonTest, AnArtificialElementWithoutCountryReadsBack)
{
    CWPPartElementCommon artificial;
    artificial.SetGeometry({{1, 1}, {2, 2}});
    Root::JSONObject json;
    artificial.SerializeToJson(json);
    CWPPartElementCommon read;
    ASSERT_TRUE(read.DeserializeFromJson(json));
    EXPECT_TRUE(read.GetMapIso().IsEmpty());
    EXPECT_FALSE(read.GetFromXYPosition().IsValid());
}

// The documents in turn lack both graph element and geometry, lack the geometry, have a coordinate
// that is not a number, and have a country code of two letters. Three of them carry the id 7, so
// an element that was filled before the fault was noticed would no longer show 4711.
TEST(CWPPartElementCommonJsonTest, ABadDocumentLeavesTheElementAsItWas)
{
    const char* documents[] = {
        R"({"class":"CWPPartElementCommon"})",
        R"({"graphElement":{"m_XYZFromPosition":{"lX":"1","lY":"2","lZ":"3"},"iso":"deu","dwRoadId":"7"}})",
        R"({"graphElement":{"m_XYZFromPosition":{"lX":"1","lY":"x","lZ":"3"},"iso":"deu","dwRoadId":"7"},
            "geometry":""})",
        R"({"graphElement":{"m_XYZFromPosition":{"lX":"1","lY":"2","lZ":"3"},"iso":"de","dwRoadId":"7"},
            "geometry":""})",
    };
    for (const char* document : documents)
    {
        SCOPED_TRACE(document);
        Root::JSONObject json;
        ASSERT_TRUE(json.Load(document));
        // A new sample for each document, so that a change made by one cannot affect the check of
        // the next.
        const auto element = Sample();
        EXPECT_FALSE(element->DeserializeFromJson(json));
        EXPECT_EQ(element->GetID(), 4711u);
        EXPECT_EQ(element->GetMapIso(), Library::CIso("deu"));
        EXPECT_EQ(element->Geometry().Raw().size(), 3u);
    }
}

// Passing 0 does not clear a flag: closed stays set after SetClosed(0). A caller that wants an
// open piece must not set the flag in the first place.
TEST(CWPPartElementCommonJsonTest, FlagsAreOnlyEverSet)
{
    CWPPartElementCommon element;
    EXPECT_FALSE(element.GetFromXYPosition().IsValid());
    element.SetClosed(1);
    element.SetClosed(0);
    EXPECT_TRUE(element.IsClosed());
    element.SetRecomputePart(1);
    element.SetArtificial();
    EXPECT_TRUE(element.IsRecomputePart());
    EXPECT_TRUE(element.IsArtificial());
    // An element without a junction holds the kNoJunction marker, which has to be tested before
    // the index is used.
    EXPECT_EQ(element.GetJunctionIndex(), Routing::CWPPartElementInterface::kNoJunction);
    EXPECT_EQ(element.GetLength(), 0.0);
}

// Starts from a complete attribute and spoils one thing at a time, so each failure can be put down
// to a single field. A length of 0 counts as not set, and so does an empty country.
TEST(CRoadElementAttributeTest, ValidOnlyWithEverythingSet)
{
    const auto complete = []
    {
        Routing::CRoadElementAttribute road;
        road.m_fromPosition = {1, 1};
        road.m_toPosition = {2, 2};
        road.m_roadId = MapReader::CRoadIdImpl::Create(Library::CIso("deu"), 12, MapReader::Lod::FromNew(0));
        road.m_attributes.SetAttribute(0);
        road.m_dRoadLength = 14.5;
        road.m_iso = Library::CIso("deu");
        return road;
    };
    EXPECT_TRUE(complete().IsValid());
    EXPECT_FALSE(Routing::CRoadElementAttribute().IsValid());

    auto noLength = complete();
    noLength.m_dRoadLength = 0.0;
    auto noCountry = complete();
    noCountry.m_iso = Library::CIso();
    auto invalidated = complete();
    // Nothing else is changed on this copy, so Invalidate alone has to be enough to make a
    // complete attribute invalid.
    invalidated.Invalidate();
    for (const auto* road : {&noLength, &noCountry, &invalidated})
        EXPECT_FALSE(road->IsValid());
}
}  // namespace
