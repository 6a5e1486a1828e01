#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
// A bridge or tunnel section of a road: its polyline and whether a railway crosses it.
class IBrunnel
{
public:
    using Ptr = std::shared_ptr<IBrunnel>;

    virtual ~IBrunnel() = default;

    virtual const std::vector<Library::LONGPOSITION>& GetPoints() const = 0;
    virtual bool IsRailwayCrossing() const = 0;
    virtual const CObjectId& GetId() const = 0;
};

class CBrunnel final : public IBrunnel
{
public:
    // flags: bit 14 railway crossing, bit 15 kept without meaning; offset and iso make the id.
    CBrunnel(std::vector<Library::LONGPOSITION> points, uint16_t flags, int32_t offset, const Library::CIso& iso)
        : m_points(std::move(points)), m_wFlags(flags), m_id(CBrunnelIdImpl::Create(iso, offset))
    {
    }

    const std::vector<Library::LONGPOSITION>& GetPoints() const override { return m_points; }
    bool IsRailwayCrossing() const override { return (m_wFlags >> 14) & 1; }
    const CObjectId& GetId() const override { return m_id; }

private:
    std::vector<Library::LONGPOSITION> m_points;
    uint16_t m_wFlags;
    CObjectId m_id;
};
}  // namespace MapReader
