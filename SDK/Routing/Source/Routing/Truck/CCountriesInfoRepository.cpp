/*
 * Reads the truck records of the countries from an XML resource and answers lookups by country
 * code. The file is loaded once, on the first request for the defaults, and later repositories
 * with defaults copy that table.
 */
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"

#include "Routing/Source/Routing/Truck/Internal/CountriesInfoTableSerializer.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/CSerializeXml.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace RouteCompute::Truck
{
namespace
{
const Root::CFilePath s_filePath("routing/CountriesInfo.xml");
}  // namespace

CCountriesInfoRepository::CCountriesInfoRepository(bool withDefaults)
{
    if (withDefaults)
        *this = GetDefaultInfo();
}

CCountriesInfoRepository CCountriesInfoRepository::GetDefaultInfo()
{
    // Built with false, because a constructor asking for defaults would enter this function again
    // while the static is still being initialized. If loading fails, this first result is kept as
    // well.
    static const CCountriesInfoRepository s_defaults = []
    {
        CCountriesInfoRepository repository(/*withDefaults=*/false);
        repository.LoadDefaults();
        return repository;
    }();
    return s_defaults;
}

CCountriesInfo CCountriesInfoRepository::GetInfo(const Library::CIso& iso) const
{
    // An empty or unlisted code gives the zero record, so callers need no separate test for a
    // missing country.
    if (iso.IsEmpty())
        return CCountriesInfo();
    const auto found = m_infoMap.find(iso);
    return found != m_infoMap.end() ? found->second : CCountriesInfo();
}

bool CCountriesInfoRepository::LoadDefaults()
{
    const Root::CFilePath path = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources, s_filePath);
    Library::CSerializeXml xml(Root::CSerialize::FilterSerializable, /*typeCheck=*/false);
    if (!xml.Open(path, Root::CSerialize::ModeRead))
    {
        MORVA_LOG(Error) << "Unable to open CountriesInfo.xml";
        return false;
    }
    // Without that section the repository is looked for directly inside the root element.
    xml.SetXmlSerializationElement({Root::CString("CountryInfo")});
    // Cleared only once the file is open, so a failed open leaves the existing records in place.
    m_infoMap.clear();
    if (!xml.Serialize(*this))
    {
        MORVA_LOG(Error) << "Unable to deserialize CountriesInfo.xml";
        return false;
    }
    return true;
}
}  // namespace RouteCompute::Truck

BEGIN_REGISTER_CLASS(RouteCompute::Truck::CCountriesInfoRepository, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_infoMap, "info_map", Root::MfSer)
END_REGISTER_CLASS()
