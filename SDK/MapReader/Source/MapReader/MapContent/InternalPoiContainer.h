#pragma once

#include "MapReader/Source/MapReader/MapContent/IPoiContainer.h"
#include "MapReader/Source/MapReader/MapContent/InternalMorvaPoiProvider.h"

#include <memory>
#include <utility>

namespace MapReader
{
// Holds the provider of the maps' own POIs; the content manager registers it first, at its Init.
class CInternalPoiContainer final : public IPoiContainer
{
public:
    explicit CInternalPoiContainer(std::weak_ptr<IMapServices> services)
        : m_pProvider(std::make_unique<CInternalMorvaPoiProvider>(std::move(services)))
    {
    }

    bool Init(short providerId) override { return m_pProvider->Init(providerId); }
    void DeInit() override { m_pProvider->DeInit(); }
    IPoiProvider* GetPoiProvider() override { return m_pProvider.get(); }

private:
    std::unique_ptr<CInternalMorvaPoiProvider> m_pProvider;
};
}  // namespace MapReader
