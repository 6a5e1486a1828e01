#pragma once

// The operations of the public interface: each long request (map and voice package lists, installs and uninstalls,
// objects at a point of a map view) runs as a cancellable engine task under an operation id, which the request
// returns at once, by which the application cancels it, and with which its result comes back with its status.
//
//   const Morva::Operations::OperationId id = loader.GetMapGroups();
//   Morva::Operations::OperationsManager::SharedOperationsManager().CancelOperation(id);

#include <cstdint>
#include <string>

namespace Morva::Operations
{
// 1 for the first operation of the process; 0 for none.
using OperationId = std::uint32_t;

// How an operation ended: a kind numbered as the engine's task statuses, and their message.
struct OperationStatus
{
    enum Kind : std::uint32_t
    {
        Unknown = 0,
        Success = 1,
        Error = 2,
        Cancelled = 3,
        NoInternetConnection = 4,
        HttpConnectionError = 5,
        HttpRequestError = 6,
        HttpResponseError = 7,
        Timeout = 8,
    };

    Kind kind = Unknown;
    std::string message;
};

class OperationsManager
{
public:
    virtual ~OperationsManager() = default;

    // The process's registry (OperationsManagerImpl::SharedOperationsManager).
    static OperationsManager& SharedOperationsManager();

    // From any thread: the operation's task is cancelled on the engine thread; 0, an unknown id or one whose task
    // has ended changes nothing.
    virtual void CancelOperation(OperationId id) = 0;
};
}  // namespace Morva::Operations
