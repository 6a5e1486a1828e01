/*
 * Runs a navigation engine whose positions come from a custom data source and whose modules are
 * picked by options. The options are turned into engine options, and the context built from them
 * gets a pointer to an online part with hooks for starting and stopping clients, routing and
 * session. The constructor then loads the maps, connects the position source and chooses a voice;
 * the accessors pass on to the context's modules. Work that touches position or voice goes through
 * OnEngine. On destruction the source is detached before the context goes.
 */
#include "DriveReplay/DriveEngine.h"

#include "DriveReplay/DriveOnline.h"
#include "DriveReplay/RemoteFlags.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextEngine/IEngineOnline.h"
#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace DriveReplay
{
namespace
{
// Search, traffic, routing and position are requested for every drive; the others depend on the
// options. Only the address of online is stored, so it must outlive the context made from the
// result.
Context::EngineOptions EngineOptionsOf(const DriveEngine::Options& options, Context::IEngineOnline& online)
{
    Context::EngineOptions engine;
    engine.commonWorkers = options.commonWorkers;
    engine.modules = {Context::EModule::Search, Context::EModule::Traffic, Context::EModule::Routing,
                      Context::EModule::Position};
    if (options.navigation)
        engine.modules.push_back(Context::EModule::Navigation);
    if (options.audio)
        engine.modules.push_back(Context::EModule::Audio);
    // The view pointer is also the switch: a null view means no renderer module.
    if (options.rendererView != nullptr)
    {
        engine.modules.push_back(Context::EModule::Renderer);
        engine.renderer.view = options.rendererView;
    }
    engine.navigation = {options.reverseGeocoder, options.navigationWorkers};
    engine.online = &online;
    return engine;
}
}  // namespace

// What a drive has online: a remote control with its flags, online routing over the directions service.
class DriveEngine::COnline final : public Context::IEngineOnline
{
public:
    explicit COnline(const Options& options) : m_remoteFlags(options.remoteFlags), m_directions(options.directions)
    {
    }

    // Without a session of the engine's own: the online drive's session is its online routing's.
    Library::CFuture<bool> StartSession(Context::CEngineContext&) override { return Library::MakeReadyFuture(true); }
    bool IsSessionOffline() const override { return false; }
    void StartClients(Context::CEngineContext&) override
    {
        // Without flags no remote control is provided. StopClients resets the locator in both
        // cases.
        if (!m_remoteFlags.empty())
            Online::RemoteControlServiceLocator::Provide(
                std::make_unique<CRemoteFlags>(Root::CString(m_remoteFlags.c_str())));
    }
    void StartRouting(Context::CEngineContext& engine) override
    {
        // An empty directions setting leaves m_pOnline null, so the drive has no online routing;
        // StopRouting's reset then does nothing.
        if (!m_directions.empty())
            m_pOnline = std::make_unique<CDriveOnline>(engine, m_directions);
    }
    void StopClients() override { Online::RemoteControlServiceLocator::Reset(); }
    void StopRouting() override { m_pOnline.reset(); }
    void StopSession() override {}

private:
    const std::string m_remoteFlags;
    const std::string m_directions;
    std::unique_ptr<CDriveOnline> m_pOnline;
};

// The context is given the address of *m_pOnline, so that must be built first. Members are
// initialised in the order the class declares them, not the order written here, so the
// declarations have to keep m_pOnline ahead of m_pContext.
DriveEngine::DriveEngine(Options options)
    : m_pOnline(std::make_unique<COnline>(options)),
      m_pContext(std::make_unique<Context::CEngineContext>(EngineOptionsOf(options, *m_pOnline)))
{
    MapReader::IMapManager& maps = m_pContext->Maps();
    maps.LoadMaps(maps.GetAvailableOfflineMaps(Root::CFilePath()));
    // Finding no maps is not an error here; the result is kept for HasMaps, and the caller
    // decides.
    m_bMaps = !maps.GetLoadedMaps().empty();
    m_pSource = std::make_shared<Position::CPositionDataSourceCustom>();
    // Audio is asked for only if the option also put its module into the engine; m_pAudio then
    // serves as the test for choosing a voice.
    if (options.audio)
        m_pAudio = &m_pContext->Audio();
    OnEngine(
        [&]
        {
            // The source is set before updating starts, so the first updates already come from it.
            Position().SetPositionDataSource(m_pSource);
            Position().StartUpdating();
        });
    if (m_pAudio)
        ChooseVoice(options.voice);
}

// An empty folder means autodetection, and if that finds nothing the current voice stays. A named
// folder must match an installed voice exactly by the last part of its path; otherwise the
// exception leaves the constructor.
void DriveEngine::ChooseVoice(const std::string& folder)
{
    if (folder.empty())
    {
        const Audio::AudioVoice detected = m_pAudio->AutodetectVoice();
        // The lambdas capture locals by reference, so this relies on OnEngine returning only after
        // the work has run.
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
    // This has to come before the reset, because OnEngine needs a running context. Resetting the
    // context here, while m_pOnline still exists, keeps the online part available for its stop
    // calls.
    OnEngine([&] { Position().SetPositionDataSource(nullptr); });
    m_pContext.reset();
}

bool DriveEngine::HasMaps() const
{
    return m_bMaps;
}

Navigation::CSDKNavigation& DriveEngine::Navigation()
{
    return m_pContext->Navigation();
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
    // The work goes to the context that is currently running, not through m_pContext, so one must
    // be running whenever this is called.
    Context::CEngineContext::Running().OnEngine(work);
}
}  // namespace DriveReplay
