/*
 * Gives an area rectangle its identity and, on request, its meshes. The constructor only records
 * where the block lies; GetGeometries looks up the area file, checks the size, reads the block
 * asynchronously and has it decoded on the reader pool. A missing file or a refused size comes
 * back as a failed future, so callers handle both like a failed read.
 */
#include "MapReader/Source/MapReader/Areas/AreaRect.h"

#include "MapReader/Source/MapReader/Areas/AreaFile.h"
#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/AreaObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <stdexcept>
#include <utility>

namespace MapReader
{
CAreaRect::CAreaRect(MapServicesPtr services, const Library::CIso& iso, const Lod& lod, const Library::LONGRECT& area,
                     int32_t offset, int32_t size, uint32_t mapVersion)
    : m_pServices(std::move(services)), m_id(CAreaRectIdImpl::Create(iso, lod.GetValue(), offset, mapVersion)),
      m_iso(iso), m_lod(lod), m_area(area), m_nOffset(offset), m_nSize(size)
{
}

Library::CFuture<AreaGeometries> CAreaRect::GetGeometries(EAreaType mask) const
{
    // Looked up on each call and not kept, so a map unloaded since construction is noticed here.
    std::shared_ptr<Library::CFile> file = AreaReader::Helper::GetAreaFileHandle(*m_pServices, m_iso, m_lod);
    if (!file)
        return Library::MakeExceptionalFuture<AreaGeometries>(
            AreaReader::Helper::NoAreaFile(*m_pServices, m_iso, m_lod));
    // A negative size (end before start) counts as a huge one; neither reaches the read buffer.
    if (static_cast<uint32_t>(m_nSize) > kMaxBlockSize)
        return Library::MakeExceptionalFuture<AreaGeometries>(
            std::make_exception_ptr(std::logic_error("Invalid data")));
    // The cast undoes the signed storage of the offset: 0x80000010, held as a negative int32_t, is
    // 0x80000010 again here.
    return ReadExactlyThen(
        std::move(file), static_cast<uint32_t>(m_nOffset), static_cast<uint32_t>(m_nSize),
        [mask](std::vector<uint8_t> block)
        {
            return std::make_unique<std::vector<std::shared_ptr<IAreaGeometry>>>(
                AreaReader::Helper::LoadRectGeometries(std::move(block), mask));
        },
        m_pServices->GetReaderPool());
}
}  // namespace MapReader
