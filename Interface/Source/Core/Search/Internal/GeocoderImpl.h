#pragma once

#include "Core/Search/Geocoder.h"
#include "Core/Search/Internal/DataProviderImpl.h"

#include <memory>

namespace Morva::Search
{
// Each request runs on the engine thread: converted with the application's records, asked of the engine's
// geocoder, and its answer converted on the thread that completes it and emitted on the main thread with the request.
// A failed engine future, a failed conversion or no running engine answer Error. The geocoder keeps no request:
// every engine search goes under the one empty id, so a new search cancels the one still running.
class GeocoderImpl final : public Geocoder
{
public:
    GeocoderImpl();

    bool Search(const std::shared_ptr<const SearchRequest>& request) override;
    bool GetDetail(const std::shared_ptr<const DetailRequest>& request) override;
    std::shared_ptr<SearchDataProviders> GetDataProviders() override;

private:
    const std::shared_ptr<DataProviderImpl> m_data;
};
}  // namespace Morva::Search
