#pragma once

#include "MapReader/Source/MapReader/MapContent/IPoiProvider.h"

namespace MapReader
{
// Keeps the provider id that Init hands over; -1 until then.
class CBasePoiProvider : public IPoiProvider
{
public:
    bool Init(short providerId) override
    {
        m_nProviderId = providerId;
        return true;
    }

    short GetProviderId() const { return m_nProviderId; }

private:
    short m_nProviderId = -1;
};
}  // namespace MapReader
