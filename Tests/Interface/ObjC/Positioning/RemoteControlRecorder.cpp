/*
 * Stands in for the engine's online remote control and notes each start and stop it is asked for.
 * The constructor provides it to the debug interface and the destructor withdraws it, both on the
 * engine thread. The queries hop to that thread too, so the recording needs no lock.
 */
#include "Interface/ObjC/Positioning/RemoteControlRecorder.h"

#include "Core/Debug/DebugImp.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"

#include <utility>

namespace InterfaceTest
{
// Used on the engine thread only.
class RemoteControlRecorder::CRecording final : public ::Online::ISDKOnlineRemoteControl
{
public:
    bool Run(bool bStart) override
    {
        runs.push_back(bStart);
        return true;
    }
    // A later handler replaces the earlier one, and the frame counter is dropped.
    void SetHandler(CommandHandler&& commands, FrameCounter&&) override { handler = std::move(commands); }
    Root::CString GetFlags() const override { return {}; }
    void SetFlags(const Root::CString&) override {}

    std::vector<bool> runs;
    CommandHandler handler;
};

RemoteControlRecorder::RemoteControlRecorder() : m_recording(std::make_unique<CRecording>())
{
    Context::CEngineContext& engine = Context::CEngineContext::Running();
    engine.OnEngine(
        [&]
        {
            Morva::Debug::DebugImp::Shared().Provide(
                std::make_shared<const Morva::Debug::DebugServices>(Morva::Debug::DebugServices{
                    .engine = engine.Dispatcher(),
                    .maps = nullptr,
                    .remoteControl = m_recording.get(),
                    .makeCommands = [] { return std::make_shared<Morva::Debug::RemoteCommandsHelperImp>(); }}));
        });
}

RemoteControlRecorder::~RemoteControlRecorder()
{
    // Runs before m_recording is destroyed, so the debug interface lets go of the pointer while it
    // is still valid.
    Context::CEngineContext::Running().OnEngine([] { Morva::Debug::DebugImp::Shared().Provide(nullptr); });
}

std::vector<bool> RemoteControlRecorder::Runs() const
{
    std::vector<bool> runs;
    // The result is captured by reference and read right after, which relies on OnEngine returning
    // only once the function has run.
    Context::CEngineContext::Running().OnEngine([&] { runs = m_recording->runs; });
    return runs;
}

bool RemoteControlRecorder::Command(const std::string& text) const
{
    bool taken = false;
    Context::CEngineContext::Running().OnEngine(
        [&] { taken = m_recording->handler && m_recording->handler(Root::CString(text.c_str())); });
    return taken;
}
}  // namespace InterfaceTest
