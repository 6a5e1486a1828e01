/*
 * Checks what a single CPoi makes of the values it was built from: its ids, its group, the offsets
 * it hands to a visitor, and its futures for name and detail. MakePoi builds the POI directly from
 * numbers, so no record is read to get one. The fixture tests then pass their own map manager and
 * tell apart three outcomes: nothing to read, a map that is not loaded, and a loaded map without
 * the POI file.
 */
#include "MapReader/Source/MapReader/Poi/Poi.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/PoiList.h"
#include "MapReader/Source/MapReader/Poi/PoiNameVisitor.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace
{
using MapReader::CPoi;
using MapReader::CPoiDetail;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CPoiIdVisitor;
using MapReader::CPoiNameVisitor;
using MapReader::EPoiGroup;
using MapReader::EPoiType;
using MapReader::IMapManager;
using MapReader::IName;
using MapReader::MapManagerImpl;

using MorvaTest::kFrance;

// A point of France's map, read through the given maps.
std::shared_ptr<const CPoi> MakePoi(EPoiType category, int nameOffset, int detailOffset, bool deprecated,
                                    std::shared_ptr<MapManagerImpl> maps = MapManagerImpl::Create())
{
    // Here 3 is the provider, 5052 the record's offset and 40 the table offset; the tests look for
    // these numbers again. The default manager is created anew for each call that passes none,
    // which is enough where just the fields are looked at.
    return MapReader::MakeSharedPoi(MapReader::TPoiSource{std::move(maps), kFrance, 40, 3, deprecated},
                                    Library::LONGPOSITION{500, 700}, Library::LONGPOSITION{490, 720}, category, 5052,
                                    nameOffset, -1, detailOffset);
}

TEST(PoiTest, IdsCarryTheProviderTheMapAndTheRecord)
{
    const auto poi = MakePoi(EPoiType::Museum, 12, 0, false);
    EXPECT_EQ(poi->GetId(), CPoiIdImpl::Create(3, kFrance, 5052, 40, false));
    EXPECT_EQ(poi->IconId(), CPoiIconIdImpl::Create(3, EPoiType::Museum));
    EXPECT_EQ(poi->GetPosition(), Library::LONGPOSITION(500, 700));
    EXPECT_EQ(poi->GetEntryPoint(), Library::LONGPOSITION(490, 720));
    EXPECT_EQ(poi->GetMapIso(), kFrance);

    CPoiIdVisitor fields;
    // The deprecated flag is read back out of the id through a visitor, and Accept has to report
    // success before Get is used.
    ASSERT_TRUE(MakePoi(EPoiType::Museum, 12, 0, true)->GetId().Accept(fields));
    EXPECT_TRUE(fields.Get()->IsDeprecated());
}

TEST(PoiTest, GroupComesFromTheCategoryTable)
{
    // Category 27, given as a bare number, must yield the group Unknown, the same as the category
    // Unknown does.
    const struct
    {
        EPoiType category;
        EPoiGroup group;
    } cases[] = {
        {EPoiType::Unknown, EPoiGroup::Unknown},
        {EPoiType::Wikipedia, EPoiGroup::Guides},
        {static_cast<EPoiType>(27), EPoiGroup::Unknown},
        {EPoiType::Petrol_Station, EPoiGroup::Petrol_Station},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(MakePoi(c.category, -1, 0, false)->GetGroup(), c.group);
    }
}

TEST(PoiTest, NameVisitorTakesTheOffsetsOfAMapPoi)
{
    // A fresh visitor holds -1 for both offsets, so the 12 and 40 below can have come from the
    // visit alone.
    CPoiNameVisitor visitor;
    EXPECT_EQ(visitor.GetNameOffset(), -1);
    EXPECT_EQ(visitor.GetMultilangTableOffset(), -1);
    MakePoi(EPoiType::Museum, 12, 0, false)->Accept(visitor);
    EXPECT_EQ(visitor.GetNameOffset(), 12);
    EXPECT_EQ(visitor.GetMultilangTableOffset(), 40);
}

class PoiWithoutMapTest : public MorvaTest::MapManagerFixture
{
};

TEST_F(PoiWithoutMapTest, NoDetailAndNoNameNeedNoMap)
{
    // Both 0 and -1 mean that the POI has no detail.
    for (const int detailOffset : {0, -1})
    {
        SCOPED_TRACE(detailOffset);
        Library::CFuture<CPoiDetail> detail =
            MakePoi(EPoiType::Museum, -1, detailOffset, false, m_manager)->GetDetail();
        // The future has to be ready at once, without waiting. France is not loaded in this
        // manager, so an attempt to read would end in no_map instead of an empty detail.
        ASSERT_TRUE(detail.IsReady());
        EXPECT_TRUE(detail.GetValue().IsEmpty());
    }
    Library::CFuture<IName::Ptr> name = MakePoi(EPoiType::Museum, -1, 0, false, m_manager)->GetName();
    ASSERT_TRUE(name.IsReady());
    // A POI without a name gives a name object with empty text, not a null pointer.
    EXPECT_TRUE(name.GetValue()->ToString().IsEmpty());
}

TEST_F(PoiWithoutMapTest, ReadsOfAMapThatIsNotLoadedFailWithNoMap)
{
    // Offset 12 says there is a name to read, so this time the map is needed. The call itself
    // returns a future, and the error comes out at GetValue.
    Library::CFuture<IName::Ptr> deprecatedName = MakePoi(EPoiType::Museum, 12, 0, true, m_manager)->GetName();
    ASSERT_TRUE(ResolvesInTime(deprecatedName));
    EXPECT_THROW(deprecatedName.GetValue(), IMapManager::no_map);

    Library::CFuture<CPoiDetail> detail = MakePoi(EPoiType::Museum, 12, 300, false, m_manager)->GetDetail();
    ASSERT_TRUE(ResolvesInTime(detail));
    EXPECT_THROW(detail.GetValue(), IMapManager::no_map);
}

TEST_F(PoiWithoutMapTest, ADetailOfAMapWithoutPoiFileFailsWithNoFileHandle)
{
    // The folder has no POI file. The same detail offset 300 as above now gets past the map lookup
    // and fails one step later, at the file.
    Write(MorvaTest::CountryMapFolder("fra"));
    ASSERT_TRUE(m_manager->LoadMaps({kFrance}));
    Library::CFuture<CPoiDetail> detail = MakePoi(EPoiType::Museum, 12, 300, false, m_manager)->GetDetail();
    ASSERT_TRUE(ResolvesInTime(detail));
    EXPECT_THROW(detail.GetValue(), IMapManager::no_file_handle);
}
}  // namespace
