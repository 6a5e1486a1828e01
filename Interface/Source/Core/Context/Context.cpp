#include "Core/Context/Context.h"

#include "Core/Audio/AudioManagerImpl.h"
#include "Core/Audio/AudioServiceLocators.h"
#include "Core/Audio/VoiceCatalogImpl.h"
#include "Core/Debug/DebugImp.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"
#include "Core/MapLoader/MapLoaderImpl.h"
#include "Core/MapLoader/MapLoaderServiceLocator.h"
#include "Core/Navigation/NavigationManagerImpl.h"
#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Online/COnlineImpl.h"
#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Operations/OperationsManagerImpl.h"
#include "Core/Private/CSDKSignalReceiver.h"
#include "Core/Private/CUIThreadDispatcher.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Traffic/TrafficWarnerImpl.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextOnline/CEngineOnlineServices.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"
#include "PAL/System/CLowSystem.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Morva
{
namespace
{
using ::Context::SDKContextInitResult;

// The engine that runs, with the online services it was given, from Initialize to Deinitialize; on the main thread.
struct RunningEngine
{
    std::unique_ptr<::Context::CEngineOnlineServices> online;
    std::unique_ptr<::Context::CEngineContext> engine;
};

RunningEngine& GlobalContext()
{
    static RunningEngine running;
    return running;
}

bool g_bInitialized = false;
// Counts the starts and stops, so that the outcome of a start that a stop overtook changes nothing.
unsigned g_nGeneration = 0;

// Every module of the engine, with the resource hand-over and the graphics layer, as an application has them: the
// trip log too, which records only when the application tells it (the engine context's Waylog()).
::Context::EngineOptions ApplicationOptions(::Context::IEngineOnline& online, const std::string& resourceRoot,
                                            const std::string& overrideRoot)
{
    using ::Context::EModule;
    return {.modules = {EModule::Search, EModule::Traffic, EModule::Routing, EModule::Position, EModule::Navigation,
                        EModule::Audio, EModule::Resources, EModule::Graphics, EModule::MapViews, EModule::Waylog},
            .online = &online,
            .application = ::Context::ApplicationFolders{Root::CFilePath(resourceRoot.c_str()),
                                                         Root::CFilePath(overrideRoot.c_str())}};
}

// The session makes its voice loader on first use, on the engine thread.
void StartVoiceCatalog(::Context::CEngineContext& engine, ::Online::ISDKOnline& session)
{
    ::Online::ISDKOnlineVoiceLoader* loader = nullptr;
    engine.OnEngine([&] { loader = session.VoiceLoader(); });
    Audio::ProvideVoiceCatalog(std::make_shared<Audio::VoiceCatalogImpl>(
        Audio::VoiceCatalogServices{engine.Audio(), *loader, engine.Dispatcher(), engine.CommonPool()}));
}

// The session makes its map loader on first use, on the engine thread.
void StartMapLoader(::Context::CEngineContext& engine, ::Online::ISDKOnline& session)
{
    ::Online::ISDKOnlineMapLoader* loader = nullptr;
    engine.OnEngine([&] { loader = session.MapLoader(); });
    MapLoader::ProvideMapLoader(std::make_shared<MapLoader::MapLoaderImp>(
        MapLoader::MapLoaderServices{engine.Maps(), *loader, engine.Dispatcher()}));
}

// The debug interface over the engine's maps and remote control, its commands carried out by the public interface.
void StartDebug(::Context::CEngineContext& engine, ::Context::CEngineOnlineServices& online)
{
    engine.OnEngine(
        [&]
        {
            Debug::DebugImp::Shared().Provide(std::make_shared<const Debug::DebugServices>(Debug::DebugServices{
                .engine = engine.Dispatcher(),
                .maps = std::make_shared<const MapLoader::MapLoaderServices>(
                    MapLoader::MapLoaderServices{engine.Maps(), *online.Session()->MapLoader(), engine.Dispatcher()}),
                .remoteControl = online.RemoteControl(),
                .makeCommands = [] { return std::make_shared<Debug::RemoteCommandsHelperImp>(); }}));
        });
}

// On the main thread, with the engine's outcome.
void Started(unsigned generation, SDKContextInitResult result, const std::function<void(ContextInitResult)>& completion)
{
    const bool current = generation == g_nGeneration;
    const ContextInitResult converted = TypeLinkerTempl<SDKContextInitResult, ContextInitResult>()(result);
    if (current)
    {
        g_bInitialized = converted != ContextInitResult::Failed;
        if (g_bInitialized)
        {
            RunningEngine& running = GlobalContext();
            Online::OnlineManagerServiceLocator::Provide(
                std::make_shared<Online::COnlineImpl>(*running.online->Session(), running.engine->Dispatcher()));
            ::Context::CEngineContext& engine = *running.engine;
            Navigation::NavigationManagerServiceLocator::Provide(
                std::make_shared<Navigation::NavigationManagerImpl>(Navigation::NavigationManagerServices{
                    engine.Navigation(), engine.Position(),
                    Root::CSingleton<::Navigation::CWarningSettings>::ref(), engine.Dispatcher()}));
            StartVoiceCatalog(*running.engine, *running.online->Session());
            StartMapLoader(*running.engine, *running.online->Session());
            StartDebug(*running.engine, *running.online);
            Audio::ProvideAudioManager(
                std::make_shared<Audio::AudioManagerImpl>(running.engine->Audio(), running.engine->Dispatcher()));
            Traffic::TrafficWarnerImpl::EngineStarted();
        }
    }
    if (!completion)
        return;
    // A failed engine stops before the application hears of it.
    if (current && converted == ContextInitResult::Failed)
        Context::Deinitialize();
    completion(converted);
}
}  // namespace

ContextInitResult TypeLinkerTempl<SDKContextInitResult, ContextInitResult>::operator()(
    SDKContextInitResult result) const
{
    if (result >= ::Context::ContextInitFailed || result < ::Context::ContextInitSucceeded)
        return ContextInitResult::Failed;
    return static_cast<ContextInitResult>(result);
}

void Context::Initialize(const std::string& appKey, const std::string& appSecret, const std::string& resourceRoot,
                         const std::string& overrideRoot, std::function<void(ContextInitResult)> completion)
{
    RunningEngine& running = GlobalContext();
    // Not supported, but not left half-done either: the engine that runs stops first.
    if (running.engine)
        Deinitialize();
    const auto dispatcher = std::make_shared<CUIThreadDispatcher>();
    UIThreadDispatcherServiceLocator::Provide(dispatcher);
    dispatcher->Init();

    running.online = std::make_unique<::Context::CEngineOnlineServices>(
        ::Context::OnlineCredentials{Root::CString(appKey.c_str()), Root::CString(appSecret.c_str())});
    running.engine = std::make_unique<::Context::CEngineContext>(
        ApplicationOptions(*running.online, resourceRoot, overrideRoot), ::Context::CEngineContext::kStartLater);

    auto* const receiver = new CSDKSignalReceiver<SDKContextInitResult>(
        [generation = ++g_nGeneration, completion = std::move(completion)](SDKContextInitResult result)
        { Started(generation, result, completion); },
        /*permanent=*/false);
    running.engine->m_InitSignal.connect(receiver, &CSDKSignalReceiver<SDKContextInitResult>::Slot);
    try
    {
        running.engine->Initialize();
    }
    catch (const std::exception& error)
    {
        // No engine thread: the outcome is told as the engine would have told it.
        MORVA_LOG(Error) << "Context initialization fail with exception: " << error.what();
        running.engine->m_InitSignal.emit(::Context::ContextInitFailed);
    }
}

void Context::Deinitialize()
{
    g_bInitialized = false;
    ++g_nGeneration;
    Online::OnlineManagerServiceLocator::Provide(nullptr);
    Navigation::NavigationManagerServiceLocator::Provide(nullptr);
    RunningEngine& running = GlobalContext();
    if (running.engine)
    {
        // The map loader goes where the map manager's reports come, so that none reaches it while it goes.
        const auto removeAll = []
        {
            Debug::DebugImp::Shared().Provide(nullptr);
            Operations::OperationsManagerImpl::SharedOperationsManager().RemoveAllOperations();
            MapLoader::ProvideMapLoader(nullptr);
        };
        // On the engine thread, before its stop; at once when it never ran.
        try
        {
            running.engine->OnEngine(removeAll);
        }
        catch (const std::runtime_error&)
        {
            removeAll();
        }
        // The manager listens to the audio module, which the engine's stop destroys; the catalogue's engine work
        // ends with that stop.
        Audio::ProvideAudioManager(nullptr);
        running.engine->Deinitialize();
        Audio::ProvideVoiceCatalog(nullptr);
        running.engine.reset();
    }
    running.online.reset();
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
    {
        dispatcher->Deinit();
        UIThreadDispatcherServiceLocator::Provide(nullptr);
    }
    PermanentSignals::Clear();
}

void Context::SetActive(bool active, std::function<void()> completion)
{
    ::Context::CEngineContext* const engine = GlobalContext().engine.get();
    if (!engine)
        return;
    engine->OnEngine(
        [active, &completion]
        {
            CLowSystem::SysSetRunningBackground(!active);
            if (!completion)
                return;
            if (IUIThreadDispatcher* const dispatcher = UIThreadDispatcherServiceLocator::Shared().get())
                dispatcher->Dispatch(std::move(completion));
        });
}

bool Context::IsInitialized()
{
    return g_bInitialized;
}
}  // namespace Morva
