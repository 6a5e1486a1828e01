#pragma once

// The public identity of a map object (a road, a POI, ...): the engine id's byte form, which an application stores
// and hands back as it got it.
//
//   const Morva::ObjectId road = matched.roadId;
//   if (road == other.roadId) ...

#include <cstdint>
#include <utility>
#include <vector>

namespace Morva
{
struct ObjectId
{
    ObjectId() = default;
    explicit ObjectId(std::vector<std::uint8_t> bytesOfEngineId) : bytes(std::move(bytesOfEngineId)) {}

    friend bool operator==(const ObjectId&, const ObjectId&) = default;

    std::vector<std::uint8_t> bytes;
};
}  // namespace Morva
