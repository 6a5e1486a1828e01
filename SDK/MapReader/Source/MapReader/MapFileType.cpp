/*
 * Answers questions about map file types from one constant table whose row number is the numeric
 * value of the type. Going from a type to its texts is a bounds-checked index, and going from an
 * extension to a type is a search through the rows. A row without an extension stands for a type
 * that has no file of its own.
 */
#include "MapReader/Source/MapReader/MapFileType.h"

#include <array>
#include <ostream>
#include <string>

namespace
{
// The extension and the content are either both set or both null. DescribeMapFileKind relies on
// this: it tests the extension alone and then builds a string from both.
struct MapFileKind
{
    const char* name;
    const char* extension;  // null: no slot
    const char* content;    // what the file holds, as the map's errors name it
};

// Rows must stand in the order of the enum values: the third row, ".lv0", answers for the value 2.
// The compiler rejects surplus rows, but a forgotten one shifts those after it and leaves a last
// row of null pointers, so a new type needs its row at the matching place.
constexpr std::array<MapFileKind, MfpFileLastIndex + 1> kKinds = {{
    {"MfpNoType", nullptr, nullptr},
    {"MfpNameFile", ".nam", "names file"},
    {"MfpLevel0File", ".lv0", "level-0 road file"},
    {"MfpLevel1File", ".lv1", "level-1 road file"},
    {"MfpLevel2File", ".l2g", "level-2 road file"},
    {"MfpNHNameFile", ".nhn", "name-hierarchy file"},
    {"MfpCofFile", ".cof", "road side-data file"},
    {"MfpAdrhFile", ".adr", "address-range file"},
    {"MfpTrafficFile", ".traffic0", "traffic location file"},
    {"MfpSignFile", ".sig", "signpost file"},
    {"MfpArea0File", ".ar0", "level-0 area file"},
    {"MfpArea1File", ".ar1", "level-1 area file"},
    {"MfpArea2File", ".ar2", "level-2 area file"},
    {"MfpArea9File", ".ar9", "level-9 area file"},
    {"MfpPostalExtFile", ".pos", "postal code file"},
    {"MfpPhonemFile", ".phs", "phoneme file"},
    {"MfpTownBlockFile", ".2dt", "town block file"},
    {"MfpLandmarksFile", ".lma", "landmarks file"},
    {"MfpArabicZipFile", ".zc", "Arabic postal code file"},
    {"Mfp2DCityMapsFile", ".2dc", "2D city file"},
    {"MfpImages", nullptr, nullptr},
    {"Mfp3DCityMapsFile", ".3dc", "3D city file"},
    {"Mfp3DCityMapsNiceFile", ".3dn", "detailed 3D city file"},
    {"Mfp3DCityMapsHullFile", ".3dh", "3D city hull file"},
    {"MfpCamFile", ".cam", "speed camera file"},
    {"MfpRIDFile", ".rid", "road id file"},
    {"MfpTIDFile", ".tid", "traffic id file"},
    {"MfpLevel9File", ".lv9", "level-9 road file"},
    {"MfpANHFile", ".anh", "address-point file"},
    {"MfpNewArea0File", ".ne0", "level-0 land area file"},
    {"MfpNewArea1File", ".ne1", "level-1 land area file"},
    {"MfpNewArea2File", ".ne2", "level-2 land area file"},
    {"MfpNewArea9File", ".ne9", "level-9 land area file"},
    {"MfpNHStreetsFile", ".nhs", "house-number streets file"},
    {"MfpArea6File", ".ar6", "level-6 area file"},
    {"MfpArea7File", ".ar7", "level-7 area file"},
    {"MfpArea8File", ".ar8", "level-8 area file"},
    {"MfpMapHeader", ".header", "map header file"},
    {"MfpLogisticsFile", ".lat", "logistics file"},
    {"MfpSpeedProfileGraphFile", ".spg", "speed profile file"},
    {"MfpPoiTreeFile", ".poi", "POI file"},
    {"MfpPoiNameFile", ".pnm", "POI names file"},
    {"MfpFtsFile", ".fts", "search index file"},
    {"MfpHeightmapFile", ".hmp", "height map file"},
    {"MfpGraph0", ".g0", "level-0 graph file"},
    {"MfpGraph1", ".g1", "level-1 graph file"},
    {"MfpGraph2", ".g2", "level-2 graph file"},
    {"MfpGraph3", ".g3", "level-3 graph file"},
    {"MfpGraph4", ".g4", "level-4 graph file"},
    {"MfpOverlayFile", ".ovl", "routing overlay file"},
    {"MfpFileLastIndex", nullptr, nullptr},
}};
}  // namespace

namespace MapReader
{
bool HasFileSlot(EMapFileType type)
{
    return GetMapFileExtension(type) != nullptr;
}

const char* GetMapFileExtension(EMapFileType type)
{
    // A value beyond the table gives null just as a row without an extension does, so callers need
    // a single test.
    return type < kKinds.size() ? kKinds[type].extension : nullptr;
}

std::string DescribeMapFileKind(EMapFileType type)
{
    // This test also proves that the value is within the table and that the pointers used below
    // are not null.
    if (!HasFileSlot(type))
        return "a file of no known kind";
    // For the row of ".nam" this gives "names file (.nam)".
    return std::string(kKinds[type].content) + " (" + kKinds[type].extension + ")";
}

EMapFileType FindMapFileType(std::string_view extension)
{
    for (size_t type = 0; type < kKinds.size(); ++type)
    {
        // The null test comes first, because a string_view must not be compared with a null
        // pointer. The match is exact, with dot and case: ".poi" is found, "poi" and ".POI" are
        // not. The extensions are distinct, so at most one row matches.
        if (kKinds[type].extension && extension == kKinds[type].extension)
            return static_cast<EMapFileType>(type);
    }
    // Also the answer for an empty extension, since no row holds an empty one.
    return MfpNoType;
}
}  // namespace MapReader

std::ostream& operator<<(std::ostream& stream, EMapFileType type)
{
    // A value beyond the table is printed under the name of MfpNoType, so the log alone can't tell
    // the two apart.
    return stream << (type < kKinds.size() ? kKinds[type].name : kKinds[MfpNoType].name);
}
