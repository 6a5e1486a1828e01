#include "MapReader/Source/MapReader/MapFileType.h"

#include <array>
#include <ostream>

namespace
{
struct MapFileKind
{
    const char* name;
    const char* extension;  // null: no slot
};

constexpr std::array<MapFileKind, MfpFileLastIndex + 1> kKinds = {{
    {"MfpNoType", nullptr},
    {"MfpNameFile", ".nam"},
    {"MfpLevel0File", ".lv0"},
    {"MfpLevel1File", ".lv1"},
    {"MfpLevel2File", ".l2g"},
    {"MfpNHNameFile", ".nhn"},
    {"MfpCofFile", ".cof"},
    {"MfpAdrhFile", ".adr"},
    {"MfpTrafficFile", ".traffic0"},
    {"MfpSignFile", ".sig"},
    {"MfpArea0File", ".ar0"},
    {"MfpArea1File", ".ar1"},
    {"MfpArea2File", ".ar2"},
    {"MfpArea9File", ".ar9"},
    {"MfpPostalExtFile", ".pos"},
    {"MfpPhonemFile", ".phs"},
    {"MfpTownBlockFile", ".2dt"},
    {"MfpLandmarksFile", ".lma"},
    {"MfpArabicZipFile", ".zc"},
    {"Mfp2DCityMapsFile", ".2dc"},
    {"MfpImages", nullptr},
    {"Mfp3DCityMapsFile", ".3dc"},
    {"Mfp3DCityMapsNiceFile", ".3dn"},
    {"Mfp3DCityMapsHullFile", ".3dh"},
    {"MfpCamFile", ".cam"},
    {"MfpRIDFile", ".rid"},
    {"MfpTIDFile", ".tid"},
    {"MfpLevel9File", ".lv9"},
    {"MfpANHFile", ".anh"},
    {"MfpNewArea0File", ".ne0"},
    {"MfpNewArea1File", ".ne1"},
    {"MfpNewArea2File", ".ne2"},
    {"MfpNewArea9File", ".ne9"},
    {"MfpNHStreetsFile", ".nhs"},
    {"MfpArea6File", ".ar6"},
    {"MfpArea7File", ".ar7"},
    {"MfpArea8File", ".ar8"},
    {"MfpMapHeader", ".header"},
    {"MfpLogisticsFile", ".lat"},
    {"MfpSpeedProfileGraphFile", ".spg"},
    {"MfpPoiTreeFile", ".poi"},
    {"MfpPoiNameFile", ".pnm"},
    {"MfpFtsFile", ".fts"},
    {"MfpHeightmapFile", ".hmp"},
    {"MfpGraph0", ".g0"},
    {"MfpGraph1", ".g1"},
    {"MfpGraph2", ".g2"},
    {"MfpGraph3", ".g3"},
    {"MfpGraph4", ".g4"},
    {"MfpFileLastIndex", nullptr},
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
    return type < kKinds.size() ? kKinds[type].extension : nullptr;
}
}  // namespace MapReader

std::ostream& operator<<(std::ostream& stream, EMapFileType type)
{
    return stream << (type < kKinds.size() ? kKinds[type].name : kKinds[MfpNoType].name);
}
