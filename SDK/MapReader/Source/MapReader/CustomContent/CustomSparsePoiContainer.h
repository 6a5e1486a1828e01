#pragma once

#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiProvider.h"
#include "MapReader/Source/MapReader/MapContent/IPoiContainer.h"

#include <memory>

namespace MapReader::CustomSparsePoi
{
// Registers an application's POI set with the content manager.
//
//   auto provider = std::make_unique<CCustomSparsePoiProvider>(AskApplicationForIcons, pool);
//   provider->InsertData(source);
//   const short id = content.Register(std::make_shared<CCustomSparsePoiContainer>(std::move(provider)));
class CCustomSparsePoiContainer final : public IPoiContainer
{
public:
    explicit CCustomSparsePoiContainer(std::unique_ptr<CCustomSparsePoiProvider> provider)
        : m_pProvider(std::move(provider))
    {
    }

    bool Init(short providerId) override { return m_pProvider->Init(providerId); }
    void DeInit() override { m_pProvider->DeInit(); }
    IPoiProvider* GetPoiProvider() override { return m_pProvider.get(); }

private:
    std::unique_ptr<CCustomSparsePoiProvider> m_pProvider;
};
}  // namespace MapReader::CustomSparsePoi
