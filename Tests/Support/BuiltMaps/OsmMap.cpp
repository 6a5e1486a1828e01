/*
 * Writes a libosmium buffer as a PBF extract into a temporary folder, runs the map builder on it
 * and publishes the resulting map folder, together with its speed camera records, to the maps
 * storage.
 */
#include "Support/BuiltMaps/OsmMap.h"

#include "MapBuilder/Output/ExtractMap.h"
#include "MapBuilder/Output/SpeedCamFile.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Report/Progress.h"

#include "Support/Environment/TempFolder.h"

#include <osmium/io/pbf_output.hpp>
#include <osmium/io/writer.hpp>

#include <utility>

namespace MorvaTest::BuiltMaps
{
void PublishOsmMap(osmium::memory::Buffer osm, const std::string& code, const std::filesystem::path& maps)
{
    const TempFolder folder;
    const std::string extract = folder.Path("extract.osm.pbf");
    {
        osmium::io::Writer writer(extract, osmium::io::Header{}, osmium::io::overwrite::allow);
        writer(std::move(osm));
        // Closing explicitly lets write errors throw, and the extract is complete before the
        // builder opens it.
        writer.close();
    }
    MapBuilder::Progress quiet(nullptr);
    const MapBuilder::ExtractMap built = MapBuilder::BuildExtractMap(extract, code, quiet);
    MapBuilder::StagedMapFolder(maps, built.map.folder, MapBuilder::SpeedCamRecordsOf(built.map.guidance.cameras))
        .Publish();
}
}  // namespace MorvaTest::BuiltMaps
