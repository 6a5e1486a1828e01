#pragma once

#include "Search/Source/Search/Module/CGeocoder.h"
#include "Search/Source/Search/Module/ISDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

namespace Search
{
// The search module over one map manager; tests make their own over theirs. Its geocoders read the maps through
// the map reader facade given at each start: the engine's own (made anew with each start of the map manager) or
// the caller's.
class CSDKSearch final : public ISDKSearch
{
public:
    explicit CSDKSearch(MapReader::IMapManager& manager) : m_geocoder(manager), m_reverseGeocoder(manager) {}
    ~CSDKSearch() override { m_reverseGeocoder.Deinitialize(); }

    // Over the engine's facade: after the map manager's Initialize.
    void Initialize() override;
    void Initialize(MapReader::ISDKMapReader& reader)
    {
        m_geocoder.Initialize(reader);
        m_reverseGeocoder.Initialize(reader);
    }
    void Deinitialize() override
    {
        m_geocoder.Deinitialize();
        m_reverseGeocoder.Deinitialize();
    }
    CGeocoder* GetGeocoder() override { return &m_geocoder; }
    CReverseGeocoder* GetReverseGeocoder() override { return &m_reverseGeocoder; }

private:
    CGeocoder m_geocoder;
    CReverseGeocoder m_reverseGeocoder;
};
}  // namespace Search
