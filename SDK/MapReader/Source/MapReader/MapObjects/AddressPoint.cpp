/*
 * Reads a point's label on demand: the point keeps a map code and an offset, so each call looks
 * the map up again and reports a missing one through the future.
 */
#include "MapReader/Source/MapReader/MapObjects/AddressPoint.h"

#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

namespace MapReader
{
Library::CFuture<IName::Ptr> CAddressPoint::GetName() const
{
    if (!m_pServices->FindMap(m_iso))
    {
        MORVA_LOG(Error) << "Addresspoint name reader: no map" << m_iso;
        return Library::MakeExceptionalFuture<IName::Ptr>(std::make_exception_ptr(no_map(m_iso)));
    }
    return Name::ReadGlobalMultilangName(m_pServices, m_iso, m_nNameOffset, /*wide=*/true);
}
}  // namespace MapReader
