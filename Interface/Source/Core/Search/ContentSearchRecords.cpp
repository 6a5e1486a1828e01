/*
 * Forwards the content's POIs to the shared geocoder's records, so they enter the same searches as
 * the application's.
 */
#include "Core/Search/ContentSearchRecords.h"

#include "Core/Search/Geocoder.h"
#include "Core/Search/Internal/DataProviderImpl.h"

#include <memory>

namespace Morva::Search
{
namespace
{
// The geocoder's data is always its DataProviderImpl.
DataProviderImpl& Records()
{
    // The reference outlasts the temporary pointer because the geocoder holds the object too.
    return static_cast<DataProviderImpl&>(*Geocoder::SharedGeocoder()->GetDataProviders());
}
}  // namespace

std::vector<int> AddContentPois(const std::vector<CustomPoiData>& records)
{
    return Records().AddContentPois(records);
}

void RemoveContentPois(const std::vector<int>& ids)
{
    Records().RemoveContentPois(ids);
}
}  // namespace Morva::Search
