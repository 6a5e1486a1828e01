#pragma once

#include "Core/CustomContent/GeneralSparseCustomPoiContainer.h"

#include <memory>

namespace Morva::CustomContent
{
// The POIs of a custom POI JSON file, without icons, loaded on the calling thread while an engine runs; its user
// registers it with the content manager.
//
//   std::unique_ptr<JSONCustomPoiContainer> cafes = JSONCustomPoiContainer::Create(Root::CFilePath("poi/cafes.json"));
class JSONCustomPoiContainer final : public GeneralSparseCustomPoiContainer
{
public:
    // Null when the file does not load (the reason is logged).
    static std::unique_ptr<JSONCustomPoiContainer> Create(const Root::CFilePath& path);

    using GeneralSparseCustomPoiContainer::Load;
    bool Load(const Root::CFilePath& path) { return LoadJsonFile(path); }

    bool RequestIcons(const std::set<Root::CString>&,
                      std::shared_ptr<MapReader::CustomSparsePoi::IImageProvider>) override
    {
        return false;
    }
};
}  // namespace Morva::CustomContent
