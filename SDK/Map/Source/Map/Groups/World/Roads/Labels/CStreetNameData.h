#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetPolyline.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Map
{
// One street name on one road type within one render tile: the whole, unclipped geometry of every road that carries
// the name, in the order the roads were added. The name key is shared by every record one extraction makes for the
// name, and by the views that show it. Once all of a tile's roads are in, the pieces are joined into street lines.
//
//   Map::CStreetNameData street(name, Map::CRoadType::RtLocal);
//   street.AddGeometry(*road->GetGeometry());
//   street.ComputePolylines();
//   for (const auto& line : street.GetStreetLines()) Show(*street.GetName(), *line);
class CStreetNameData
{
public:
    using Geometry = std::vector<Library::LONGPOSITION>;
    using StreetLines = std::vector<std::shared_ptr<const StreetPolyline>>;

    CStreetNameData(std::shared_ptr<Root::CStringHashKey> name, CRoadType::EType type)
        : m_pName(std::move(name)), m_eType(type)
    {
    }

    void AddGeometry(const Geometry& geometry) { m_geometries.push_back(geometry); }
    // Appends the other record's geometries after these; the caller merges records of one name hash and road type
    // only, so name and type stay.
    void Merge(CStreetNameData&& other);

    const std::shared_ptr<Root::CStringHashKey>& GetName() const { return m_pName; }
    const std::vector<Geometry>& GetGeometries() const { return m_geometries; }
    CRoadType::EType GetType() const { return m_eType; }
    const StreetLines& GetStreetLines() const { return m_streetLines; }

    // Joins the geometries at the end points they share into street lines, in place of the lines made before (the
    // views that hold those keep them); the geometries stay.
    void ComputePolylines();
    // Lines another copy of this record computed, in place of those made before.
    void AdoptStreetLines(StreetLines lines) { m_streetLines = std::move(lines); }

    // The record, the name's characters and one list element per reserved geometry slot; the points are not
    // counted.
    size_t GetSize() const;

private:
    std::shared_ptr<Root::CStringHashKey> m_pName;
    std::vector<Geometry> m_geometries;
    CRoadType::EType m_eType;
    StreetLines m_streetLines;
};
}  // namespace Map
