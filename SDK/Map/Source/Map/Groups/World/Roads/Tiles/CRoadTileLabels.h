#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadSignData.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"
#include "Map/Source/Map/Groups/World/Roads/LabelViews/CRoadSignView.h"
#include "Map/Source/Map/Groups/World/Roads/LabelViews/CStreetNameView.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Map
{
class CRoadLabelResources;

// The street names and road-number shields of one road tile object, merged from every load that reached the tile,
// and their label views per map view and road type, made when a view first asks for them. The records are only
// appended or merged in place, so the views, which name their record by list and index, stay valid. A record merged
// in after a view list was made gets its view in that list; lists not made yet make it when asked.
//
//   labels.MergeStreetNames(std::move(tile.streetNames));
//   auto lines = Map::CRoadTileLabels::BuildStreetLines(labels.GetStreetNames());   // once all loads are in, anywhere
//   labels.AdoptStreetLines(std::move(lines));                                      // back on the engine thread
//   for (Map::CStreetNameView& view : labels.GetStreetNameViews(viewId, resources, type)) view.Update(...);
//
// Engine thread only, but for BuildStreetLines.
class CRoadTileLabels
{
public:
    // The street lines of each record, in record order.
    using StreetLinesOfRecords = std::vector<CStreetNameData::StreetLines>;

    // Records of one name hash and road type become one; the texts are not compared.
    void MergeStreetNames(std::vector<CStreetNameData> streetNames);
    // Records of one key (hash and text) become one, of the less important road type of the two.
    void MergeRoadSigns(std::vector<CRoadSignData> roadSigns);
    // The lines of copies of the records, joined as each record's ComputePolylines joins them; any thread.
    static StreetLinesOfRecords BuildStreetLines(std::vector<CStreetNameData> records);
    // Gives each record the lines BuildStreetLines made from its copy, in record order.
    void AdoptStreetLines(StreetLinesOfRecords lines);

    std::vector<CStreetNameView>& GetStreetNameViews(uint32_t viewId, CRoadLabelResources& resources,
                                                     CRoadType::EType type);
    std::vector<CRoadSignView>& GetRoadSignViews(uint32_t viewId, CRoadLabelResources& resources,
                                                 CRoadType::EType type);

    const std::vector<CStreetNameData>& GetStreetNames() const { return m_streetNames; }
    const std::vector<CRoadSignData>& GetRoadSigns() const { return m_roadSigns; }
    // The records, estimated from the first of each kind, and every view.
    size_t GetSize() const;

private:
    template <class View> struct ViewsFlag
    {
        bool built = false;
        std::vector<View> views;
    };
    struct PerView
    {
        CRoadLabelResources* resources = nullptr;
        std::map<CRoadType::EType, ViewsFlag<CStreetNameView>> streetNames;
        std::map<CRoadType::EType, ViewsFlag<CRoadSignView>> roadSigns;
    };

    // The new record's view in every map view whose list of its type is made.
    void AddSignViews(size_t index);

    std::vector<CStreetNameData> m_streetNames;
    std::vector<CRoadSignData> m_roadSigns;
    std::map<uint32_t, PerView> m_views;
};
}  // namespace Map
