#pragma once

// Starting and stopping the framework from an application, on its main thread. Initialize starts the engine on its
// own thread and returns at once; the completion hears the outcome later on the main thread: 0 started with the
// online session connected, 1 started but the session's first attempt failed, 2 started with the session offline,
// 3 start-up failed. The engine works offline, so 1 and 2 leave it running with its offline maps loaded; only 3 stops
// it again, before the completion runs. Deinitialize stops it with nothing of it left running.
//
//   Morva::Context::Initialize(key, secret, resources, overrides, [](Morva::ContextInitResult result) {
//       if (result != Morva::ContextInitResult::Failed)
//           ShowMap();
//   });
//   ...
//   Morva::Context::Deinitialize();

#include "Core/Private/TypeLinker.h"

#include "Context/Source/ContextEngine/SDKContextInitResult.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Morva
{
enum class ContextInitResult : std::int32_t
{
    Succeeded = 0,
    SessionFailed = 1,
    SessionOffline = 2,
    Failed = 3,
};

// 0 to 2 stay, anything from 3 up is 3.
template <> struct TypeLinkerTempl<::Context::SDKContextInitResult, ContextInitResult>
{
    ContextInitResult operator()(::Context::SDKContextInitResult result) const;
};

class Context
{
public:
    Context() = delete;

    // The resource root is the framework's resources, the override root a folder whose files replace resources of the
    // same relative path. A second start while the engine runs is not supported: Deinitialize first.
    static void Initialize(const std::string& appKey, const std::string& appSecret, const std::string& resourceRoot,
                           const std::string& overrideRoot, std::function<void(ContextInitResult)> completion);
    // Returns once the engine has stopped and its thread has ended. Cancellable deliveries still queued for the main
    // thread are dropped; plain ones still run.
    static void Deinitialize();
    // Foreground (true) or background, taken by the engine before it returns; the completion (may be empty) then
    // runs on the main thread. Nothing happens while no engine runs.
    static void SetActive(bool active, std::function<void()> completion);
    // Whether the last start-up delivered 0 to 2 and no stop followed.
    static bool IsInitialized();
};
}  // namespace Morva
