#pragma once

#include "Core/Operations/OperationsManager.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Library
{
class AsyncTaskStatus;
class CAsyncTaskBase;
}  // namespace Library

namespace Morva::Operations
{
// The registry of the engine tasks that run under operation ids, callable on any thread. A public request generates
// an id and returns it at once, registers its task under it on the engine thread, and on completion, on the main
// thread, proceeds only while the id is registered: it removes it and reports the converted status. The public
// context's stop empties the registry on the engine thread before the engine stops.
//
//   OperationsManagerImpl& registry = OperationsManagerImpl::SharedOperationsManager();
//   const OperationId id = registry.GenerateId();
//   registry.AddOperation(task, id);                      // on the engine thread
//   if (registry.OperationExists(id)) { registry.RemoveOperation(id); Report(id, ToStatus(status)); }
class OperationsManagerImpl final : public OperationsManager
{
public:
    // Made on first use, destroyed at process exit; the same object as OperationsManager::SharedOperationsManager.
    static OperationsManagerImpl& SharedOperationsManager();

    // Lock-free: two threads never get the same id.
    OperationId GenerateId();
    // What answers an operation that was cancelled, whose task then completes nobody: it reports the Cancelled
    // status as its completion would (and, as it would, removes the id). On the engine thread.
    using CancelledAnswer = std::function<void()>;

    // False, with the error "Operation id N is already used by another operation!" and the first task kept, for an id
    // registered already. The task may be empty; an operation registered without an answer of its own is answered
    // by its task's owner when cancelled, or not at all.
    bool AddOperation(std::shared_ptr<Library::CAsyncTaskBase> task, OperationId id, CancelledAnswer cancelled = {});
    // An unknown id logs the error "Operation with id N not found!".
    void RemoveOperation(OperationId id);
    bool OperationExists(OperationId id);
    // Looked up on the engine thread, after the registrations queued there before it: the task cancelled, then its
    // answer given. The entry stays registered until the answer or its user removes it.
    void CancelOperation(OperationId id) override;
    // No handler of a removed task runs any more; the tasks are not cancelled.
    void RemoveAllOperations();

    // Kinds 0 to 8 with their message; any other kind is an error without a message.
    static OperationStatus AsyncStatusToOperationStatus(const Library::AsyncTaskStatus& status);

private:
    OperationsManagerImpl() = default;

    struct Operation
    {
        std::shared_ptr<Library::CAsyncTaskBase> task;
        CancelledAnswer cancelled;
    };

    std::unordered_map<OperationId, Operation> m_operations;
    std::mutex m_mutex;
    std::atomic<OperationId> m_nLastId{0};
};
}  // namespace Morva::Operations
