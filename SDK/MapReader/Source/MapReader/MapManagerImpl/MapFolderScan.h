#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CStorageFolderNames.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The layout of a maps storage folder, and the scan that finds the maps in it:
//
//   maps/
//     deu.x.2018.06/deu.l2g ...               a country map: {code}.{part 2}.{YYYY}.{MM}/{code}.l2g
//     fra.x.2018.09/fra.pak                   the same as one package
//     MCO.x.2018.06/MCO.l2g                   the code in any case; the files spelled like the folder
//     ita.x.2018.06/ita01.x.2018.06/ita01.l2g a regional map, in a folder without country files
//     ita.x.2018.06/ita02/ita02.l2g           a regional map without version of its own: its folder's
//     wcl/wcl.l2g                             the world overview map, the only folder without "."
//     aut.x.2018.09/aut.l2g.online            a map of the online map cache
//
// Of two folders of one map the one of the greater version (year and month) is used, of equal versions the one
// listed later; the other is superseded. A country map and regional maps of that country are rivals too: the
// country map stays only when it is newer than every regional map of its country.
//
//   const MapReader::TScanResult scan = MapReader::ScanMapFiles("maps", MapReader::EScanFilter::Offline);
//   for (const auto& [iso, found] : scan.m_maps) ...
namespace MapReader
{
// Which files make a folder a map folder.
enum class EScanFilter : uint8_t
{
    All,      // the level-2 file, the package or the online marker
    Offline,  // the level-2 file "{code}.l2g" or the package "{code}.pak"
    Online,   // the online marker "{code}.l2g.online"
};

struct TFoundMap
{
    // Below the scanned folder: "deu.x.2018.06", or "ita.x.2018.06/ita01.x.2018.06" for a regional map.
    Root::CFilePath m_relativeFolder;
    // The code as the folder's name spells it, and so the map's files do: "MCO" for "MCO.x.2018.06/MCO.l2g".
    Root::CString m_strFileCode;
    // The country of a regional map; empty for any other.
    Library::CIso m_countryIso;
    // The listing of the map's folder, when the scan was asked to keep it; null else.
    std::shared_ptr<const Library::CStorageFolderNames> m_names;
};

struct TScanResult
{
    std::unordered_map<Library::CIso, TFoundMap> m_maps;
    // The codes of the map folders that another of the same map superseded, joined by ", ".
    Root::CString m_strSuperseded;
    // The regional maps that another of their code or their country superseded.
    MapLoadFailures m_supersededRegions;
    // Of an offline scan, the folders named as a map that hold files of their code but neither its level-2 file
    // nor its package (and are no map of the online cache), which no load can bind.
    std::vector<std::pair<Library::CIso, TFoundMap>> m_withoutLevel2;
};

// The level-2 file of a map folder: "{folder}/{code}.l2g".
Root::CFilePath GetPathToISO(const Root::CFilePath& folder, const Root::CString& code);

// The maps of a storage folder; nothing when it cannot be listed. A map folder whose name does not begin with a
// valid code is logged and passed over; hidden folders and folders without "." but "wcl" are passed over silently.
// The folders of the country maps and world map of the codes in listed are listed whole, which answers the tests
// of their files, and each found map keeps its listing for the binding of its files.
TScanResult ScanMapFiles(const Root::CFilePath& folder, EScanFilter filter,
                         const std::vector<Library::CIso>& listed = {});
}  // namespace MapReader
