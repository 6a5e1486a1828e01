/*
 * Draws the views whose timer id matches the one that fired, and holds back work handed to
 * AfterFrame until that pass over the list is over. Both share one flag and one queue.
 */
#include "Map/Source/ViewRegistry/CSDKMapViewManager.h"

#include "PAL/System/CLowSystem.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include <algorithm>

std::vector<std::unique_ptr<Map::IBasicView>> CSDKMapViewManager::msViews;
bool CSDKMapViewManager::ms_bRendering = false;
std::vector<std::function<void()>> CSDKMapViewManager::ms_vecAfterFrame;

void CSDKMapViewManager::Render(const Library::CTimerArgs& args)
{
    const Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    if (renderer == nullptr || !renderer->IsInitialized())
        return;
    if (CLowSystem::SysGetRunningBackground())
        return;
    // Milliseconds to seconds, with a negative elapsed time counted as 0: 33 gives 0.033.
    const float deltaSeconds = static_cast<float>(std::max(0, args.m_nElapsed)) * 0.001f;
    ms_bRendering = true;
    for (size_t k = 0; k < msViews.size(); ++k)
    {
        Map::IBasicView* view = msViews[k].get();
        if (view->GetRenderTimerId() == args.m_nTimerId)
            view->Render(deltaSeconds);
    }
    ms_bRendering = false;
    // The flag is already cleared and the queue emptied, so work that calls AfterFrame again runs
    // at once and cannot grow the vector being walked.
    std::vector<std::function<void()>> waiting;
    waiting.swap(ms_vecAfterFrame);
    for (const std::function<void()>& work : waiting)
        work();
}

void CSDKMapViewManager::AfterFrame(std::function<void()> work)
{
    if (ms_bRendering)
        ms_vecAfterFrame.push_back(std::move(work));
    else
        work();
}
