#pragma once

#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Base/CSingleton.h"

namespace PositionTest
{
// The process's dispatcher, timer and common pool, for the tests of a simulated source that run them without an
// engine context.
inline Position::SimulationScheduling ProcessScheduling()
{
    return {Root::CSingleton<Library::CDispatcher>::ref(), Root::CSingleton<Library::CTimer>::ref(),
            Library::CThreadPoolManager::CommonThreadPool()};
}
}  // namespace PositionTest
