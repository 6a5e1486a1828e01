#pragma once

#include "MapReader/Source/MapReader/City2D/I2DCity.h"

#include <cstdint>

// A 2D-city tile's block, at its offset in the map's ".2dc" file: u32 L, then L bytes of building records
// (BuildingReader.h), the last ending at byte L.
namespace MapReader
{
class C2DCityTile : public I2DCityTile
{
public:
    // mapVersion: the second word of the map's header, part of the id.
    C2DCityTile(const Library::LONGRECT& area, const Library::CIso& iso, int32_t offset, uint32_t mapVersion);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCity>>> GetData() override;
    const CObjectId& GetId() const override { return m_id; }

private:
    CObjectId m_id;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    int32_t m_nOffset;
};
}  // namespace MapReader
