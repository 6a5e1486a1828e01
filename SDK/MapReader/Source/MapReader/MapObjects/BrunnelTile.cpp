/*
 * Serves the brunnels of one map rectangle by finding the map, then its file, and passing both the
 * block's place and the rectangle to CBrunnelElement. Both lookups are repeated on each GetData,
 * and a failed one gives a failed future, so callers handle errors in one place. The parsed vector
 * is finally wrapped in an enumerator.
 */
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelElement.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Log/Log.h"

namespace MapReader
{
// The id is made last, from m_pServices, since the services parameter is moved from by then.
CBrunnelRectangle::CBrunnelRectangle(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso,
                                     EMapFileType fileType, int32_t offset, int32_t size)
    : m_pServices(std::move(services)), m_area(area), m_iso(iso), m_fileType(fileType), m_nOffset(offset),
      m_nSize(size), m_id(CBrunnelTileIdImpl::Create(iso, offset, LoadedMapVersion(*m_pServices, iso)))
{
}

Library::CFuture<IBrunnelTile::Enumerator> CBrunnelRectangle::GetData() const
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map)
    {
        MORVA_LOG(Info) << "CBrunnelRectangle: no map" << m_iso;
        return Library::MakeExceptionalFuture<Enumerator>(std::make_exception_ptr(no_map(m_iso)));
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(m_fileType);
    if (!file)
    {
        MORVA_LOG(Info) << "CBrunnelRectangle: no file handle" << m_iso;
        return Library::MakeExceptionalFuture<Enumerator>(map->NoFileHandle(m_fileType));
    }
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    // m_area is also the filter: brunnels stored in the block whose bounds miss it are left out.
    return CBrunnelElement::ReadElement(std::move(file), static_cast<uint32_t>(m_nSize),
                                        static_cast<uint32_t>(m_nOffset), m_area, m_iso, pool)
        .Then(nullptr,
              [](Library::CFuture<std::vector<IBrunnel::Ptr>> brunnels) -> Enumerator
              {
                  // GetValue rethrows a failed read, which passes the error on to the future
                  // returned here.
                  return std::make_unique<Root::CContainerEnumerator<std::vector<IBrunnel::Ptr>>>(
                      brunnels.GetValue());
              },
              pool);
}
}  // namespace MapReader
