#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/Border.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// The country and region borders of one rectangle of the world map ("wcl").
class IBorderTile
{
public:
    using Ptr = std::shared_ptr<IBorderTile>;
    using Enumerator = std::unique_ptr<Root::IEnumerator<IBorder::Ptr>>;

    virtual ~IBorderTile() = default;

    virtual const CObjectId& GetId() const = 0;
    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Lod& GetLod() const = 0;
    virtual Library::CFuture<Enumerator> GetData() = 0;
};

// A border block in the world map's area file of the Lod, read anew on every GetData.
//
//   MapReader::BorderTile tile(rect, MapReader::Lod::FromNew(0), blockOffset, blockSize);
//   tile.GetData().Then([](auto borders) { ... borders.GetValue()->GetNext()->GetVertices() ... },
//   Library::InlineExecutor());
class BorderTile final : public IBorderTile
{
public:
    // The id takes the version of the world map (0 when it is not loaded).
    BorderTile(MapServicesPtr services, const Library::LONGRECT& area, const Lod& lod, int32_t offset, int32_t size);

    const CObjectId& GetId() const override { return m_id; }
    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Lod& GetLod() const override { return m_lod; }
    // The borders, read and parsed on the map reader's pool. Fails with MapReader::no_map when the world map is
    // not loaded, with the failure of its area header of the Lod (Library::CFile::read_error without the area
    // file), with Library::CFile::read_error when the block cannot be read, and with the errors of
    // BorderBlock::Parse.
    Library::CFuture<Enumerator> GetData() override;

private:
    MapServicesPtr m_pServices;
    CObjectId m_id;
    Library::LONGRECT m_area;
    Lod m_lod;
    int32_t m_nOffset;
    int32_t m_nSize;
};
}  // namespace MapReader
