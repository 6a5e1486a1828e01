#pragma once

#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DriveReplay
{
class CDriveLog;
}  // namespace DriveReplay

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace MorvaHost
{
// The signpost lists a drive publishes, kept to be drawn (SignSvg.h) as "signs-<t>.svg", t the drive log's
// milliseconds when the list came. Only the signs on the route are kept, and a list is kept when it differs from
// the one kept before in more than its distances, which shrink at every fix; an empty list ends the one shown, so
// the same signs met again are kept again. Made before the drive and gone before navigation.
//
//   SignPictures signs(navigation, run.Log());
//   ... the drive ...
//   for (const std::filesystem::path& file : signs.Write(folder)) ...
class SignPictures : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    SignPictures(Navigation::INavigationSignals& navigation, const DriveReplay::CDriveLog& log);

    // The files written into the folder, in the order of their lists; throws when one cannot be written.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& folder) const;

private:
    void Signposts(const std::vector<Navigation::CNaviSignInfo>& signs);

    const DriveReplay::CDriveLog& m_log;
    mutable std::mutex m_mutex;
    std::vector<Navigation::CNaviSignInfo> m_shown;  // the last list kept, empty once one ended it
    std::vector<std::pair<int64_t, std::vector<Navigation::CNaviSignInfo>>> m_lists;
};

// Where --svg writes: a folder given holds the route's picture as route.svg and the pictures of moments beside it;
// a file given is the route's picture, and those pictures go into its folder.
struct PictureFiles
{
    std::filesystem::path route;
    std::filesystem::path folder;
};
PictureFiles PictureFilesOf(const std::string& svgArgument);
}  // namespace MorvaHost
