#pragma once

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"

namespace Search
{
// Hands a text search to the task's online search provider, or answers NotAvailable when the task has none. The
// words are the service's to cut: the request goes as it is.
class COnlineGeocoder final : public CGeocoderBase
{
public:
    Library::CFuture<CGeocoderSearchResult> Search(CFTSearchTask& task,
                                                  const std::vector<Root::CString>& tokens) override;
};
}  // namespace Search
