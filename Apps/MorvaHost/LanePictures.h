#pragma once

#include "Navigation/Source/Interface/INavigationSignals.h"

#include "PAL/System/Sigslot.h"

#include <filesystem>
#include <string>

namespace DriveReplay
{
class CDriveLog;
}  // namespace DriveReplay

namespace MorvaHost
{
// Each lanes result navigation publishes drawn into the folder as "lanes-<t>.svg", t the drive log's time: per route
// road a row of its lanes as arrows, leftmost lane first, the highlighted ones filled. The log gets a line per
// picture, "lanesvg file=lanes-<t>.svg result=<hash>", the hash naming the lanes line the picture was drawn from.
// Made before the drive and gone before navigation.
class LanePictures : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    LanePictures(Navigation::INavigationSignals& navigation, DriveReplay::CDriveLog& log,
                 std::filesystem::path folder);

private:
    void Draw(const Navigation::CLanesInfo& info);

    DriveReplay::CDriveLog& m_log;
    const std::filesystem::path m_folder;
};

// The picture of one lanes result.
std::string LanesSvg(const Navigation::CLanesInfo& info, int64_t t);
}  // namespace MorvaHost
