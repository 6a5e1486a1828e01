#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <memory>
#include <optional>

namespace MorvaHost
{
// The maps of the storage folder loaded, the search module over them, and both released at the end.
//
//   MorvaHost::SearchSession session;
//   if (session.HasMaps()) session.Module().GetGeocoder()->Search(request);
class SearchSession
{
public:
    SearchSession();
    ~SearchSession();
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    bool HasMaps() const;
    // The centre of the first map loaded; there must be one.
    Library::LONGPOSITION Centre() const;
    Search::CSDKSearch& Module() { return *m_search; }

private:
    std::shared_ptr<MapReader::IMapManager> m_manager;
    std::optional<Search::CSDKSearch> m_search;
};
}  // namespace MorvaHost
