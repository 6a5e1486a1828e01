#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"

#include "PAL/System/CLowSystem.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include <algorithm>

std::vector<std::unique_ptr<Map::IBasicView>> CSDKMapViewManager::msViews;

void CSDKMapViewManager::Render(const Library::CTimerArgs& args)
{
    const Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    if (renderer == nullptr || !renderer->IsInitialized())
        return;
    if (CLowSystem::SysGetRunningBackground())
        return;
    const float deltaSeconds = static_cast<float>(std::max(0, args.m_nElapsed)) * 0.001f;
    for (const std::unique_ptr<Map::IBasicView>& view : msViews)
    {
        if (view->GetRenderTimerId() == args.m_nTimerId)
            view->Render(deltaSeconds);
    }
}
