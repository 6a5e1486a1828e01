/*
 * Builds, once and in the constructor, a catalogue of map and voice packages from a JSON
 * description and the folders it names, computing checksums as it reads the files. Packages are
 * read recursively, a country through its regions, and then entered into one index by package id
 * and one by file path. The id index holds pointers, so the packages must stay at their addresses
 * after indexing. A package that lacks a needed field or folder, or an id or file path used twice,
 * ends construction with an exception.
 */
#include "MorvaServices/ContentCatalogue.h"

#include <cjson/cJSON.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace MorvaServices
{
namespace
{
using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

std::string Text(const cJSON* element, const char* name)
{
    // A missing member, one of another type and a null element all read as empty, so callers need
    // to test for empty alone.
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(element, name);
    return cJSON_IsString(member) ? member->valuestring : "";
}

// Reads the file whole, computing its CRC-32 as zlib does.
ContentFile ReadFile(const std::filesystem::path& source, const std::string& path)
{
    std::ifstream stream(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without the end bit, and is refused
    // here rather than listed with size 0.
    if (!stream && !stream.eof())
        throw std::runtime_error("\"" + source.string() + "\" cannot be read");
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                            static_cast<uInt>(bytes.size()));
    return {path, source, bytes.size(), static_cast<uint32_t>(crc)};
}

// The folders of the storage folder whose name is the code, or begins with the code and ".", sorted by name.
std::vector<std::filesystem::path> FoldersOfCode(const std::filesystem::path& folder, const std::string& code)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With the error code, a storage folder that is missing gives no entries instead of an
    // exception, so the caller can go on to the next one.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        // The dot keeps regional folders out: "deu" takes "deu" and "deu.2", not "deu01".
        if (entry.is_directory() && (name == code || name.rfind(code + ".", 0) == 0))
            found.push_back(entry.path());
    }
    // Directory order is unspecified; callers rely on the sort when they take the last folder.
    std::sort(found.begin(), found.end());
    return found;
}

// The folder of the map in the storage folder, as a path below it: a regional map's ("deu01") in its country's.
std::optional<std::filesystem::path> MapFolder(const std::filesystem::path& storage, const std::string& code)
{
    // Five characters mark a regional code, its first three the country: "deu01" is looked for
    // inside the folders of "deu".
    if (code.size() != 5)
    {
        const std::vector<std::filesystem::path> folders = FoldersOfCode(storage, code);
        return folders.empty() ? std::nullopt : std::optional(folders.back().lexically_relative(storage));
    }
    std::optional<std::filesystem::path> newest;
    // A later country folder replaces the result just when it holds the region: with "deu.1/deu01"
    // and an empty "deu.2" the result is "deu.1/deu01".
    for (const std::filesystem::path& country : FoldersOfCode(storage, code.substr(0, 3)))
    {
        const std::vector<std::filesystem::path> regions = FoldersOfCode(country, code);
        if (!regions.empty())
            newest = regions.back().lexically_relative(storage);
    }
    return newest;
}

// The files directly in the folder below the storage folder, by name, their paths below the storage folder.
std::vector<ContentFile> FolderFiles(const std::filesystem::path& storage, const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(storage / folder))
    {
        if (entry.is_regular_file())
            sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    std::vector<ContentFile> files;
    // The generic form has "/" on every platform, which matters because the path is both an index
    // key and part of a web address.
    for (const std::filesystem::path& source : sources)
        files.push_back(ReadFile(source, (folder / source.filename()).generic_string()));
    return files;
}

// The files of the map's folder in the first storage folder that has one, by name.
std::vector<ContentFile> MapFiles(const std::string& code, const std::vector<std::filesystem::path>& mapsFolders)
{
    for (const std::filesystem::path& storage : mapsFolders)
    {
        const std::optional<std::filesystem::path> folder = MapFolder(storage, code);
        if (!folder)
            continue;
        // The first storage folder with the map decides: if the map's folder there is empty, later
        // storage folders are not tried.
        std::vector<ContentFile> files = FolderFiles(storage, *folder);
        if (files.empty())
            throw std::runtime_error("the folder of the map \"" + code + "\" holds no file");
        return files;
    }
    throw std::runtime_error("no maps folder holds the map \"" + code + "\"");
}

// A voice package: the files of the voice's folder in the first voices storage folder that has one.
ContentPackage ReadVoice(const cJSON* element, const std::vector<std::filesystem::path>& voicesFolders)
{
    ContentPackage package;
    package.id = Text(element, "id");
    package.title = Text(element, "title");
    package.voice = Text(element, "voice");
    package.language = Text(element, "language");
    package.gender = Text(element, "gender");
    // The voice names one folder directly in a storage folder, as the engine stores it.
    const std::filesystem::path folder(package.voice);
    // A name such as "a/b" or "/a" has a parent path and is refused, as are "." and "..", so the
    // joined path stays one level below the storage folder.
    if (package.id.empty() || package.title.empty() || package.voice.empty() || package.language.empty() ||
        folder.has_parent_path() || package.voice == "." || package.voice == "..")
        throw std::runtime_error("a voice without \"id\", \"title\", \"language\" or the name of its folder");
    for (const std::filesystem::path& storage : voicesFolders)
    {
        std::error_code error;
        if (!std::filesystem::is_directory(storage / folder, error))
            continue;
        package.files = FolderFiles(storage, folder);
        if (package.files.empty())
            throw std::runtime_error("the folder of the voice \"" + package.voice + "\" holds no file");
        return package;
    }
    throw std::runtime_error("no voices folder holds the voice \"" + package.voice + "\"");
}

// Reads a country by calling itself for each region, handing down required. The country's files
// are those of its regions joined in order; none are looked up for a "map" of its own.
ContentPackage ReadPackage(const cJSON* element, const std::vector<std::filesystem::path>& mapsFolders, bool required)
{
    ContentPackage package;
    package.id = Text(element, "id");
    package.title = Text(element, "title");
    package.map = Text(element, "map");
    package.required = required;
    if (package.id.empty() || package.title.empty())
        throw std::runtime_error("a package without \"id\" or \"title\"");
    const cJSON* regions = cJSON_GetObjectItemCaseSensitive(element, "regions");
    if (cJSON_IsArray(regions))
    {
        const cJSON* region = nullptr;
        cJSON_ArrayForEach(region, regions)
        {
            ContentPackage& read = package.regions.emplace_back(ReadPackage(region, mapsFolders, required));
            if (read.map.size() != 5)
                throw std::runtime_error("the region \"" + read.id + "\" names no regional map");
            package.files.insert(package.files.end(), read.files.begin(), read.files.end());
        }
        // So a country has at least one region, which is how Index and the answers tell it from a
        // plain package.
        if (package.regions.empty())
            throw std::runtime_error("the country \"" + package.id + "\" has no regions");
        return package;
    }
    if (package.map.empty())
        throw std::runtime_error("the package \"" + package.id + "\" names no map");
    package.files = MapFiles(package.map, mapsFolders);
    return package;
}
}  // namespace

ContentCatalogue::ContentCatalogue(const std::filesystem::path& description,
                                   const std::vector<std::filesystem::path>& mapsFolders,
                                   const std::vector<std::filesystem::path>& voicesFolders)
{
    std::ifstream stream(description, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const JsonPtr root(cJSON_Parse(text.c_str()), &cJSON_Delete);
    const cJSON* groups = cJSON_GetObjectItemCaseSensitive(root.get(), "groups");
    const cJSON* voices = cJSON_GetObjectItemCaseSensitive(root.get(), "voices");
    // Text that is no JSON parses to null, and cJSON finds no member in null, so this one test
    // covers an unopened file, broken JSON and absent lists.
    if (!stream.is_open() || !(cJSON_IsArray(groups) || cJSON_IsArray(voices)))
        throw std::runtime_error("\"" + description.string() +
                                 "\" is no catalogue description with \"groups\" or \"voices\"");
    const auto add = [&](const cJSON* element, bool required)
    {
        ContentPackage package = ReadPackage(element, mapsFolders, required);
        // Copied first, because the move below leaves the package's own id unspecified.
        const std::string id = package.id;
        // A second package of an id leaves the first in place, which Index then finds indexed.
        m_packages.emplace(id, std::move(package));
        Index(m_packages.at(id));
        return id;
    };
    const cJSON* element = nullptr;
    // The loop macro accepts null, so "required" may be left out.
    cJSON_ArrayForEach(element, cJSON_GetObjectItemCaseSensitive(root.get(), "required"))
    {
        m_requiredIds.push_back(add(element, true));
    }
    const cJSON* group = nullptr;
    cJSON_ArrayForEach(group, groups)
    {
        // The reference stays valid through the inner loop, which adds packages but no groups.
        ContentGroup& read = m_groups.emplace_back(ContentGroup{Text(group, "id"), Text(group, "title"), {}});
        if (read.id.empty() || read.title.empty())
            throw std::runtime_error("a group without \"id\" or \"title\"");
        cJSON_ArrayForEach(element, cJSON_GetObjectItemCaseSensitive(group, "packages"))
        {
            read.packageIds.push_back(add(element, false));
        }
    }
    cJSON_ArrayForEach(element, voices)
    {
        m_voices.push_back(ReadVoice(element, voicesFolders));
    }
    // Indexed once read whole, so that the index's pointers stay where the list holds them.
    for (const ContentPackage& voice : m_voices)
        Index(voice);
}

// Enters the package and, by recursion, its regions under their ids. It stores the address, so the
// package must already be where it will stay.
void ContentCatalogue::Index(const ContentPackage& package)
{
    // Map packages, regions and voices share this one index, so an id must be unique across them
    // all.
    if (!m_byId.emplace(package.id, &package).second)
        throw std::runtime_error("the package id \"" + package.id + "\" is used twice");
    // A country's files are its regions': indexed with the regions.
    if (package.regions.empty())
    {
        for (const ContentFile& file : package.files)
        {
            // Two packages that name the same map collide here, since their files have the same
            // paths.
            if (!m_files.emplace(file.path, file).second)
                throw std::runtime_error("the file path \"" + file.path + "\" is used twice");
        }
    }
    for (const ContentPackage& region : package.regions)
        Index(region);
}

// Appends the required packages, then the group's own. An unknown group leaves packages as it was.
bool ContentCatalogue::GroupPackages(const std::string& groupId, std::vector<const ContentPackage*>& packages) const
{
    const auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                    [&groupId](const ContentGroup& candidate) { return candidate.id == groupId; });
    if (group == m_groups.end())
        return false;
    for (const std::vector<std::string>* ids : {&m_requiredIds, &group->packageIds})
    {
        for (const std::string& id : *ids)
            packages.push_back(&m_packages.at(id));
    }
    return true;
}

// Voices are left out, and regions appear inside their country. No package comes twice, as a
// repeated id already failed in the constructor.
std::vector<const ContentPackage*> ContentCatalogue::AllPackages() const
{
    std::vector<const ContentPackage*> packages;
    for (const std::string& id : m_requiredIds)
        packages.push_back(&m_packages.at(id));
    for (const ContentGroup& group : m_groups)
    {
        for (const std::string& id : group.packageIds)
            packages.push_back(&m_packages.at(id));
    }
    return packages;
}

const ContentPackage* ContentCatalogue::Package(const std::string& id) const
{
    // Unlike m_packages, this index also knows regions and voices, so those can be asked for by id
    // as well.
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

const ContentFile* ContentCatalogue::File(const std::string& path) const
{
    // The path must match the key exactly as FolderFiles formed it: the folder below the storage
    // folder, "/" and the file name.
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}
}  // namespace MorvaServices
