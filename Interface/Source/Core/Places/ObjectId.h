#pragma once

#include <cstdint>
#include <vector>

namespace Morva
{
// The public identity of a map object (a POI, a city centre, a road, ...): the byte form of the engine's id, kept
// opaque. The bytes name no object when empty; an application stores them and hands them back unchanged.
//
//   const Morva::ObjectId id = Morva::ObjectId{engineId.Serialize().GetBytes()};
//   const MapReader::CObjectId again = MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes));
struct ObjectId
{
    std::vector<uint8_t> bytes;

    bool operator==(const ObjectId&) const = default;
};
}  // namespace Morva
