/*
 * Picks a map's language table by file kind and loads it through one cache per table kind; a map
 * with united rectangles gets a null table for its map names.
 */
#include "MapReader/Source/MapReader/MMFMap.h"

#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "Root/Source/Log/Log.h"

namespace MapReader
{
Library::CFuture<CMapLangTable::Ptr> CMMFMap::GetMultilangTableHeader(MultilangTableFile kind) const
{
    const bool served = kind == MultilangPoiFile ||
                        (kind == MultilangMapFile && !(m_pFileInfo && m_pFileInfo->HasUnitedRectangles()));
    if (!served)
    {
        MORVA_LOG(Error) << "Map " << m_iso << " has been accessed without multilang table";
        return Library::MakeReadyFuture(CMapLangTable::Ptr());
    }
    const CMapLangPreference preference = m_langPreference;
    return m_langTables[kind]->Get([this, preference, kind] { return CMapLangTable::Create(preference, kind, *this); });
}

Library::CFuture<CMapLangTable::Ptr> CMMFMap::GetMultilangTableHeader(EMapFileType type) const
{
    // Clearing the lowest bit lets MfpPoiTreeFile and the kind numbered right after it share the
    // POI table, which relies on MfpPoiTreeFile being even.
    const bool poi = (type & ~1u) == MfpPoiTreeFile;
    return GetMultilangTableHeader(poi ? MultilangPoiFile : MultilangMapFile);
}

void CMMFMap::PreloadMultilangTables() const
{
    // Tested here too, so that preloading such a map does not log an error.
    if (!(m_pFileInfo && m_pFileInfo->HasUnitedRectangles()))
        GetMultilangTableHeader(MultilangMapFile);
    GetMultilangTableHeader(MultilangPoiFile);
}
}  // namespace MapReader
