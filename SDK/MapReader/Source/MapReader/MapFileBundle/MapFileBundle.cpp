/*
 * Looks the map up by its code on each call and passes the request on, reporting failure as null
 * or false.
 */
#include "MapReader/Source/MapReader/MapFileBundle/MapFileBundle.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"

namespace MapReader
{
std::shared_ptr<Library::CFile> MapFileBundle::GetFileHandle(EMapFileType type) const
{
    const std::shared_ptr<const CMMFMap> map = m_services->FindMap(m_iso);
    return map ? map->GetFileHandle(type) : nullptr;
}

bool MapFileBundle::GetName(int32_t offset, Root::CString& out) const
{
    try
    {
        Library::CFuture<IName::Ptr> name = Name::ReadGlobalMultilangName(m_services, m_iso, offset, /*wide=*/true);
        // Blocks until the read is done and rethrows its failure, which the handler turns into
        // false before out is touched.
        const IName::Ptr read = name.GetValue();
        if (!read)
            return false;
        out = read->ToString();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
}  // namespace MapReader
