#pragma once

#include "Support/Samples/CompressedFixtures.h"

#include <string>
#include <string_view>

namespace MorvaFuzz
{
// The seed corpora of the fuzz targets below one folder: a folder named after each target, a file per seed.
class CSeedFolder
{
public:
    explicit CSeedFolder(std::string folder) : m_strFolder(std::move(folder)) {}

    void Add(std::string_view target, std::string_view name, const MorvaTest::Bytes& bytes) const;
    void Add(std::string_view target, std::string_view name, std::string_view text) const;

private:
    std::string m_strFolder;
};

// Each family of targets; the engine's own writers make the seeds of the formats it writes itself.
void WriteFileSeeds(const CSeedFolder& seeds);   // map files, packages, online lists and cache files
void WriteTextSeeds(const CSeedFolder& seeds);   // JSON, online answers, logging configuration, stored values, INI,
                                                 // NMEA, time domains
void WriteStateSeeds(const CSeedFolder& seeds);  // XML settings and the download manager's state file
void WriteCodecSeeds(const CSeedFolder& seeds);  // compressed blocks, images, Base64, polylines, VLQ
void WriteMapReaderSeeds(const CSeedFolder& seeds);  // map headers, level, rectangle and area headers, indexes,
                                                     // height maps
void WriteObjectIdSeeds(const CSeedFolder& seeds);   // the byte forms of object ids
void WriteRoadSeeds(const CSeedFolder& seeds);       // road blocks, side-data and address records
void WriteNameSeeds(const CSeedFolder& seeds);       // name files with their multilingual tables
void WriteObjectBlockSeeds(const CSeedFolder& seeds);  // blocks of bridges and tunnels, exits and world borders
void WriteRoadSignSeeds(const CSeedFolder& seeds);     // shield rules, "roadsigns.xml"
void WriteMeshSeeds(const CSeedFolder& seeds);       // area geometry blocks and landmark models
void WriteTurnSeeds(const CSeedFolder& seeds);       // bends of the road ahead
void WriteRibbonSeeds(const CSeedFolder& seeds);     // road polylines about a render tile
void WritePathGeometrySeeds(const CSeedFolder& seeds);  // ribbon arrays of path types for a path geometry object
void WriteLaneSeeds(const CSeedFolder& seeds);       // lane record payloads
void WriteGraphSeeds(const CSeedFolder& seeds);      // routing graph files, junctions and manoeuvre blocks
void WriteTrafficSeeds(const CSeedFolder& seeds);    // traffic files of TMC locations
void WriteCustomPoiSeeds(const CSeedFolder& seeds);  // custom POI JSON documents
void WriteRouteJsonSeeds(const CSeedFolder& seeds);  // junction, route element and routing settings JSON
void WriteTextureSeeds(const CSeedFolder& seeds);    // image and texture files, GL version strings
void WriteSkinSeeds(const CSeedFolder& seeds);       // skin configurations, skin files and labels
void WriteOnlineRouteSeeds(const CSeedFolder& seeds);  // online routing answers and the online route form
void WriteLegacyItfSeeds(const CSeedFolder& seeds);  // legacy itinerary documents
void WriteQuadTreePoiSeeds(const CSeedFolder& seeds);  // POI tree files of the older, quad-tree format
void WriteSignSeeds(const CSeedFolder& seeds);       // sign records
void WritePoiSeeds(const CSeedFolder& seeds);        // POI tree files
void WriteSearchSeeds(const CSeedFolder& seeds);     // search packs with request words
void WriteCountriesInfoSeeds(const CSeedFolder& seeds);  // truck values per country, "routing/CountriesInfo.xml"
// Recordings of the vehicle interpolator.
void WriteInterpolationDiagnosticsSeeds(const CSeedFolder& seeds);
void WriteAudioSeeds(const CSeedFolder& seeds);  // WAV and Ogg files, the test voices' rules files
void WriteSceneSeeds(const CSeedFolder& seeds);  // "3dm" models and effect binding texts
void WriteWaylogSeeds(const CSeedFolder& seeds);  // trip files and the index of a trip group
void WriteFontSeeds(const CSeedFolder& seeds);    // the developer GUI's font file
}  // namespace MorvaFuzz
