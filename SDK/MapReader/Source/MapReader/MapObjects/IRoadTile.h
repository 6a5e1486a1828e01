#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
using RoadList = std::vector<IRoadExtended::Ptr>;
using RoadEnumerator = std::unique_ptr<Root::IEnumerator<IRoadExtended::Ptr>>;

// The names of one batch of roads: per requested name type its distinct texts and, per road, the index of its text.
//
//   const NamesResult::NamesData& streets = result.m_names[0];
//   Show(streets.m_names[streets.m_roadNameIndexes[k]]);  // the name of the k-th road
struct NamesResult
{
    struct NamesData
    {
        IName::ENameType m_type = IName::CityName;
        // An empty text first when a road has no name of the type, then the texts by ascending name offset.
        std::vector<Root::CString> m_names;
        std::vector<int32_t> m_roadNameIndexes;
    };

    std::vector<NamesData> m_names;  // in the order of the requested types
};

// The roads of one element type inside one rectangle of a map at one level of detail. Reads its roads only when
// asked, and shares them with every other tile of the same id through the road-list cache of its services.
class IRoadTile
{
public:
    using Ptr = std::shared_ptr<IRoadTile>;

    virtual ~IRoadTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual TElementType::EType GetType() const = 0;
    virtual const Lod& GetLod() const = 0;
    virtual const CObjectId& GetId() const = 0;
    // Minutes from UTC.
    virtual double GetTimeZone() const = 0;
    virtual bool UseDST() const = 0;
    // The tile's roads in file order; an empty pointer, at once and without reading, when roadTypes does not select
    // the tile's element type.
    virtual Library::CFuture<RoadEnumerator> GetData(ERoadType roadTypes) = 0;
    // The names of roads of this tile's map, one batch read per name type; each distinct name is read once. The
    // enumerator is walked once per type (Reset first) and left at its end; an empty one counts as no roads. Throws
    // MapReader::no_map while the map is not loaded, std::runtime_error "Get Names: ISO mismatch!" for a road of
    // another map and "Get Names: Filetype mismatch!" for names of one type in two files. A failed read fails the
    // result; no part of it is delivered. A type above 7 is a name no road has.
    virtual Library::CFuture<NamesResult> GetNames(RoadEnumerator& roads,
                                                   const std::vector<IName::ENameType>& nameTypes) = 0;
};
}  // namespace MapReader
