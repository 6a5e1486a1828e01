#pragma once

#include "Routing/LoadedRoadMaps.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Search/Source/Search/Module/ISDKSearch.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Traffic/MonacoReferences.h"

#include <utility>

namespace PositionBenchmark
{
// The built Monaco loaded, and what road snapping and the position module need beyond it: the search module's
// shared instance (trajectory creation reads through it) and a running dispatcher. One per benchmark case, made
// before its timed loop and gone after it; the graph is empty when the map did not load.
class PositionSession
{
public:
    PositionSession()
    {
        Library::CDispatcher::CreateThread();
        Search::ISDKSearch::SharedInstance()->Initialize();
    }
    ~PositionSession()
    {
        Position::CSDKPosition::SharedPrivateInstance().GetTrajectoryCache().Clear();
        Search::ISDKSearch::SharedInstance()->Deinitialize();
        Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Shutdown", [] { Dispatcher().Terminate(); }));
        Library::CDispatcher::WaitForTermination();
    }
    PositionSession(const PositionSession&) = delete;
    PositionSession& operator=(const PositionSession&) = delete;

    static Library::CDispatcher& Dispatcher() { return Root::CSingleton<Library::CDispatcher>::ref(); }

    // Runs work on the dispatcher and returns once it ran.
    template <class F> static void OnDispatcher(F&& work)
    {
        Dispatcher().RunSync(Library::CDispatchedHandler::Create("Benchmark", std::forward<F>(work)));
    }

    const RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}};
};
}  // namespace PositionBenchmark
