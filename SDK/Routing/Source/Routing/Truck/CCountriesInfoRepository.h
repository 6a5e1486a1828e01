#pragma once

#include "Routing/Source/Routing/Truck/CCountriesInfo.h"

#include "Root/Source/Base/CBaseObject.h"

namespace RouteCompute::Truck
{
// The truck values of the countries, by country code, from the resource file "routing/CountriesInfo.xml" (see
// MapWriter/Settings/CountriesInfoXml.h for its form). The file is read once per process, by the first
// GetDefaultInfo; the routing module's start-up makes that call before any computation.
//
//   const RouteCompute::Truck::CCountriesInfoRepository countries(/*withDefaults=*/true);
//   const int32_t tollKilograms = countries.GetInfo(element.GetIso()).m_truckNoTollRoads_Weight;
class CCountriesInfoRepository : public Root::CBaseObject
{
    DECLARE_CLASS(RouteCompute::Truck::CCountriesInfoRepository)

public:
    // Empty; withDefaults copies the process-wide table instead.
    explicit CCountriesInfoRepository(bool withDefaults);

    // A copy of the process-wide table, read from the resources on the first call (concurrent first callers wait
    // for that read). A missing or broken file leaves the table empty or partial, with Error lines.
    static CCountriesInfoRepository GetDefaultInfo();

    // The country's record, the region part of the code included; the zero record for the empty code and for a
    // code without entry.
    CCountriesInfo GetInfo(const Library::CIso& iso) const;

    // Replaces the table with what "routing/CountriesInfo.xml" of the resources holds. An entry that cannot be
    // read is refused and reported; the rest load. False, with an Error line, when the file cannot be read or
    // not every entry could be loaded.
    bool LoadDefaults();

    CountriesInfoTable m_infoMap;
};
}  // namespace RouteCompute::Truck
