#pragma once

#include "MorvaHost/CommandClock.h"

#include "Library/Source/Async/CFuture.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace MorvaHost
{
// The value of an engine future; its failure, or no answer within 30 s of the command's clock, throws. Who names the
// one asked.
//
//   const auto tiles = MorvaHost::TakeInTime(reader.GetRoads(box, lod, type), "the map reader");
template <class T> T TakeInTime(Library::CFuture<T> future, const char* who)
{
    if (!CommandClock::Await(future, std::chrono::seconds(30)))
        throw std::runtime_error(std::string(who) + " gave no answer within 30 s");
    return future.GetValue();
}
}  // namespace MorvaHost
