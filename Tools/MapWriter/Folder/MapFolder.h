#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "MapWriter/Package/PakWriter.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A map folder of the maps storage folder: "{code}.{provider}.{YYYY}.{MM}" (or "wcl" for the world map) holding
// the map's files, either loose as {code}{extension} or as entries {code}{extension} of the package
// {code}.pak, with regional maps in sub-folders of their own. The code is written as given, in any case, so
// that a test can write "MCO.l2g". Two folders of one code with different versions are two models.
//
//   MapWriter::MapFolder germany;
//   germany.code = "deu";
//   germany.files.files[MapWriter::EMapFileKind::Level2] = l2g;
//   MapWriter::WriteMapFolder(storage, germany);  // storage/deu.x.2018.06/deu.l2g
namespace MapWriter
{
enum class EMapStorage
{
    LooseFiles,
    Package,
};

struct MapFiles
{
    std::map<EMapFileKind, Bytes> files;
    // Loose "{name}.pt" files, by name; they sit beside the package as well.
    std::map<std::string, Bytes> publicTransport;
    // The Zstandard dictionary of a file, "{file name}.dict" beside the files or the package.
    std::map<EMapFileKind, Bytes> dictionaries;
};

struct MapFolder
{
    std::string code;
    std::string provider = "x";
    int year = 2018;
    int month = 6;
    // Written instead of the name made of code, provider and version: "wcl", "deu02", ".hidden.1.2".
    std::optional<std::string> folderName;

    EMapStorage storage = EMapStorage::LooseFiles;
    PakWriter::EFormat packageFormat = PakWriter::EFormat::ByteNames;
    // Package entries are named {entryCode}{extension}; the code unless given.
    std::optional<std::string> packageEntryCode;

    MapFiles files;
    std::vector<MapFolder> regions;
};

// "{code}.{provider}.{YYYY}.{MM}", or the given folder name.
std::string MapFolderName(const MapFolder& folder);
// The file a map file's dictionary is read from, beside it: "{file name}.dict".
std::string DictionaryFileName(const std::string& mapFileName);

// Writes the folder below parent and its regions below it; returns the folder's path. Throws
// std::runtime_error when a file cannot be written.
std::filesystem::path WriteMapFolder(const std::filesystem::path& parent, const MapFolder& folder);
}  // namespace MapWriter
