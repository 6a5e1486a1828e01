#include "MorvaHost/NavigateCommand.h"

#include "MorvaHost/LaneAssistPictures.h"
#include "MorvaHost/LanePictures.h"
#include "MorvaHost/MapLoad.h"
#include "MorvaHost/NavigatePicture.h"
#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/RouteEnds.h"
#include "MorvaHost/SignPictures.h"
#include "MorvaHost/TraceFixes.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/DriveRun.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Async/ErrorText.h"
#include "PAL/Filesystem/WholeFileWrite.h"
#include "PAL/Graphics/GL/CPngHostView.h"
#include "PAL/System/CLowMem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace MorvaHost
{
namespace
{
// Of the drive's clock, waited at most after it for a sound still heard to end.
constexpr std::chrono::milliseconds kLongestSound{60000};
// The lane-assist pictures, of a phone's lane-assist panel.
constexpr int32_t kLaneAssistWidth = 480;
constexpr int32_t kLaneAssistHeight = 320;

void WriteFile(const std::string& file, const std::string& text)
{
    if (const std::string failed = PAL::Filesystem::WriteWholeFile(file, text); !failed.empty())
        throw std::runtime_error("cannot write " + file + ": " + failed);
}

Library::LONGPOSITION FirstMapCentre(const MapReader::IMapManager& maps)
{
    const std::optional<Library::CIso> first = FirstCountryMap(maps);
    if (!first)
        throw std::runtime_error(NoMapLoaded());
    return maps.GetMap(*first)->GetMapRectangle().GetCenter();
}

Library::LONGPOSITION Found(Search::ISDKSearch& search, const char* which, const std::string& text,
                            const Library::LONGPOSITION& centre)
{
    const RouteEnd end = FindRouteEnd(search, centre, text);
    std::printf("%s: %s at %.5f, %.5f\n", which, end.label.c_str(), end.position.lY / 1e5, end.position.lX / 1e5);
    return end.position;
}

// A log line of the kind whose fields begin with the text.
bool IsEvent(const std::string& line, const std::string& kind, const std::string& fields = std::string())
{
    const std::string prefix = " " + kind + (fields.empty() ? "" : " " + fields);
    const size_t at = line.find(' ');
    return at != std::string::npos && line.compare(at, prefix.size(), prefix) == 0 &&
           (line.size() == at + prefix.size() || line[at + prefix.size()] == ' ');
}

// What the summary counts of the drive's lines, as they come.
struct DriveCounts
{
    size_t fixes = 0;
    size_t recomputes = 0;
    size_t waypoints = 0;
    bool finished = false;

    void Take(const std::string& line)
    {
        fixes += IsEvent(line, "fix");
        recomputes += IsEvent(line, "recompute", "begin");
        waypoints += IsEvent(line, "waypoint");
        finished = finished || IsEvent(line, "finish");
    }
};

// The drive's lines printed, and written to the events file, as they come: a day's drive keeps none of them. The
// file takes its name once whole.
class EventLines
{
public:
    explicit EventLines(const std::string& file) : m_file(file)
    {
        if (!m_file.empty())
            m_out.emplace(m_file);
    }

    void Take(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
        {
            std::printf("%s\n", line.c_str());
            counts.Take(line);
            if (m_out)
                m_out->Append(line + '\n');
        }
    }

    // The file whole under its name; throws when a write failed.
    void Close()
    {
        if (!m_out)
            return;
        if (const std::string failed = m_out->Finish(); !failed.empty())
            throw std::runtime_error("cannot write " + m_file + ": " + failed);
    }

    DriveCounts counts;

private:
    const std::string m_file;
    std::optional<PAL::Filesystem::CWholeFileWriter> m_out;
};
}  // namespace

bool NavigateTrace(const NavigateArguments& arguments)
{
    try
    {
        // Counted first, then read again as the drive takes them: a day's trace is never held whole.
        const size_t fixCount = CountTraceFixes(arguments.trace);
        TraceFixReader fixes(arguments.trace);
        // The counting's pieces are gone: they would otherwise stay resident below the engine's blocks.
        CLowMem::MemReleaseFree();
        // The sink is chosen before the engine starts the audio module.
        std::shared_ptr<PAL::Sound::CNullSoundSink> wav;
        if (!arguments.wavFile.empty())
        {
            wav = PAL::Sound::MakeWavFileSink(arguments.wavFile);
            PAL::Sound::SoundInitialize(wav);
        }
        // The renderer's view outlives the run; the pictures' folder is there before the drive.
        PAL::Graphics::CPngHostView laneAssistHost("", kLaneAssistWidth, kLaneAssistHeight);
        if (!arguments.laneAssistFolder.empty())
        {
            std::error_code error;
            std::filesystem::create_directories(arguments.laneAssistFolder, error);
            if (!std::filesystem::is_directory(arguments.laneAssistFolder))
                throw std::runtime_error("cannot write " + arguments.laneAssistFolder + ": no such folder can be made");
        }
        DriveReplay::CDriveRun::Options options;
        options.audio = arguments.sound || !arguments.wavFile.empty();
        options.voice = arguments.voice;
        options.virtualClock = arguments.virtualClock;
        options.warnings = arguments.warnings;
        options.analyzers = arguments.analyzers;
        if (!arguments.laneAssistFolder.empty())
            options.rendererView = &laneAssistHost;
        // The voice instructions always: each announcement is a line with its distance.
        options.analyzers.push_back(Navigation::ISDKNavigation::ENaviAnalyzer::Instructions);
        DriveReplay::CDriveRun run(options);
        if (!run.Engine().HasMaps())
            throw std::runtime_error("no map is loaded");
        // The instructions are a voice's own sentences: without one nothing would be heard.
        if (options.audio && run.Engine().Audio()->CurrentVoice().m_path.IsEmpty())
            throw std::runtime_error("no voice is installed (res/voices of the resources or data folder) to speak "
                                     "the instructions" +
                                     (wav ? " into " + arguments.wavFile : std::string()));
        // Gone before the run, whose navigation it listens to.
        const NavigatePicture picture(run.Engine().Navigation());
        SignPictures signs(run.Engine().Navigation(), run.Log());
        // --svg takes the drive's picture and, beside it, a picture of each lanes result and signpost list.
        std::optional<PictureFiles> pictures;
        std::optional<LanePictures> lanePictures;
        if (!arguments.svgFile.empty())
        {
            pictures = PictureFilesOf(arguments.svgFile);
            lanePictures.emplace(run.Engine().Navigation(), run.Log(), pictures->folder);
        }
        std::optional<LaneAssistPictures> laneAssist;
        if (!arguments.laneAssistFolder.empty())
            laneAssist.emplace(run.Engine().Context().RenderEngine(), run.Engine().Position(),
                               run.Engine().Navigation(),
                               arguments.oldLaneAssistGenerator ? Map::LatOld : Map::LatSimple, laneAssistHost,
                               run.Log(), arguments.laneAssistFolder);
        const Context::CEngineContext& engine = run.Engine().Context();
        const Library::LONGPOSITION centre = FirstMapCentre(engine.Maps());
        std::vector<Library::LONGPOSITION> stops{Found(engine.Search(), "from", arguments.from, centre)};
        for (const std::string& place : arguments.via)
            stops.push_back(Found(engine.Search(), "via", place, centre));
        stops.push_back(Found(engine.Search(), "to", arguments.to, centre));
        const std::vector<Library::LONGPOSITION> via(stops.begin() + 1, stops.end() - 1);
        // The route the route command computes between the same ends.
        const std::shared_ptr<Routing::IRoute> route =
            run.ComputeRoute(stops, HostRouteSettings(Routing::CarBasic, Routing::Fastest));
        if (!route)
            throw std::runtime_error("no route: " + run.Log().Text());
        std::printf("navigate: %.0f m along %zu fixes of %s, %s\n", route->Length(), fixCount, fixes.File().c_str(),
                    arguments.virtualClock ? "on a virtual clock" : "at their recorded pace");
        run.Navigate(route);
        EventLines events(arguments.eventsFile);
        run.Replay([&fixes] { return fixes.Next(); },
                   [&events](const std::vector<std::string>& lines) { events.Take(lines); });
        events.Close();
        if (laneAssist)
            if (const std::string failure = laneAssist->Failure(); !failure.empty())
                throw std::runtime_error(failure);
        if (pictures)
        {
            WriteFile(pictures->route.string(), picture.Draw(engine.MapReader(), via));
            std::printf("picture: %s\n", pictures->route.c_str());
            for (const std::filesystem::path& sign : signs.Write(pictures->folder))
                std::printf("picture: %s\n", sign.c_str());
        }
        if (wav)
        {
            // The sink writes only what it heard, the whole file after each block, and says which it could not. A
            // sound still heard at the drive's end is in the file only once it has ended.
            const auto ended = [&wav]
            {
                const std::vector<PAL::Sound::PlayedBlock> played = wav->Played();
                return std::all_of(played.begin(), played.end(),
                                   [](const PAL::Sound::PlayedBlock& block) { return block.ended; });
            };
            const bool quiet = run.RunUntil(ended, kLongestSound);
            const std::vector<PAL::Sound::PlayedBlock> played = wav->Played();
            if (!quiet)
                throw std::runtime_error("cannot write " + arguments.wavFile + ": a sound was still heard " +
                                         std::to_string(kLongestSound.count() / 1000) + " s after the drive");
            const auto unkept = std::find_if(played.begin(), played.end(),
                                             [](const PAL::Sound::PlayedBlock& block) { return !block.taken; });
            if (unkept != played.end())
                throw std::runtime_error(unkept->unkept);
            if (played.empty())
                throw std::runtime_error("cannot write " + arguments.wavFile + ": nothing was heard");
            std::printf("wav: %s\n", arguments.wavFile.c_str());
        }
        const DriveCounts& counted = events.counts;
        std::printf("navigated: %zu fixes, %zu recomputes, %zu waypoints passed, %s\n", counted.fixes,
                    counted.recomputes, counted.waypoints, counted.finished ? "finished" : "not finished");
        return true;
    }
    catch (...)
    {
        std::printf("%s failed: %s\n", arguments.laneAssistFolder.empty() ? "navigate" : "lane-assist",
                    Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
