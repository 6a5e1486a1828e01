#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace MorvaServices
{
// One file of a package: its path below the maps storage folder, as the engine stores it and the catalogue names it
// ("mco.osm.2016.03/mco.l2g"), where it is read from, its size and its CRC-32 (zlib's).
struct ContentFile
{
    std::string path;
    std::filesystem::path source;
    uint64_t size = 0;
    uint32_t crc = 0;
};

// A map package: the files of one built map (its code in map), or a country in regions, whose files are those of its
// regions. A voice package: the files of one voice's folder (its name in voice, the files' paths below the voices
// storage folder: "en-tts/info2.ini"), its language ("en-us") and its speaker's gender ("female", "male" or none).
struct ContentPackage
{
    std::string id;
    std::string title;
    std::string map;
    bool required = false;
    std::vector<ContentFile> files;
    std::vector<ContentPackage> regions;
    std::string voice;
    std::string language;
    std::string gender;
};

struct ContentGroup
{
    std::string id;
    std::string title;
    std::vector<std::string> packageIds;
};

// The content server's catalogue: the map groups and their packages, made of the files of maps as the map builder
// writes them. Read from a description that names each package's map by its code, and from maps storage folders,
// searched in the order given for the folder of each map ("mco.osm.2016.03", "deu.osm.2014.11/deu01.osm.2014.11",
// "wcl"); of several folders of one map in one storage folder, the last by name (the newest version):
//
//   {"required": [{"id": "world", "title": "World overview", "map": "wcl"}],
//    "groups": [{"id": "europe", "title": "Europe", "packages": [
//        {"id": "mco", "title": "Monaco", "map": "mco"},
//        {"id": "deu", "title": "Germany", "regions": [{"id": "deu-west", "title": "West", "map": "deu01"}, ...]}]}]}
//
// The required packages belong to every group, before the group's own. The voice packages are a list of their own,
// each the files of a voice's folder, searched for in the voices storage folders in the order given:
//
//   {"voices": [{"id": "voice-en-us", "title": "English (America)", "voice": "en-tts", "language": "en-us",
//                "gender": "female"}]}
//
// A description has groups, voices or both.
//
//   const ContentCatalogue catalogue("content/catalogue.json", {"content/maps"}, {"content/voices"});
//   for (const ContentPackage* package : catalogue.GroupPackages("europe")) ...
class ContentCatalogue
{
public:
    // Throws std::runtime_error with the reason: a description that cannot be read or is not of this form, an id or
    // a file path used twice, a map or voice whose folder no storage folder holds.
    ContentCatalogue(const std::filesystem::path& description, const std::vector<std::filesystem::path>& mapsFolders,
                     const std::vector<std::filesystem::path>& voicesFolders = {});

    const std::vector<ContentGroup>& Groups() const { return m_groups; }
    const std::vector<ContentPackage>& Voices() const { return m_voices; }
    // The required packages, then the group's; false for a group the catalogue does not have.
    bool GroupPackages(const std::string& groupId, std::vector<const ContentPackage*>& packages) const;
    // Every package once: the required ones, then those of each group in order.
    std::vector<const ContentPackage*> AllPackages() const;
    // The map package, region or voice package of the id; null for none.
    const ContentPackage* Package(const std::string& id) const;
    // The file of the path; null for a path no package has.
    const ContentFile* File(const std::string& path) const;

private:
    void Index(const ContentPackage& package);

    std::vector<ContentGroup> m_groups;
    std::vector<std::string> m_requiredIds;
    std::vector<ContentPackage> m_voices;
    // Every top-level package by id.
    std::map<std::string, ContentPackage> m_packages;
    // Every package, region and voice package by id.
    std::map<std::string, const ContentPackage*> m_byId;
    std::map<std::string, ContentFile> m_files;
};
}  // namespace MorvaServices
