/*
 * Draws and saves a picture for each new one the lane-assist view makes, and keeps count for a
 * verdict at the end. The view and this object both listen to m_lanesChanged; Shown compares the
 * view's picture count with m_nTaken to tell whether the result gave a new picture. If so, it
 * renders one frame, has the host view write it and logs the outcome. Failure later reads the
 * counters that Shown left.
 */
#include "MorvaHost/LaneAssistPictures.h"

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveLog.h"
#include "DriveReplay/DriveRecorder.h"

#include "Renderer/Source/3D/Engine/CEngine.h"

#include "PAL/Graphics/GL/CPngHostView.h"

#include <utility>

namespace MorvaHost
{
namespace
{
constexpr float kFrameSeconds = 1.0f / 30.0f;
}  // namespace

// Each road adds at least "-", so a non-empty text means a road came before and a separator is
// due. Lane indexes count from 0 and the printed numbers from 1: index 1 on the first road and
// indexes 0 and 1 on the second give "2|1,2".
std::string HighlightedLanes(const Navigation::CLanesInfo& info)
{
    std::string text;
    for (const Navigation::CRouteRoadData& road : info.m_roads)
    {
        if (!text.empty())
            text += '|';
        std::string numbers;
        for (size_t lane = 0; lane < road.m_lanes.size(); ++lane)
        {
            if (road.m_lanes[lane].IsHighlighted())
                numbers += (numbers.empty() ? "" : ",") + std::to_string(lane + 1);
        }
        text += numbers.empty() ? "-" : numbers;
    }
    return text;
}

LaneAssistPictures::LaneAssistPictures(Renderer::CEngine& engine, Position::ISDKPosition& position,
                                       Navigation::INavigationSignals& navigation, Map::ELaneAssistType type,
                                       PAL::Graphics::CPngHostView& host, DriveReplay::CDriveLog& log,
                                       std::filesystem::path folder)
    : m_engine(engine), m_host(host), m_log(log), m_folder(std::move(folder)),
      m_generator(type == Map::LatOld ? "old" : "simple")
{
    // The view takes each result first, so that this one sees the picture it made.
    DriveReplay::DriveEngine::OnEngine(
        [&]
        {
            m_pView = std::make_shared<Map::CLaneAssist3D>(type, engine, position, navigation);
            navigation.m_lanesChanged.connect(this, &LaneAssistPictures::Shown);
        });
}

LaneAssistPictures::~LaneAssistPictures()
{
    // Disconnected before the view goes, because Shown uses m_pView without a null check.
    disconnect_all();
    DriveReplay::DriveEngine::OnEngine([&] { m_pView.reset(); });
}

void LaneAssistPictures::Shown(const Navigation::CLanesInfo& info)
{
    if (!m_pView->GeometryValid() || m_pView->PicturesMade() == m_nTaken)
        return;
    // Marked as taken before it is drawn, so a picture that fails to be written is not tried again
    // with the next result.
    m_nTaken = m_pView->PicturesMade();
    m_engine.StartFrame({}, nullptr);
    m_pView->Update(kFrameSeconds);
    m_engine.FinishFrame(nullptr);
    const int64_t t = m_log.Now();
    const std::string name = "lane-assist-" + std::to_string(t) + ".png";
    const bool written = m_host.WriteTo((m_folder / name).string());
    if (written)
        ++m_nFiles;
    else if (m_strUnwritten.empty())
        m_strUnwritten = (m_folder / name).string();
    m_log.Add("laneassist", "file=" + name + (written ? "" : " unwritten") + " generator=" + m_generator +
                                " result=" + DriveReplay::TextHash(DriveReplay::LanesFields(info)) +
                                " highlighted=" + HighlightedLanes(info));
}
std::string LaneAssistPictures::Failure() const
{
    // Filled by reference from the lambda, which relies on OnEngine returning only after it ran.
    // An unwritten picture is reported even when others were written.
    std::string failure;
    DriveReplay::DriveEngine::OnEngine(
        [&]
        {
            if (!m_strUnwritten.empty())
                failure = "cannot write " + m_strUnwritten;
            else if (m_nFiles == 0)
                failure = "no lane-assist picture: the drive met no junction whose lanes the view shows";
        });
    return failure;
}
}  // namespace MorvaHost
