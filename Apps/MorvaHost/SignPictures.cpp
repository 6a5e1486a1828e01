/*
 * Collects the on-route signs of each published signpost list during a drive and later draws the
 * kept lists to SVG files. The signal's slot fills m_lists and Write reads it, both under m_mutex;
 * m_shown holds the previous on-route list to compare with.
 */
#include "MorvaHost/SignPictures.h"

#include "MorvaHost/SignSvg.h"

#include "DriveReplay/DriveLog.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "PAL/Filesystem/WholeFileWrite.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
// The lambda takes its first sign by value so that it can overwrite distance and position with the
// other's before operator== compares the rest. Lists of different lengths are unequal.
bool SameButDistances(const std::vector<Navigation::CNaviSignInfo>& one,
                      const std::vector<Navigation::CNaviSignInfo>& other)
{
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](Navigation::CNaviSignInfo a, const Navigation::CNaviSignInfo& b)
                      {
                          a.m_dDistance = b.m_dDistance;
                          a.m_position = b.m_position;
                          return a == b;
                      });
}
}  // namespace

SignPictures::SignPictures(Navigation::INavigationSignals& navigation, const DriveReplay::CDriveLog& log) : m_log(log)
{
    navigation.m_signpostsChanged.connect(this, &SignPictures::Signposts);
}

void SignPictures::Signposts(const std::vector<Navigation::CNaviSignInfo>& signs)
{
    std::vector<Navigation::CNaviSignInfo> onRoute;
    std::copy_if(signs.begin(), signs.end(), std::back_inserter(onRoute),
                 [](const Navigation::CNaviSignInfo& sign) { return sign.m_bIsOnRoute; });
    std::lock_guard lock(m_mutex);
    if (!onRoute.empty() && !SameButDistances(onRoute, m_shown))
        m_lists.emplace_back(m_log.Now(), onRoute);
    // Replaced even when nothing was kept: the same sign at 300 m and then at 250 m adds one list,
    // while sign, empty list, sign adds two.
    m_shown = std::move(onRoute);
}

std::vector<std::filesystem::path> SignPictures::Write(const std::filesystem::path& folder) const
{
    // Held while the files are written, so a list published meanwhile waits in Signposts.
    std::lock_guard lock(m_mutex);
    std::vector<std::filesystem::path> files;
    for (const auto& [at, signs] : m_lists)
    {
        const std::filesystem::path file = folder / ("signs-" + std::to_string(at) + ".svg");
        const std::string failed = PAL::Filesystem::WriteWholeFile(file.string(), DrawSignsSvg(signs));
        if (!failed.empty())
            throw std::runtime_error("cannot write " + file.string() + ": " + failed);
        files.push_back(file);
    }
    return files;
}

PictureFiles PictureFilesOf(const std::string& svgArgument)
{
    const std::filesystem::path given(svgArgument);
    // A folder that does not exist yet is taken for a file name.
    if (std::filesystem::is_directory(given))
        return {given / "route.svg", given};
    // A bare "trip.svg" has an empty parent path, so the current folder is named as ".".
    const std::filesystem::path folder = given.parent_path();
    return {given, folder.empty() ? std::filesystem::path(".") : folder};
}
}  // namespace MorvaHost
