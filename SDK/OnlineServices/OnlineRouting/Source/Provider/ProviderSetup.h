#pragma once

#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Root/Source/String/CString.h"

#include <functional>
#include <memory>
#include <vector>

namespace Library
{
class CTimer;
class IExecutor;
}  // namespace Library

namespace OnlineRouting
{
using Routes = std::vector<std::shared_ptr<Routing::IRoute>>;
// How a provider reports the one outcome of a computation: a result code and the routes (none on failure).
using RoutesCallback = std::function<void(Routing::CComputeStatus::EResult, Routes)>;

// Where an exchange runs: the timer of its deadline and the pool its answer is read and its callback called on.
// Both are the engine's and outlive every exchange.
struct ExchangeScheduling
{
    Library::CTimer& timer;
    Library::IExecutor& pool;
};

// What a provider is made with for one computation: the online routing configuration and the engine's scheduling.
struct ProviderSetup
{
    Root::CString key;     // the service's API key, sent in the query
    Root::CString origin;  // scheme, host and port of the service, without a path: "https://routes.example.org"
    // Milliseconds from sending until a computation without an answer ends as timed out; the request waits in
    // the client's queue within it.
    int deadline;
    ExchangeScheduling scheduling;
};
}  // namespace OnlineRouting
