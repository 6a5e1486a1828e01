#pragma once

#include "Search/Source/Search/Module/CGeocoder.h"
#include "Search/Source/Search/Module/ISDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

namespace Search
{
// The search module over one map manager; tests make their own over theirs.
class CSDKSearch final : public ISDKSearch
{
public:
    explicit CSDKSearch(MapReader::IMapManager& manager) : m_geocoder(manager), m_reverseGeocoder(manager) {}
    ~CSDKSearch() override { m_reverseGeocoder.Deinitialize(); }

    void Initialize() override
    {
        m_geocoder.Initialize();
        m_reverseGeocoder.Initialize();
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
