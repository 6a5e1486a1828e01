/*
 * Reads an exit's name or number text from its offset, with the reader that suits the map's
 * layout. The map is looked up by iso on each call, so an exit may outlive it.
 */
#include "MapReader/Source/MapReader/MapObjects/Exit.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

namespace MapReader
{
Library::CFuture<IName::Ptr> CExit::ReadText(int32_t offset) const
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map)
    {
        MORVA_LOG(Warn) << "(Name Reader) No map: " << m_iso;
        // The error travels in the future, so callers meet it where they take the result.
        return Library::MakeExceptionalFuture<IName::Ptr>(std::make_exception_ptr(no_map(m_iso)));
    }
    // A map without file info takes the multilingual table below.
    if (map->GetMapFileInfo() && map->GetMapFileInfo()->HasUnitedRectangles())
        return Name::ReadUnitedRectangleName(m_pServices, m_iso, MfpLevel2File, offset, /*wide=*/true);
    return Name::ReadGlobalMultilangName(m_pServices, m_iso, offset, /*wide=*/true);
}
}  // namespace MapReader
