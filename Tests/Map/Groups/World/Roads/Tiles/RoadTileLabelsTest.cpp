#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLabels.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Map::CRoadSignData;
using Map::CRoadType;
using Map::CStreetNameData;

constexpr uint32_t kFirstView = 1;
constexpr uint32_t kSecondView = 2;

std::vector<CRoadSignData> Shield(const char* number, CRoadType::EType type, int32_t east)
{
    CRoadSignData sign(Root::CString(number), Root::CStringHashKey(number), type, nullptr, Library::CIso("mco"));
    sign.AddPositions(type, {{east, 4373800}, {east + 50, 4373800}});
    std::vector<CRoadSignData> signs;
    signs.push_back(std::move(sign));
    return signs;
}

std::vector<CStreetNameData> Street(const char* name, CRoadType::EType type, int32_t east)
{
    CStreetNameData street(std::make_shared<Root::CStringHashKey>(name), type);
    street.AddGeometry({{east, 4373800}, {east + 80, 4373810}});
    std::vector<CStreetNameData> streets;
    streets.push_back(std::move(street));
    return streets;
}

// Label views hold the resources and their record; nothing here draws, so the resources stay unloaded.
class RoadTileLabelsTest : public MorvaTest::MapSkinFixture
{
protected:
    size_t SignViews(uint32_t view, CRoadType::EType type)
    {
        return m_labels.GetRoadSignViews(view, m_resources, type).size();
    }

    Map::CRoadLabelResources m_resources{*m_skins};
    Map::CRoadTileLabels m_labels;
};

// A shield of one number met again on a less important road takes that road's type, and its one view goes with it:
// into the list of its new type when that list is made, or made with that list later; never two views of it.
TEST_F(RoadTileLabelsTest, AShieldTakingALessImportantRoadKeepsOneViewUnderItsNewType)
{
    m_labels.MergeRoadSigns(Shield("D 6007", CRoadType::RtMain, 742000));
    ASSERT_EQ(SignViews(kFirstView, CRoadType::RtMain), 1u);
    ASSERT_EQ(SignViews(kFirstView, CRoadType::RtSecondary), 0u);

    m_labels.MergeRoadSigns(Shield("D 6007", CRoadType::RtSecondary, 742500));
    ASSERT_EQ(m_labels.GetRoadSigns().size(), 1u);
    EXPECT_EQ(m_labels.GetRoadSigns()[0].GetType(), CRoadType::RtSecondary);
    EXPECT_EQ(m_labels.GetRoadSigns()[0].GetPositions().size(), 4u);
    EXPECT_EQ(SignViews(kFirstView, CRoadType::RtMain), 0u);
    ASSERT_EQ(SignViews(kFirstView, CRoadType::RtSecondary), 1u);
    EXPECT_EQ(&m_labels.GetRoadSignViews(kFirstView, m_resources, CRoadType::RtSecondary)[0].GetRecord(),
              &m_labels.GetRoadSigns()[0]);

    // The second view made no list before the move: its list of the new type is made from the records.
    EXPECT_EQ(SignViews(kSecondView, CRoadType::RtMain), 0u);
    EXPECT_EQ(SignViews(kSecondView, CRoadType::RtSecondary), 1u);
}

// Each map view has views of its own; a record merged in after both made their lists gets a view in each, and a
// record merged into one already there gets none.
TEST_F(RoadTileLabelsTest, EachMapViewGetsItsOwnViewOfEachRecord)
{
    m_labels.MergeRoadSigns(Shield("A 8", CRoadType::RtMotorway, 741000));
    m_labels.MergeStreetNames(Street("Boulevard Albert 1er", CRoadType::RtMajor, 742000));
    for (const uint32_t view : {kFirstView, kSecondView})
    {
        EXPECT_EQ(SignViews(view, CRoadType::RtMotorway), 1u);
        EXPECT_EQ(m_labels.GetStreetNameViews(view, m_resources, CRoadType::RtMajor).size(), 1u);
    }

    m_labels.MergeRoadSigns(Shield("A 500", CRoadType::RtMotorway, 743000));
    m_labels.MergeRoadSigns(Shield("A 8", CRoadType::RtMotorway, 744000));
    m_labels.MergeStreetNames(Street("Boulevard Albert 1er", CRoadType::RtMajor, 742080));
    m_labels.MergeStreetNames(Street("Avenue de la Costa", CRoadType::RtMajor, 745000));
    EXPECT_EQ(m_labels.GetRoadSigns().size(), 2u);
    EXPECT_EQ(m_labels.GetStreetNames().size(), 2u);
    EXPECT_EQ(m_labels.GetStreetNames()[0].GetGeometries().size(), 2u);
    for (const uint32_t view : {kFirstView, kSecondView})
    {
        SCOPED_TRACE(view);
        EXPECT_EQ(SignViews(view, CRoadType::RtMotorway), 2u);
        EXPECT_EQ(m_labels.GetStreetNameViews(view, m_resources, CRoadType::RtMajor).size(), 2u);
    }
}
// "Triq Ab" and "Triq BA" share their 32-bit hash: two streets, each merged only with its own text.
TEST_F(RoadTileLabelsTest, NamesOfOneHashStayTwoStreets)
{
    m_labels.MergeStreetNames(Street("Triq Ab", CRoadType::RtMajor, 742000));
    m_labels.MergeStreetNames(Street("Triq BA", CRoadType::RtMajor, 743000));
    m_labels.MergeStreetNames(Street("Triq Ab", CRoadType::RtMajor, 744000));
    ASSERT_EQ(m_labels.GetStreetNames().size(), 2u);
    EXPECT_EQ(m_labels.GetStreetNames()[0].GetGeometries().size(), 2u);
    EXPECT_EQ(m_labels.GetStreetNames()[1].GetName()->GetText(), Root::CString("Triq BA"));
}
}  // namespace
