#pragma once

#include "Position/Source/TimeWatcher/CTimeWatcher.h"
#include "Position/Source/TimeWatcher/Internal/TimeoutRace.h"

#include "Library/Source/Async/CFuture.h"

#include <chrono>
#include <exception>
#include <memory>
#include <utility>

namespace Library
{
// A future that takes over the source's value or failure when the source delivers within the limit, and fails
// with a copy of error when the watcher's record for the limit fires first; whichever comes second is dropped.
//
//   auto path = Library::Timeout(MakePath(fix), std::chrono::milliseconds(300), PathTimeout{}, watcher)
//                   .Then("Path", [](Library::CFuture<Path> f) { Use(f.GetValue()); }, pool);
//
// The record holds the race weakly: once the source has delivered and nothing else holds it, a late firing
// does nothing.
template <class T, class TError>
CFuture<T> Timeout(const CFuture<T>& source, std::chrono::milliseconds limit, TError error, CTimeWatcher& watcher)
{
    auto race = std::make_shared<Internal::CTimeoutRace<T>>();
    CFuture<T> timed = race->GetFuture();
    source.Then([race](CFuture<T> delivered) { race->Deliver(delivered.GetValue()); }, Library::InlineExecutor());
    source.OnFailure([race](std::exception_ptr failure) { race->Fail(std::move(failure)); }, Library::InlineExecutor());
    if (race->IsPending())
    {
        watcher.AddRecord(limit,
                          [weak = std::weak_ptr(race), error = std::move(error)]
                          {
                              if (const auto pending = weak.lock())
                                  pending->Expire(std::make_exception_ptr(error));
                          });
    }
    return timed;
}
}  // namespace Library
