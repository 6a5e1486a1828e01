/*
 * Turns each guidance camera into one database record, in the same order, copying its fields and
 * deriving the direction text and the both-ways flag from whether a heading is given.
 */
#include "MapBuilder/Output/SpeedCamFile.h"

namespace MapBuilder
{
std::vector<MapWriter::SpeedCamRecord> SpeedCamRecordsOf(const std::vector<SpeedCamera>& cameras)
{
    std::vector<MapWriter::SpeedCamRecord> records;
    for (const SpeedCamera& camera : cameras)
    {
        MapWriter::SpeedCamRecord& record = records.emplace_back();
        record.id = camera.id;
        record.latitude = camera.position.y;
        record.longitude = camera.position.x;
        record.type = camera.type;
        if (camera.heading)
            record.direction = std::to_string(*camera.heading);
        // A camera without a heading counts as watching both ways, and its direction keeps the
        // record's default.
        record.bothWays = !camera.heading;
        record.speedLimit = camera.speedLimit;
        record.street = camera.street;
        record.imperial = camera.mph;
    }
    return records;
}
}  // namespace MapBuilder
