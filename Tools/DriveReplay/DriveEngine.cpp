#include "DriveReplay/DriveEngine.h"

#include "DriveReplay/DriveOnline.h"
#include "DriveReplay/RemoteFlags.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextNavigation/NavigationServicesOfEngine.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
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
                                           services.trajectories,
                                           services.routing,
                                           reverseGeocoder ? *reverseGeocoder : services.reverseGeocoder,
                                           services.traffic,
                                           services.maps,
                                           services.mapReader,
                                           services.dispatcher,
                                           services.timer,
                                           pool ? *pool : services.commonPool};
    changed.audio = services.audio;
    changed.onlineRouting = services.onlineRouting;
    changed.onlineTraffic = services.onlineTraffic;
    changed.remoteControl = services.remoteControl;
    return changed;
}

Context::EngineOptions EngineOptionsOf(const DriveEngine::Options& options)
{
    Context::EngineOptions engine;
    engine.commonWorkers = options.commonWorkers;
    engine.modules = {Context::EModule::Search, Context::EModule::Traffic, Context::EModule::Routing,
                      Context::EModule::Position};
    if (options.audio)
        engine.modules.push_back(Context::EModule::Audio);
    return engine;
}
}  // namespace

DriveEngine::DriveEngine(Options options)
    : m_pContext(std::make_unique<Context::CEngineContext>(EngineOptionsOf(options)))
{
    MapReader::IMapManager& maps = m_pContext->Maps();
    maps.LoadMaps(maps.GetAvailableOfflineMaps(Root::CFilePath()));
    m_bMaps = !maps.GetLoadedMaps().empty();
    if (!options.directions.empty())
        m_pOnline = std::make_unique<CDriveOnline>(Routing(), m_pContext->RoutingMaps(), options.directions);
    m_pSource = std::make_shared<Position::CPositionDataSourceCustom>();
    if (options.navigationWorkers > 0)
    {
        m_pNavigationPool = std::make_unique<Library::LFThreadPool>("Drive navigation pool", options.navigationWorkers);
        m_pNavigationPool->TryCreate();
    }
    if (!options.remoteFlags.empty())
        Online::RemoteControlServiceLocator::Provide(
            std::make_unique<CRemoteFlags>(Root::CString(options.remoteFlags.c_str())));
    if (options.audio)
        m_pAudio = &m_pContext->Audio();
    OnEngine(
        [&]
        {
            Position().SetPositionDataSource(m_pSource);
            Position().StartUpdating();
            if (!options.navigation)
                return;
            m_pNavigation = std::make_unique<Navigation::CSDKNavigation>(
                Adjusted(Context::NavigationServicesOfEngine(*m_pContext, m_pAudio), options.reverseGeocoder,
                         m_pNavigationPool.get()));
            m_pNavigation->Initialize();
        });
    if (m_pAudio)
        ChooseVoice(options.voice);
}

void DriveEngine::ChooseVoice(const std::string& folder)
{
    if (folder.empty())
    {
        const Audio::AudioVoice detected = m_pAudio->AutodetectVoice();
        if (!detected.m_path.IsEmpty())
            OnEngine([&] { m_pAudio->SetVoice(detected); });
        return;
    }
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
            if (m_pNavigation)
                m_pNavigation->Deinitialize();
            m_pNavigation.reset();
            Position().SetPositionDataSource(nullptr);
        });
    if (m_pNavigationPool)
        m_pNavigationPool->TryInvalidateAndDestroy();
    m_pOnline.reset();
    Online::RemoteControlServiceLocator::Reset();
    m_pContext.reset();
}

bool DriveEngine::HasMaps() const
{
    return m_bMaps;
}

Position::CSDKPosition& DriveEngine::Position()
{
    return m_pContext->Position();
}

Routing::ISDKRouting& DriveEngine::Routing()
{
    return m_pContext->Routing();
}

void DriveEngine::OnEngine(const std::function<void()>& work)
{
    if (!Root::CSingleton<Library::CDispatcher>::ref().RunSync(Library::CDispatchedHandler::Create("Drive", work)))
        throw std::runtime_error("the engine thread is not running");
}
}  // namespace DriveReplay
