#pragma once

#include "Search/Source/Search/ReverseGeocoder/CSelectionManager.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

namespace Search
{
// The reverse geocoder of the search module: its selection manager answers every query, through the maps' road
// indexes when given their store.
class CReverseGeocoder final : public ISDKReverseGeocoder
{
public:
    CReverseGeocoder(MapReader::IMapManager& manager, Library::IExecutor& pool,
                     MapReader::CompactGraphs* graphs = nullptr)
        : m_selections(manager, pool, graphs)
    {
    }

    // Connects the cache to the releases of maps; the roads are read through the reader until Deinitialize.
    void Initialize(MapReader::ISDKMapReader& reader) { m_selections.Initialize(reader); }
    void Deinitialize() { m_selections.Deinitialize(); }

    Library::CFuture<IReverseSearchResult::Handle> GetSelectionAsync(const Library::LONGPOSITION& position) override;
    Library::CFuture<IReverseSearchResult::Handle> GetSelectionAsync(const Library::LONGPOSITION& position,
                                                                    const MapReader::CObjectId& objectId) override;
    Library::CFuture<std::vector<IReverseSearchResult::Handle>>
    GetSelectionsAsync(const Library::LONGPOSITION& position, const SelectionsQuery& query) override;

    CSelectionManager& GetSelectionManager() { return m_selections; }

private:
    CSelectionManager m_selections;
};
}  // namespace Search
