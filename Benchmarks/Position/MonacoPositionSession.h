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
// The built Monaco, loaded once for the whole binary as the routing benchmarks load maps; its graph is empty when
// the map did not load.
inline const RoutingBenchmark::LoadedRoadMaps& LoadedMonaco()
{
    static const RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}};
    return maps;
}

// What road snapping and the position module need beyond the loaded map: the search module's shared instance
// (trajectory creation reads through it) and a running dispatcher. One for the whole binary, made on first use
// after the map and gone before it.
class PositionSession
{
public:
    static PositionSession& Get()
    {
        LoadedMonaco();
        static PositionSession session;
        return session;
    }

    static Library::CDispatcher& Dispatcher() { return Root::CSingleton<Library::CDispatcher>::ref(); }

    // Runs work on the dispatcher and returns once it ran.
    template <class F> static void OnDispatcher(F&& work)
    {
        Dispatcher().RunSync(Library::CDispatchedHandler::Create("Benchmark", std::forward<F>(work)));
    }

    PositionSession(const PositionSession&) = delete;
    PositionSession& operator=(const PositionSession&) = delete;

private:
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
};
}  // namespace PositionBenchmark
