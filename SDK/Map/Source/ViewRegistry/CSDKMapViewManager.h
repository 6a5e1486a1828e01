#pragma once

#include "Map/Source/ViewRegistry/IBasicView.h"

#include "Library/Source/Dispatcher/CTimerEvent.h"

#include <memory>
#include <vector>

// The process-wide list of live engine views and the one render callback every view's render timer calls:
//
//   CSDKMapViewManager::msViews.push_back(std::move(view));
//   timer.ScheduleEx(nullptr, 33, [](const Library::CTimerArgs& args) { CSDKMapViewManager::Render(args); }, true);
//
// Dispatcher thread only; the list has no lock.
class CSDKMapViewManager
{
public:
    // Draws the view whose render timer fired, with the time since that timer's previous firing (0 on its first);
    // nothing before the renderer is initialised or while the application runs in the background.
    static void Render(const Library::CTimerArgs& args);

    // All live views in creation order; removing one destroys it.
    static std::vector<std::unique_ptr<Map::IBasicView>> msViews;
};
