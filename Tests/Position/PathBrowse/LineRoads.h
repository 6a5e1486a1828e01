#pragma once

#include "MapReader/Source/MapReader/Road/Road.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace PositionTest
{
// A level-0 road of "deu" at the offset, through the points in stored order; nothing else of it is read.
inline std::shared_ptr<MapReader::IRoadSimple> LineRoad(int32_t offset, std::vector<Library::LONGPOSITION> points)
{
    MapReader::RoadReader::RoadRecord record;
    record.m_nOffset = offset;
    record.m_geometry = std::move(points);
    return std::make_shared<MapReader::CRoad>(nullptr, Library::CIso("deu"), MapReader::Lod(0), std::move(record), 0,
                                              MapReader::CityNameOffsets{});
}
}  // namespace PositionTest
