#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Audio
{
class CSDKAudio;
}  // namespace Audio

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace Navigation
{
class CSDKNavigation;
}  // namespace Navigation

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Position
{
class CPositionDataSourceCustom;
class CSDKPosition;
}  // namespace Position

namespace Routing
{
class ISDKRouting;
}  // namespace Routing

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace DriveReplay
{
// The engine a drive runs in, started and driven: an engine context with the search, position, routing and traffic
// modules, the navigation module over them unless asked not to (its analyzers not yet switched on) and audio when
// asked, online routing and a remote control among its online services when asked, the renderer on a host view when
// given one, and the maps of the storage
// folder loaded once it has started. Positions come from a custom source that whoever drives feeds. The file roots
// and the settings store are the caller's, set up before.
//
//   DriveEngine engine({.audio = true, .voice = "en-tts"});
//   engine.OnEngine([&] { engine.Navigation().SetCurrentRoute(route); });
//   engine.Source().UpdateLocation(fix);
class DriveEngine
{
public:
    struct Options
    {
        bool audio = false;
        // The folder name of the installed voice that speaks; the one detected without.
        std::string voice;
        // Of a remote control made for the drive; none without.
        std::string remoteFlags;
        // Where the system's own directions service answers (scheme, host and port): the engine is online and its
        // recomputes go there. Offline without.
        std::string directions;
        // What navigation asks for the road at a position; the search module's without. It must outlive the engine.
        Search::ISDKReverseGeocoder* reverseGeocoder = nullptr;
        // The workers of a pool of navigation's own, for its analyzers' work; the common pool without.
        size_t navigationWorkers = 0;
        // The workers of the engine's common pool; its default count for 0.
        size_t commonWorkers = 0;
        // False: no navigation module, the position module alone (a baseline of its cost).
        bool navigation = true;
        // The view the renderer draws into, for pictures of the drive; no renderer without. It must outlive the
        // engine.
        PAL::Graphics::IHostView* rendererView = nullptr;
    };

    explicit DriveEngine(Options options);
    ~DriveEngine();
    DriveEngine(const DriveEngine&) = delete;
    DriveEngine& operator=(const DriveEngine&) = delete;

    // False when no map loaded.
    bool HasMaps() const;

    // Only with navigation.
    Navigation::CSDKNavigation& Navigation();
    Position::CSDKPosition& Position();
    Routing::ISDKRouting& Routing();
    Position::CPositionDataSourceCustom& Source() { return *m_pSource; }
    // The engine's modules and maps, for what a drive asks of them beside navigation.
    Context::CEngineContext& Context() { return *m_pContext; }
    // Null without audio.
    Audio::CSDKAudio* Audio() { return m_pAudio; }

    // Runs the work on the thread of the engine that runs and returns once it ran.
    static void OnEngine(const std::function<void()>& work);

private:
    class COnline;

    // The installed voice of that folder name; without a name the one detected, if any is.
    void ChooseVoice(const std::string& folder);

    // Started and stopped by the engine, which it outlives.
    std::unique_ptr<COnline> m_pOnline;
    std::unique_ptr<Context::CEngineContext> m_pContext;
    std::shared_ptr<Position::CPositionDataSourceCustom> m_pSource;
    Audio::CSDKAudio* m_pAudio = nullptr;
    bool m_bMaps = false;
};
}  // namespace DriveReplay
