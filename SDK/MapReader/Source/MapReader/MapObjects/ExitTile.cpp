/*
 * Serves the exits of one map rectangle from a block of the map file. The constructor only records
 * where the block lies and makes the id; each GetData finds the map again, reads the block through
 * ExitElement and wraps the exits in an enumerator.
 */
#include "MapReader/Source/MapReader/MapObjects/ExitTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/ExitElement.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

namespace MapReader
{
// The id is built through m_pServices because the services parameter has been moved from by then.
// This relies on m_pServices being declared before m_id.
CExitTile::CExitTile(MapServicesPtr services, const Library::CIso& iso, const Library::LONGRECT& area, int32_t offset,
                     int32_t size, EMapFileType fileType)
    : m_pServices(std::move(services)), m_iso(iso), m_area(area), m_nOffset(offset), m_nSize(size),
      m_fileType(fileType), m_id(CExitTileIdImpl::Create(iso, offset, LoadedMapVersion(*m_pServices, iso)))
{
}

Library::CFuture<IExitTile::Enumerator> CExitTile::GetData()
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(m_fileType) : nullptr;
    if (!file)
        return Library::MakeReadyFuture(Enumerator());
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    // A block with no exits in the area still yields an enumerator, over an empty vector, unlike
    // the null one for a missing map.
    return ExitElement::ReadElement(m_pServices, std::move(file), static_cast<uint32_t>(m_nSize),
                                    static_cast<uint32_t>(m_nOffset), m_area, m_iso)
        .Then(
            nullptr,
            [](Library::CFuture<std::vector<IExit::Ptr>> exits) -> Enumerator
            { return std::make_unique<Root::CContainerEnumerator<std::vector<IExit::Ptr>>>(exits.GetValue()); },
            pool);
}
}  // namespace MapReader
