/*
 * Turns what the roads layer has laid out into plain values a test can compare: names with their
 * pieces, shield numbers and pairs of colliding names. Both readers of the layer go through the
 * same tile objects, found for the view's current level, and then through the road types of the
 * group's settings. The overlap check works on the copied pieces alone and needs neither the view
 * nor the group.
 */
#include "Support/RoadLabels/PlacedStreetNames.h"

#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MorvaTest
{
float PlacedStreetName::Width() const
{
    // Gaps between pieces are not counted, so this can be less than the stretch of street the name
    // covers.
    float width = 0.0f;
    for (const Piece& piece : pieces)
        width += piece.width;
    return width;
}

bool PlacedStreetName::OnScreen(float width, float height) const
{
    // One piece inside is enough, with the edges counted as inside. A piece that only reaches in
    // from a centre outside does not count, and a name without pieces is off screen.
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const Piece& piece) {
                           return piece.centre.x >= 0.0f && piece.centre.y >= 0.0f && piece.centre.x <= width &&
                                  piece.centre.y <= height;
                       });
}

namespace
{
// Every drawn cell's tile object of the view's current level.
std::vector<Map::CRoadsObject*> TileObjects(const C3DMapView& view, Map::CRoadsGroup& roads)
{
    std::vector<Map::CRoadsObject*> objects;
    const MapReader::Lod lod = MapReader::Lod::FromNew(view.GetLod());
    // The cast gives null both for a cell without a tile object and for an object of another type,
    // so such cells are left out.
    for (const Library::LONGRECT& cell : roads.GetLodGrid(lod))
        if (auto* object = dynamic_cast<Map::CRoadsObject*>(view.GetRoadTiles().FindAndTouch(Map::CTile(cell, lod))))
            objects.push_back(object);
    return objects;
}
}  // namespace

std::vector<PlacedStreetName> PlacedStreetNames(const C3DMapView& view, Map::CRoadsGroup& roads)
{
    std::vector<PlacedStreetName> placed;
    for (Map::CRoadsObject* object : TileObjects(view, roads))
        for (const auto& [type, record] : *roads.GetRoadsSettings())
            for (const Map::CStreetNameView& street : object->GetStreetNameViews(roads, type))
                for (const Map::PolylineNameView& line : street.GetLineViews())
                    for (const Map::PolylineNameView::NameData& instance : line.GetInstances())
                    {
                        // Skipped before an entry is made, so each name returned has at least one
                        // piece.
                        if (instance.labels.empty())
                            continue;
                        PlacedStreetName& name = placed.emplace_back();
                        name.name = street.GetStreetNameHash().GetText().GetBuffer();
                        // Half the size is added to the label's position to get the centre: a 30 x
                        // 12 label at (100, 40) is centred at (115, 46). The remainder brings the
                        // angle to the nearest turn, so 350 becomes -10.
                        for (const Map::Label& label : instance.labels)
                            name.pieces.push_back(
                                {label.position + Library::Point2(label.size.cx * 0.5f, label.size.cy * 0.5f),
                                 static_cast<float>(label.size.cx), static_cast<float>(label.size.cy),
                                 std::remainder(label.angle.Get(), 360.0f)});
                    }
    return placed;
}

std::vector<std::string> ShownShieldNumbers(const C3DMapView& view, Map::CRoadsGroup& roads)
{
    std::vector<std::string> shown;
    for (Map::CRoadsObject* object : TileObjects(view, roads))
        for (const auto& [type, record] : *roads.GetRoadsSettings())
            for (const Map::CRoadSignView& shield : object->GetRoadSignViews(roads, type))
            {
                const Map::CRoadSignData& sign = shield.GetRecord();
                // A failed expectation does not stop the walk; the number is still listed below.
                EXPECT_LT(shield.GetPositionIndex(), sign.GetPositions().size())
                    << "a shield at no position of its sign";
                shown.push_back(sign.GetText().GetText().GetBuffer());
            }
    return shown;
}

std::vector<std::pair<std::string, std::string>> OverlappingStreetNames(const std::vector<PlacedStreetName>& placed)
{
    std::vector<std::pair<std::string, std::string>> overlapping;
    // Starting at i + 1 compares two entries once and none with itself. A pair is added for each
    // two pieces that are too close, so it can appear several times. With heights 12 and 16 the
    // centres must be less than 6 pixels apart.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            for (const PlacedStreetName::Piece& a : placed[i].pieces)
                for (const PlacedStreetName::Piece& b : placed[j].pieces)
                    if ((a.centre - b.centre).Length() < 0.5f * std::min(a.height, b.height))
                        overlapping.emplace_back(placed[i].name, placed[j].name);
    return overlapping;
}
}  // namespace MorvaTest
