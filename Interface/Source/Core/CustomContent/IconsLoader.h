#pragma once

#include "Core/Values/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Morva::CustomContent
{
// Where content asks the application for the icon images of its POIs, on the main thread.
class IconsLoader
{
public:
    // Asked for icons by identifier; answers once through done, with an image (or null) for each.
    using IconsLoaderFunction = std::function<void(
        const std::unordered_set<std::string>& iconIds,
        std::function<void(const std::unordered_map<std::string, std::shared_ptr<Map::Image>>& icons)>&& done)>;

    virtual ~IconsLoader() = default;

    // Replaces the loader; an empty function leaves the content without one, and its icon requests unanswered.
    virtual void SetIconsLoader(IconsLoaderFunction&& loader) = 0;
};
}  // namespace Morva::CustomContent
