#pragma once

#include "Search/Source/Search/Module/CGeocoder.h"
#include "Search/Source/Search/Module/ISDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
// The search module over one map manager, the map reader facade over its maps and the pool its searches run on,
// and, when given, the store of the maps' compact graphs whose road indexes the reverse geocoder reads, which
// outlive it: the engine context's, or a test's own.
class CSDKSearch final : public ISDKSearch
{
public:
    CSDKSearch(MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader, Library::IExecutor& pool,
               MapReader::CompactGraphs* graphs = nullptr)
        : m_reader(reader), m_geocoder(manager, pool), m_reverseGeocoder(manager, pool, graphs)
    {
    }
    ~CSDKSearch() override { m_reverseGeocoder.Deinitialize(); }

    // After the map manager's Initialize.
    void Initialize() override
    {
        m_geocoder.Initialize(m_reader);
        m_reverseGeocoder.Initialize(m_reader);
    }
    void Deinitialize() override
    {
        m_geocoder.Deinitialize();
        m_reverseGeocoder.Deinitialize();
    }
    CGeocoder* GetGeocoder() override { return &m_geocoder; }
    CReverseGeocoder* GetReverseGeocoder() override { return &m_reverseGeocoder; }

private:
    MapReader::ISDKMapReader& m_reader;
    CGeocoder m_geocoder;
    CReverseGeocoder m_reverseGeocoder;
};
}  // namespace Search
