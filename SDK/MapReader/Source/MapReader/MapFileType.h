#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// The kinds of file that make up one country map, each a sibling file {base}{extension} or the entry
// {iso}{extension} of the package {base}.pak. The numbers are stored and exchanged; never renumber them.
enum EMapFileType : uint8_t
{
    MfpNoType = 0,
    MfpNameFile = 1,
    MfpLevel0File = 2,
    MfpLevel1File = 3,
    MfpLevel2File = 4,
    MfpNHNameFile = 5,
    MfpCofFile = 6,
    MfpAdrhFile = 7,
    MfpTrafficFile = 8,
    MfpSignFile = 9,
    MfpArea0File = 10,
    MfpArea1File = 11,
    MfpArea2File = 12,
    MfpArea9File = 13,
    MfpPostalExtFile = 14,
    MfpPhonemFile = 15,
    MfpTownBlockFile = 16,
    MfpLandmarksFile = 17,
    MfpArabicZipFile = 18,
    Mfp2DCityMapsFile = 19,
    MfpImages = 20,  // "images.pak" in the map folder, shared by every map there; it has no slot
    Mfp3DCityMapsFile = 21,
    Mfp3DCityMapsNiceFile = 22,
    Mfp3DCityMapsHullFile = 23,
    MfpCamFile = 24,
    MfpRIDFile = 25,
    MfpTIDFile = 26,
    MfpLevel9File = 27,
    MfpANHFile = 28,
    MfpNewArea0File = 29,
    MfpNewArea1File = 30,
    MfpNewArea2File = 31,
    MfpNewArea9File = 32,
    MfpNHStreetsFile = 33,
    MfpArea6File = 34,
    MfpArea7File = 35,
    MfpArea8File = 36,
    MfpMapHeader = 37,
    MfpLogisticsFile = 38,
    MfpSpeedProfileGraphFile = 39,
    MfpPoiTreeFile = 40,
    MfpPoiNameFile = 41,
    MfpFtsFile = 42,
    MfpHeightmapFile = 43,
    MfpGraph0 = 44,  // the routing graph of graph level n is MfpGraph0 + n
    MfpGraph1 = 45,
    MfpGraph2 = 46,
    MfpGraph3 = 47,
    MfpGraph4 = 48,
    MfpOverlayFile = 49,  // the routing overlay's cells
    MfpFileLastIndex = 50,
};

namespace MapReader
{
// Kinds 1 to 49 but 20 have a file slot.
bool HasFileSlot(EMapFileType type);
// The extension with its dot (".l2g"); null for a kind without a slot.
const char* GetMapFileExtension(EMapFileType type);
// What the file holds and its extension, as errors name it: "names file (.nam)".
std::string DescribeMapFileKind(EMapFileType type);
// The kind of an extension with its dot; MfpNoType for none.
EMapFileType FindMapFileType(std::string_view extension);
}  // namespace MapReader

// The enumerator's name; "MfpNoType" for a value outside 1 to 50.
std::ostream& operator<<(std::ostream& stream, EMapFileType type);
