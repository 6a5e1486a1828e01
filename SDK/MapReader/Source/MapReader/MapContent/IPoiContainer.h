#pragma once

#include "MapReader/Source/MapReader/MapContent/IPoiProvider.h"

namespace MapReader
{
// Owns one provider and lends it out for as long as the container lives.
class IPoiContainer
{
public:
    virtual ~IPoiContainer() = default;

    virtual bool Init(short providerId) = 0;
    virtual void DeInit() = 0;
    virtual IPoiProvider* GetPoiProvider() = 0;
};
}  // namespace MapReader
