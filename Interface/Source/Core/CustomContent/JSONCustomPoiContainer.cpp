/*
 * Builds a container and hands it out only once its file has loaded; otherwise the container is
 * destroyed.
 */
#include "Core/CustomContent/JSONCustomPoiContainer.h"

namespace Morva::CustomContent
{
std::unique_ptr<JSONCustomPoiContainer> JSONCustomPoiContainer::Create(const Root::CFilePath& path)
{
    auto container = std::make_unique<JSONCustomPoiContainer>();
    if (!container->Load(path))
        return nullptr;
    return container;
}
}  // namespace Morva::CustomContent
