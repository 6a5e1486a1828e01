#pragma once

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

namespace Map
{
// The built geometry of the stored mark sets of one debug layer, keyed by the set's id (sign-extended): built once,
// reused while the set is drawn, aged out and evicted by the resource framework like any cached resource.
class DebugMarksManager : public Library::CResourceManager<unsigned long long, Library::CResource>
{
    DECLARE_CLASS(Map::DebugMarksManager)

public:
    DebugMarksManager();
};
}  // namespace Map
