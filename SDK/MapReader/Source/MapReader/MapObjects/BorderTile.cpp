/*
 * Loads the borders of one world map tile in two asynchronous steps: the area header of the tile's
 * level supplies the file, then the block is read from it and handed to BorderBlock::Parse. The
 * map is looked up at each GetData, while the id keeps the version seen at construction. A missing
 * map is reported through the returned future, not thrown at the caller.
 */
#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "MapReader/Source/MapReader/MapObjects/BorderBlock.h"
#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

namespace MapReader
{
namespace
{
const Library::CIso kWorld("wcl");
}  // namespace

// The id is built from m_pServices because the parameter has already been moved from; this relies
// on m_pServices being declared before m_id.
BorderTile::BorderTile(MapServicesPtr services, const Library::LONGRECT& area, const Lod& lod, int32_t offset,
                       int32_t size)
    : m_pServices(std::move(services)),
      m_id(BorderTileIdImpl::Create(lod, offset, size, LoadedMapVersion(*m_pServices, kWorld))), m_area(area),
      m_lod(lod), m_nOffset(offset), m_nSize(size)
{
}

Library::CFuture<IBorderTile::Enumerator> BorderTile::GetData()
{
    const std::shared_ptr<const CMMFMap> world = m_pServices->FindMap(kWorld);
    if (!world || !world->GetMapFileInfo())
        return Library::MakeExceptionalFuture<Enumerator>(std::make_exception_ptr(no_map(kWorld)));
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    // Copied into locals so that the continuation does not capture this and can run after the tile
    // is gone.
    const int32_t offset = m_nOffset;
    const int32_t size = m_nSize;
    return world->GetMapFileInfo()->GetAreaHeader(m_lod).Then(
        nullptr,
        [offset, size, &pool](Library::CFuture<CMapFileInfo::AreaHeaderPtr> header)
        {
            const CMapFileInfo::AreaHeaderPtr area = header.GetValue();
            // Checked before the casts below, which would turn an offset of -1 into 4294967295.
            if (offset < 0 || size < 0)
                throw Library::CFile::read_error();
            return ReadAndParseBlock(area->file, static_cast<uint32_t>(offset), static_cast<uint32_t>(size), pool,
                                     [offset](const std::vector<uint8_t>& block) -> Enumerator
                                     {
                                         return std::make_unique<Root::CContainerEnumerator<std::vector<IBorder::Ptr>>>(
                                             BorderBlock::Parse(block, offset));
                                     });
        },
        pool);
}
}  // namespace MapReader
