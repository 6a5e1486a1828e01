/*
 * Writes a map folder to disk, with its files loose or in one package, then dictionaries,
 * public-transport files and regions. MapFolderName chooses the directory, and WriteMapFolder
 * calls itself for each region with that directory as the parent. Nothing is deleted, so files
 * already in the folder that are not written again remain.
 */
#include "MapWriter/Folder/MapFolder.h"

#include <cstdio>

namespace MapWriter
{
namespace
{
// Throws for Images, which has no extension; loose files of lower kinds are already written by
// then.
std::string FileName(const std::string& base, EMapFileKind kind)
{
    return base + ExtensionOf(kind);
}

void WritePackage(const std::filesystem::path& path, const MapFolder& folder)
{
    PakWriter package(folder.packageFormat);
    const std::string entryCode = folder.packageEntryCode.value_or(folder.code);
    for (const auto& [kind, bytes] : folder.files.files)
        package.Add(FileName(entryCode, kind), std::string(bytes.begin(), bytes.end()));
    const std::string built = package.Build();
    WriteFile(path.string(), Bytes(built.begin(), built.end()));
}
}  // namespace

std::string MapFolderName(const MapFolder& folder)
{
    if (folder.folderName)
        return *folder.folderName;
    char version[16];
    // Zero-padded, so 2018 and 6 give "2018.06" and the folder "deu.x.2018.06".
    std::snprintf(version, sizeof(version), "%04d.%02d", folder.year, folder.month);
    return folder.code + "." + folder.provider + "." + version;
}

std::string DictionaryFileName(const std::string& mapFileName)
{
    return mapFileName + kDictionaryExtension;
}

std::filesystem::path WriteMapFolder(const std::filesystem::path& parent, const MapFolder& folder)
{
    const std::filesystem::path path = parent / MapFolderName(folder);
    std::filesystem::create_directories(path);

    if (folder.storage == EMapStorage::Package)
        WritePackage(path / (folder.code + kPackageExtension), folder);
    else
        for (const auto& [kind, bytes] : folder.files.files)
            WriteFile((path / FileName(folder.code, kind)).string(), bytes);

    // Dictionaries follow the name of the file they serve: with code "deu" and entry code "DEU",
    // deu.pak holds DEU.l2g and DEU.l2g.dict lies beside it.
    const std::string dictionaryBase =
        folder.storage == EMapStorage::Package ? folder.packageEntryCode.value_or(folder.code) : folder.code;
    for (const auto& [kind, bytes] : folder.files.dictionaries)
        WriteFile((path / DictionaryFileName(FileName(dictionaryBase, kind))).string(), bytes);
    for (const auto& [name, bytes] : folder.files.publicTransport)
        WriteFile((path / (name + kPublicTransportExtension)).string(), bytes);

    for (const MapFolder& region : folder.regions)
        WriteMapFolder(path, region);
    return path;
}
}  // namespace MapWriter
