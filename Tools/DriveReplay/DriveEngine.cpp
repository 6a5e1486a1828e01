#include "DriveReplay/DriveEngine.h"

#include "DriveReplay/DriveOnline.h"
#include "DriveReplay/RemoteFlags.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Context/Source/ContextAudio/AudioStart.h"
#include "Context/Source/ContextNavigation/NavigationServicesOfEngine.h"
#include "Context/Source/ContextRouting/CSearchRoadLocator.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Search/Source/Search/Module/ISDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Base/CSingleton.h"

#include <stdexcept>

namespace DriveReplay
{
namespace
{
// The engine's services with the drive's own reverse geocoder and pool where it has them.
Navigation::NavigationServices Adjusted(const Navigation::NavigationServices& services,
                                        Search::ISDKReverseGeocoder* reverseGeocoder, Library::IExecutor* pool)
{
    Navigation::NavigationServices changed{services.position,
                                           services.routing,
                                           reverseGeocoder ? *reverseGeocoder : services.reverseGeocoder,
                                           services.traffic,
                                           services.maps,
                                           services.dispatcher,
                                           services.timer,
                                           pool ? *pool : services.commonPool};
    changed.audio = services.audio;
    changed.onlineRouting = services.onlineRouting;
    changed.onlineTraffic = services.onlineTraffic;
    changed.remoteControl = services.remoteControl;
    return changed;
}
}  // namespace

DriveEngine::DriveEngine(Options options)
{
    Library::CThreadPoolManager::Initialize();
    const std::shared_ptr<MapReader::IMapManager> maps = MapReader::IMapManager::SharedInstance();
    maps->Initialize();
    maps->LoadMaps(maps->GetAvailableOfflineMaps(Root::CFilePath()));
    m_bMaps = !maps->GetLoadedMaps().empty();
    Search::ISDKSearch::SharedInstance()->Initialize();
    if (!Library::CDispatcher::CreateThread())
        throw std::runtime_error("the engine thread did not start");
    Routing::RoadLocatorService::Provide(
        std::make_shared<Context::CSearchRoadLocator>(*Search::ISDKSearch::SharedInstance()->GetReverseGeocoder()));
    Routing::ISDKRouting::SharedInstance()->Initialize(nullptr);
    Traffic::ISDKTraffic::SharedInstance()->Initialize();
    if (!options.directions.empty())
        m_pOnline = std::make_unique<CDriveOnline>(*Routing::ISDKRouting::SharedInstance(), options.directions);
    m_pSource = std::make_shared<Position::CPositionDataSourceCustom>();
    if (options.navigationWorkers > 0)
    {
        m_pNavigationPool = std::make_unique<Library::LFThreadPool>("Drive navigation pool", options.navigationWorkers);
        m_pNavigationPool->TryCreate();
    }
    if (!options.remoteFlags.empty())
        Online::RemoteControlServiceLocator::Provide(
            std::make_unique<CRemoteFlags>(Root::CString(options.remoteFlags.c_str())));
    OnEngine(
        [&]
        {
            Position().Initialize();
            Position().SetPositionDataSource(m_pSource);
            Position().StartUpdating();
            if (options.audio)
            {
                Context::StartAudio(*maps);
                m_pAudio = &Audio::CSDKAudio::SharedPrivateInstance();
            }
            m_pNavigation = std::make_unique<Navigation::CSDKNavigation>(
                Adjusted(Context::NavigationServicesOfEngine(m_pAudio), options.reverseGeocoder, m_pNavigationPool.get()));
            m_pNavigation->Initialize();
        });
    if (m_pAudio && !options.voice.empty())
        ChooseVoice(options.voice);
}

void DriveEngine::ChooseVoice(const std::string& folder)
{
    for (const Audio::AudioVoice& voice : m_pAudio->GetInstalledVoices().GetValue())
        if (voice.m_path.GetFileName() == Root::CString(folder.c_str()))
        {
            OnEngine([&] { m_pAudio->SetVoice(voice); });
            return;
        }
    throw std::runtime_error("voice " + folder + " is not installed");
}

DriveEngine::~DriveEngine()
{
    OnEngine(
        [&]
        {
            m_pNavigation->Deinitialize();
            m_pNavigation.reset();
            if (m_pAudio)
                Context::StopAudio();
            Position().SetPositionDataSource(nullptr);
            Position().Deinitialize();
        });
    if (m_pNavigationPool)
        m_pNavigationPool->TryInvalidateAndDestroy();
    m_pOnline.reset();
    Online::RemoteControlServiceLocator::Reset();
    Traffic::ISDKTraffic::SharedInstance()->Deinitialize();
    Routing::ISDKRouting::SharedInstance()->Deinitialize();
    Routing::RoadLocatorService::Provide(nullptr);
    auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
    dispatcher.RunAsync(Library::CDispatchedHandler::Create("StopDrive", [&dispatcher] { dispatcher.Terminate(); }));
    Library::CDispatcher::WaitForTermination();
    Root::CSingleton<Library::CTimer>::ref().Terminate();
    Search::ISDKSearch::SharedInstance()->Deinitialize();
    MapReader::IMapManager::SharedInstance()->Deinitialize();
    Library::CThreadPoolManager::Deinitialize();
}

bool DriveEngine::HasMaps() const
{
    return m_bMaps;
}

Position::CSDKPosition& DriveEngine::Position()
{
    return Position::CSDKPosition::SharedPrivateInstance();
}

Routing::ISDKRouting& DriveEngine::Routing()
{
    return *Routing::ISDKRouting::SharedInstance();
}

void DriveEngine::OnEngine(const std::function<void()>& work)
{
    if (!Root::CSingleton<Library::CDispatcher>::ref().RunSync(Library::CDispatchedHandler::Create("Drive", work)))
        throw std::runtime_error("the engine thread is not running");
}
}  // namespace DriveReplay
