/*
 * Reads a tile's rectangle table with two chained reads: the count byte first, then as many
 * 24-byte records as it says. MakeRects turns the records into CAreaRect objects in one shared
 * vector and returns an enumerator over them. No geometry is read on the way; each rectangle
 * fetches its own block later.
 */
#include "MapReader/Source/MapReader/Areas/AreaTile.h"

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Areas/AreaFile.h"
#include "MapReader/Source/MapReader/Areas/AreaRect.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/AreaObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/MapVersion.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CAliasingEnumerator.h"

namespace MapReader
{
namespace
{
// Two u32 and four i32 of four bytes each; must match the reads in MakeRects.
constexpr uint32_t kRecordSize = 24;

using Rects = Root::Enumerator<std::shared_ptr<IAreaRect>>;

Rects MakeRects(const MapServicesPtr& services, const Library::CIso& iso, const Lod& lod,
                const std::vector<uint8_t>& records)
{
    // This runs after both reads, so the map can have been unloaded since the request; the version
    // is needed for the id of each rectangle.
    const std::optional<uint32_t> version = GetMapVersion(*services, iso);
    if (!version)
        throw no_map(iso);
    auto rects = std::make_shared<std::vector<CAreaRect>>();
    rects->reserve(records.size() / kRecordSize);
    Library::IStream<unsigned char> stream(records.data(), records.size());
    // The caller reads a whole number of records, so nothing is left over. A count of 0 skips the
    // loop and gives an enumerator without rectangles.
    while (stream.GetRemaining() >= kRecordSize)
    {
        const uint32_t start = stream.Read<uint32_t>();
        const uint32_t end = stream.Read<uint32_t>();
        Library::LONGRECT area;
        area.lLeft = stream.Read<int32_t>();
        area.lTop = stream.Read<int32_t>();
        area.lRight = stream.Read<int32_t>();
        area.lBottom = stream.Read<int32_t>();
        // end before start gives a negative size, which the rectangle refuses when asked for its block.
        rects->emplace_back(services, iso, lod, AreaReader::Helper::ClampToWorld(area), static_cast<int32_t>(start),
                            static_cast<int32_t>(end - start), *version);
    }
    return std::make_unique<Root::CAliasingEnumerator<std::vector<CAreaRect>, IAreaRect>>(std::move(rects));
}
}  // namespace

CAreaTile::CAreaTile(MapServicesPtr services, const Library::CIso& iso, const Library::LONGRECT& area, const Lod& lod,
                     int32_t offset, uint32_t mapVersion)
    : m_pServices(std::move(services)), m_id(CAreaTileIdImpl::Create(iso, lod.GetValue(), offset, mapVersion)),
      m_area(area), m_iso(iso), m_lod(lod), m_nOffset(offset)
{
}

Library::CFuture<Rects> CAreaTile::GetAreaRects()
{
    std::shared_ptr<Library::CFile> file = AreaReader::Helper::GetAreaFileHandle(*m_pServices, m_iso, m_lod);
    if (!file)
        return Library::MakeExceptionalFuture<Rects>(AreaReader::Helper::NoAreaFile(*m_pServices, m_iso, m_lod));
    const auto offset = static_cast<uint32_t>(m_nOffset);
    // The continuation captures copies of what it needs instead of this, so it does not touch the
    // tile, and holding the file pointer keeps the same handle for both reads.
    return ReadExactlyThen(
        file, offset, 1,
        [file, offset, services = m_pServices, iso = m_iso, lod = m_lod](std::vector<uint8_t> count)
        {
            // The table follows the count byte directly. A count of 3 at offset 1000 reads 72
            // bytes from 1001; the largest count, 255, reads 6120 bytes.
            return ReadExactlyThen(
                file, offset + 1, kRecordSize * count.at(0),
                [services, iso, lod](std::vector<uint8_t> records) { return MakeRects(services, iso, lod, records); },
                services->GetReaderPool());
        },
        m_pServices->GetReaderPool());
}
}  // namespace MapReader
