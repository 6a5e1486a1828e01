/*
 * Turns the extract's cameras and those the facade returns for the map's box into tuples of the
 * same fields and compares the two lists as wholes. A missing, additional, repeated or altered
 * camera therefore makes the one comparison fail.
 */
#include "MapBuilder/Verify/CameraChecks.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include "Library/Source/Geo/LongRect.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace MapBuilder
{
namespace
{
// Id, x, y, type, speed limit, imperial, heading in whole degrees (-1 for none, then both ways).
using ReadCamera = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, bool, int32_t>;
}  // namespace

void CheckCameras(Verification& verification)
{
    std::vector<ReadCamera> expected;
    // These tuples keep the order of guidance.cameras while the read ones are sorted, so the
    // comparison relies on the extract's cameras being in ascending order, by id first.
    for (const SpeedCamera& camera : verification.map.guidance.cameras)
        expected.emplace_back(camera.id, camera.position.x, camera.position.y, camera.type, camera.speedLimit,
                              camera.mph, camera.heading ? int32_t{*camera.heading} : -1);
    const MapWriter::Bounds& box = verification.map.box;
    std::vector<ReadCamera> read;
    for (const MapReader::CSpeedCamera& camera : Take(verification.reader.GetSpeedCameras(
             Library::LONGRECT(box.left, box.top, box.right, box.bottom))))
    {
        const Library::Heading& heading = camera.GetHeading();
        // A heading counts only if it is valid and the camera does not watch both ways; otherwise
        // -1 is compared. Rounding to whole degrees makes 89.6 read as 90.
        const bool oneWay = heading.IsValid() && !camera.IsBothWays();
        read.emplace_back(camera.GetCameraId(), camera.GetPosition().lX, camera.GetPosition().lY, camera.GetType(),
                          camera.GetSpeedLimit(), camera.IsImperial(),
                          oneWay ? static_cast<int32_t>(std::lround(heading.Get())) : -1);
    }
    std::sort(read.begin(), read.end());
    // Equal counts in the message mean that a field of some camera differs.
    if (read != expected)
        verification.Fail("the speed-camera database gives " + std::to_string(read.size()) +
                          " cameras in the map's box, not the extract's " + std::to_string(expected.size()) +
                          " or not as the extract has them");
}
}  // namespace MapBuilder
