#pragma once

#include "Map/Source/ViewRegistry/IBasicView.h"

#include "Library/Source/Dispatcher/CTimerEvent.h"

#include <functional>
#include <memory>
#include <vector>

// The process-wide list of live engine views and the one render callback every view's render timer calls:
//
//   CSDKMapViewManager::msViews.push_back(std::move(view));
//   timer.ScheduleEx(nullptr, 33, [](const Library::CTimerArgs& args) { CSDKMapViewManager::Render(args); }, true);
//
// A view's frame may lead to views being made or destroyed (a signal emitted in it): the list is walked by index,
// and what must not happen while a frame is drawn waits for its end (AfterFrame).
//
// Dispatcher thread only; the list has no lock.
class CSDKMapViewManager
{
public:
    // Draws the view whose render timer fired, with the time since that timer's previous firing (0 on its first);
    // nothing before the renderer is initialised or while the application runs in the background.
    static void Render(const Library::CTimerArgs& args);
    // Whether a view's frame is being drawn.
    static bool IsRendering() { return ms_bRendering; }
    // Runs the work now, or once the frame being drawn has ended.
    static void AfterFrame(std::function<void()> work);

    // All live views in creation order; removing one destroys it.
    static std::vector<std::unique_ptr<Map::IBasicView>> msViews;

private:
    static bool ms_bRendering;
    static std::vector<std::function<void()>> ms_vecAfterFrame;
};
