#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"
#include "Support/MapFixtures/ObjectIdSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CAreaRectIdImpl;
using MapReader::CAreaTileIdImpl;
using MapReader::CCityCenterTileIdImpl;
using MapReader::CExitIdImpl;
using MapReader::CLogisticIdImpl;
using MapReader::CNameIdImpl;
using MapReader::CObjectId;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CPoiTileIdImpl;
using MapReader::CRoadIdImpl;
using MapReader::CSparsePoiIconIdImpl;
using MapReader::CSparsePoiIdImpl;
using MapReader::CSparsePoiTileIdImpl;
using MapReader::EIdType;
using MapReader::Lod;
using MapReader::ObjectIdFamily;
using MorvaTest::ExpectOrdered;
using MorvaTest::ExpectSame;

template <class Value> std::string Printed(const Value& value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Every id of the samples, each kind's empty id, and a second value of some kinds and providers.
std::vector<CObjectId> MixedIds()
{
    std::vector<CObjectId> ids;
    for (const auto& sample : MorvaTest::OneIdOfEveryKind())
    {
        ids.push_back(sample.id);
        if (sample.id.GetType() != EIdType::Name && sample.id.GetType() != EIdType::Logistic)
            ids.push_back(CreateEmptyId(sample.id.GetType()));
    }
    const Library::CIso aut("aut");
    ids.push_back(CRoadIdImpl::Create(aut, 5, Lod(1)));
    ids.push_back(CRoadIdImpl::Create(aut, 5, Lod(2)));
    ids.push_back(CPoiIdImpl::Create(-1, aut, 1000, 0, false));
    ids.push_back(CSparsePoiIdImpl::Create(1, 9));
    ids.push_back(CNameIdImpl::CreateEmpty());
    ids.push_back(CLogisticIdImpl::CreateEmpty());
    return ids;
}

TEST(ObjectIdTest, InvalidIdEqualsOnlyAnInvalidIdAndRefusesEverythingElse)
{
    const CObjectId invalid;
    const CObjectId road = CRoadIdImpl::Create(Library::CIso("aut"), 5, Lod(1));
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_TRUE(invalid == CObjectId());
    EXPECT_FALSE(invalid == road);
    EXPECT_FALSE(road == invalid);
    // A valid left id against an invalid right one: unequal, and after it.
    EXPECT_TRUE(road != invalid);
    EXPECT_FALSE(road < invalid);
    EXPECT_TRUE(road > invalid);

    const std::function<void()> refused[] = {
        [&] { (void)(invalid != road); }, [&] { (void)(invalid < road); }, [&] { (void)(invalid > road); },
        [&] { invalid.IsEmpty(); },       [&] { invalid.Hash(); },         [&] { invalid.GetType(); },
        [&] { invalid.Serialize(); },     [&] { invalid.Dump(); },         [&] { Printed(invalid); },
    };
    for (const auto& operation : refused)
    {
        try
        {
            operation();
            ADD_FAILURE() << "no error";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "using invalid id");
        }
    }
}

TEST(ObjectIdTest, CopiesHoldTheirOwnValue)
{
    CObjectId id = CRoadIdImpl::Create(Library::CIso("aut"), 5, Lod(1));
    const CObjectId copy = id;
    id = CPoiIdImpl::Create(1, Library::CIso("fra"), 1000, -1, false);
    EXPECT_EQ(copy.GetType(), EIdType::Road);
    EXPECT_EQ(id.GetType(), EIdType::Poi);
    const CObjectId& self = id;
    id = self;
    EXPECT_EQ(Printed(id), "[PoiId: [iso=fra],offset=1000,langOffset=-1,provider=1]");
    id = CObjectId();
    EXPECT_FALSE(id.IsValid());
    EXPECT_EQ(Printed(copy), "[RoadId: [iso=aut][lod=1],offset=5]");
}

TEST(ObjectIdTest, EmptyIdsNameNothing)
{
    for (int type = 0; type <= 30; ++type)
    {
        SCOPED_TRACE(type);
        const bool hasEmpty = type >= 1 && type <= 28 && type != 19 && type != 21 && type != 23 && type != 26;
        if (!hasEmpty)
        {
            EXPECT_THROW(CreateEmptyId(static_cast<EIdType>(type)), std::invalid_argument);
            continue;
        }
        const CObjectId empty = CreateEmptyId(static_cast<EIdType>(type));
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(empty.Hash(), 0u);
        EXPECT_EQ(empty.GetType(), EIdType::Empty);
        EXPECT_STREQ(empty.Dump().GetBuffer(), "empty");
        EXPECT_EQ(Printed(empty), "[empty]");
        EXPECT_TRUE(empty.Serialize().GetBytes().empty());
        EXPECT_FALSE(CObjectId::Deserialize(empty.Serialize()).IsValid());
    }
    try
    {
        CreateEmptyId(EIdType::Name);
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "CreateEmptyId: unknown object type");
    }
}

TEST(ObjectIdTest, EmptyIdOrdersBeforeTheIdsOfItsFamilyAndIsOneValueWithinIt)
{
    const CObjectId emptyRoad = CRoadIdImpl::CreateEmpty();
    const CObjectId road = CRoadIdImpl::Create(Library::CIso("aut"), 5, Lod(1));
    ExpectOrdered(emptyRoad, road);
    ExpectSame(emptyRoad, CreateEmptyId(EIdType::Road));
    EXPECT_FALSE(emptyRoad > emptyRoad);
    // The POI kinds share their families with their sparse sisters.
    ExpectSame(CPoiIdImpl::CreateEmpty(), CSparsePoiIdImpl::CreateEmpty());
    ExpectSame(CPoiTileIdImpl::CreateEmpty(), CSparsePoiTileIdImpl::CreateEmpty());
    ExpectSame(CPoiIconIdImpl::CreateEmpty(), CSparsePoiIconIdImpl::CreateEmpty());
    ExpectSame(CCityCenterTileIdImpl::CreateEmpty(), CCityCenterTileIdImpl::CreateEmpty());
}

// Ids of different kinds used to throw when compared; now they order by family (ObjectIdFamily) and, within a
// family, empty id first, then provider id, then kind.
TEST(ObjectIdTest, IdsOfDifferentKindsOrderByFamilyWithoutThrowing)
{
    const Library::CIso aut("aut");
    const CObjectId road = CRoadIdImpl::Create(aut, 5, Lod(1));
    const CObjectId exit = CExitIdImpl::Create(aut, 5);
    const CObjectId poi = CPoiIdImpl::Create(1, aut, 5, 0, false);
    ExpectOrdered(exit, road);                                              // families 6, 8
    ExpectOrdered(CExitIdImpl::CreateEmpty(), CRoadIdImpl::CreateEmpty());  // the same, empty
    ExpectOrdered(exit, CRoadIdImpl::CreateEmpty());                        // a real id and an empty one
    ExpectOrdered(poi, road);                                               // 3, 8
    ExpectOrdered(CAreaRectIdImpl::Create(aut, 1, 5, 0), CAreaTileIdImpl::Create(aut, 1, 5, 0));  // 22, 23
    ExpectOrdered(CPoiIdImpl::CreateEmpty(), CPoiTileIdImpl::Create(1, aut, 5, 0));               // 3, 4
    ExpectOrdered(poi, CPoiTileIdImpl::CreateEmpty());                                            // 3, 4
    // One provider, two kinds of one family: by kind (14, 15).
    ExpectOrdered(poi, CSparsePoiIdImpl::Create(1, 0));
    // Another provider first.
    ExpectOrdered(CSparsePoiIdImpl::Create(-1, 99), poi);
}

TEST(ObjectIdTest, IdsOfAllKindsFormOneStrictOrderThatEqualityAndHashAgreeWith)
{
    const std::vector<CObjectId> ids = MixedIds();
    for (const CObjectId& a : ids)
    {
        for (const CObjectId& b : ids)
        {
            SCOPED_TRACE(Printed(a) + " " + Printed(b));
            const bool equal = a == b;
            EXPECT_EQ(int(a < b) + int(b < a) + int(equal), 1);
            EXPECT_EQ(a > b, b < a);
            EXPECT_EQ(a != b, !equal);
            if (equal)
            {
                EXPECT_EQ(a.Hash(), b.Hash());
            }
            for (const CObjectId& c : ids)
            {
                if (a < b && b < c)
                {
                    EXPECT_TRUE(a < c) << Printed(c);
                }
            }
        }
    }
    // Duplicates fall together: the samples' empty POI-family ids of both sisters are one value each.
    const std::set<CObjectId> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size() - 3);
}

TEST(ObjectIdTest, KindsAndFamiliesPrintTheirNames)
{
    EXPECT_EQ(Printed(EIdType::Road), "[id_type=Road]");
    EXPECT_EQ(Printed(EIdType::SparsePoiIcon), "[id_type=SparsePoiIcon]");
    EXPECT_EQ(Printed(static_cast<EIdType>(29)), "[id_type=unknown:29]");
    EXPECT_EQ(Printed(ObjectIdFamily::City2DTile), "[family=City2DTile]");
    EXPECT_EQ(Printed(static_cast<ObjectIdFamily>(30)), "[family=unknown:30]");
    EXPECT_EQ(CAreaRectIdImpl::Create(Library::CIso("aut"), 0, 0, 0).GetType(), EIdType::AreaRect);
    EXPECT_EQ(CAreaTileIdImpl::Create(Library::CIso("aut"), 0, 0, 0).GetType(), EIdType::AreaTile);
}
}  // namespace
