#pragma once

#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

#include "PAL/System/Sigslot.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace DriveReplay
{
class CDriveLog;
}  // namespace DriveReplay

namespace PAL::Graphics
{
class CPngHostView;
}  // namespace PAL::Graphics

namespace MorvaHost
{
// The lane-assist view of a drive, made with the generator asked for: each picture it shows is drawn by the engine
// into the renderer's host view and written into the folder as "lane-assist-<t>.png", t the drive log's time. The
// log gets a line per picture, "laneassist file=lane-assist-<t>.png generator=simple result=<hash>
// highlighted=2|1,2", the hash naming the lanes line the picture was made from and, per route road in driving
// order, the numbers of its highlighted lanes (1 the rightmost, "-" for none). Made on any thread once the engine
// runs with its renderer on the host view, before the drive; gone before navigation.
class LaneAssistPictures : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    LaneAssistPictures(Renderer::CEngine& engine, Position::ISDKPosition& position,
                       Navigation::INavigationSignals& navigation, Map::ELaneAssistType type,
                       PAL::Graphics::CPngHostView& host, DriveReplay::CDriveLog& log, std::filesystem::path folder);
    ~LaneAssistPictures() override;
    LaneAssistPictures(const LaneAssistPictures&) = delete;
    LaneAssistPictures& operator=(const LaneAssistPictures&) = delete;

    // Why the folder does not hold a picture of every lanes result the view showed: the first picture that could
    // not be written, or none shown at all; empty when each was written. Asked once the drive ended.
    std::string Failure() const;

private:
    // After the view took the result: a new picture is drawn and written.
    void Shown(const Navigation::CLanesInfo& info);

    Renderer::CEngine& m_engine;
    PAL::Graphics::CPngHostView& m_host;
    DriveReplay::CDriveLog& m_log;
    const std::filesystem::path m_folder;
    const std::string m_generator;
    std::shared_ptr<Map::CLaneAssist3D> m_pView;
    // The view's pictures taken so far, and of them the files written and the first that was not.
    size_t m_nTaken = 0;
    size_t m_nFiles = 0;
    std::string m_strUnwritten;
};

// Per route road the numbers of its highlighted lanes, 1 the rightmost, "-" for none: "2|1,2".
std::string HighlightedLanes(const Navigation::CLanesInfo& info);
}  // namespace MorvaHost
