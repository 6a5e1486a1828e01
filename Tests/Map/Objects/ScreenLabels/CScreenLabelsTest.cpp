#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabels.h"

#include <gtest/gtest.h>

namespace
{
using Map::CScreenLabel;
using Map::ELabelType;

// Rectangles hold their edges, hits keep the order of addition and ignore the kind.
TEST(CScreenLabelsTest, ALabelHoldsThePointsOfItsRectangleEdgesIncluded)
{
    Map::CScreenLabels labels;
    const Library::LONGPOSITION place(742000, 4373000);
    labels.AddLabel(CScreenLabel(ELabelType::LtPoi, Library::CRect(10, 20, 30, 40), place, MapReader::CObjectId()));
    labels.AddLabel(CScreenLabel(ELabelType::LtMapMarker, Library::CRect(25, 35, 60, 70), place, uint64_t{7}));
    CScreenLabel invalid(ELabelType::LtCityCenter, Library::CRect(0, 0, 100, 100), place, uint64_t{9});
    invalid.Invalidate();
    labels.AddLabel(invalid);
    labels.AddLabel(CScreenLabel(ELabelType::LtPoi, Library::CRect(50, 0, 40, 10), place, uint64_t{3}));  // inverted

    const struct
    {
        Library::CPoint point;
        std::vector<ELabelType> hits;
    } cases[] = {
        {{30, 40}, {ELabelType::LtPoi, ELabelType::LtMapMarker, ELabelType::LtNone}},  // both corners, the right
        {{31, 40}, {ELabelType::LtMapMarker, ELabelType::LtNone}},                     // one pixel beyond the first
        {{10, 20}, {ELabelType::LtPoi, ELabelType::LtNone}},
        {{9, 20}, {ELabelType::LtNone}},
        {{45, 5}, {ELabelType::LtNone}},  // inside the inverted one's span: never hit
        {{200, 200}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        std::vector<ELabelType> kinds;
        for (const CScreenLabel& label : labels.GetLabels(c.point))
            kinds.push_back(label.GetType());
        EXPECT_EQ(kinds, c.hits);
    }
    labels.Release();
    EXPECT_TRUE(labels.GetLabels(Library::CPoint(30, 40)).empty());
}

// A label made from its kind, position and map id has no rectangle until it is given one: only (0, 0) hits it; the
// invalidated label keeps its rectangle and map id but loses its kind, position and 64-bit id.
TEST(CScreenLabelsTest, ALabelWithoutItsRectangleAndAnInvalidatedLabel)
{
    Map::CScreenLabels labels;
    CScreenLabel poi(ELabelType::LtPoi, Library::LONGPOSITION(1, 2), MapReader::CObjectId());
    labels.AddLabel(poi);
    EXPECT_EQ(labels.GetLabels(Library::CPoint(0, 0)).size(), 1u);
    EXPECT_TRUE(labels.GetLabels(Library::CPoint(1, 0)).empty());

    CScreenLabel marker(ELabelType::LtMapMarker, Library::CRect(1, 2, 3, 4), Library::LONGPOSITION(5, 6), uint64_t{8});
    EXPECT_TRUE(marker.IsValid());
    marker.Invalidate();
    EXPECT_FALSE(marker.IsValid());
    EXPECT_EQ(marker.GetRect(), Library::CRect(1, 2, 3, 4));
    EXPECT_FALSE(marker.GetPosition().IsValid());
    EXPECT_EQ(marker.GetViewSelection(), 0u);
}
}  // namespace
