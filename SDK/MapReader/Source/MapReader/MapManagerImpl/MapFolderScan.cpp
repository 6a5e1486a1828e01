#include "MapReader/Source/MapReader/MapManagerImpl/MapFolderScan.h"

#include "Library/Source/File/CFile.h"
#include "PAL/Filesystem/CLowIO.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using MapReader::EScanFilter;
using MapReader::TFoundMap;

const char* const kWorldMap = "wcl";

struct TCandidate
{
    Library::CIso iso;
    TFoundMap found;
    int32_t version;
    size_t order;  // in the listing; of equal versions the later wins
};

// The name up to its first ".", or all of it.
Root::CString CodeText(const Root::CString& name)
{
    return name.Left(name.Find(U'.'));
}

// "YYYY.MM" of parts 3 and 4 of a folder name ("deu.x.2018.06"), a missing or empty part empty; empty when it has
// no part 3.
Root::CString VersionText(const Root::CString& name)
{
    const std::string_view text(name.GetBuffer(), name.GetBufferSize());
    const size_t first = text.find('.');
    const size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return Root::CString();
    const std::string_view parts = text.substr(second + 1);
    const size_t dot = parts.find('.');
    const std::string_view month =
        dot == std::string_view::npos ? std::string_view() : parts.substr(dot + 1, parts.find('.', dot + 1) - dot - 1);
    std::string version(parts.substr(0, dot));
    version.append(".").append(month);
    return Root::CString(std::move(version));
}

// Comparable as signed numbers; a folder without version is older than any with one.
int32_t Version(const Root::CString& text)
{
    if (text.IsEmpty())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(Root::CStringConversion::ToTimeFromDynamicDate(text));
}

bool Exists(const Root::CFilePath& path)
{
    return CLowIO::LowFileExists(path.GetBuffer());
}

// The file name of the folder exists, as the folder's listing tells where there is one that can, else as the system
// tells.
bool Exists(const Root::CFilePath& folder, const Root::CString& name, const Library::CStorageFolderNames* names)
{
    using EListed = Library::CStorageFolderNames::EListed;
    const EListed listed = names && !names->HasAppOverride()
                               ? names->Find(std::string_view(name.GetBuffer(), name.GetBufferSize()))
                               : EListed::Unknown;
    return listed == EListed::Unknown ? Exists(Root::CFilePath(folder).AddPath(name)) : listed == EListed::Present;
}

bool Accepts(EScanFilter filter, const Root::CFilePath& folder, const Root::CString& code,
             const Library::CStorageFolderNames* names = nullptr)
{
    // Each look-up asks every storage root: only the ones the filter needs are made.
    const Root::CString level2 = code + ".l2g";
    const auto offline = [&] { return Exists(folder, level2, names) || Exists(folder, code + ".pak", names); };
    const auto online = [&] { return Exists(folder, level2 + ".online", names); };
    switch (filter)
    {
    case EScanFilter::Offline:
        return offline();
    case EScanFilter::Online:
        return online();
    case EScanFilter::All:
        break;
    }
    return offline() || online();
}

std::optional<Library::CIso> ParseCode(const Root::CString& code, const Root::CFilePath& folder)
{
    try
    {
        return Library::CIso(code.GetBuffer());
    }
    catch (const std::invalid_argument& error)
    {
        MORVA_LOG(Error) << "Read invalid iso \"" << code.GetBuffer() << "\" from map folder \""
                         << Root::CFilePath(folder).AddPath("*.*").GetBuffer()
                         << "\", map will be ignored, exception: " << error.what();
        return std::nullopt;
    }
}

// The names of the folders in folder, hidden ones left out, in the platform's order.
std::vector<Root::CString> SubFolderNames(const Root::CFilePath& folder)
{
    std::vector<Root::CFilePath> paths;
    Library::CFile::GetDirectoriesInDirectory(folder, paths, /*recursive=*/false, /*withOverrides=*/false);
    std::vector<Root::CString> names;
    for (const Root::CFilePath& path : paths)
        names.push_back(path.GetFileName());
    return names;
}

class CMapFolderScan
{
public:
    CMapFolderScan(const Root::CFilePath& folder, EScanFilter filter, const std::vector<Library::CIso>& listed)
        : m_folder(folder), m_eFilter(filter), m_listed(listed)
    {
    }

    void AddMapFolder(const Root::CString& name)
    {
        if (name.Find(U'.') == name.end() && name != kWorldMap)
            return;
        const Root::CString code = CodeText(name);
        const std::optional<Library::CIso> iso = ParseCode(code, m_folder);
        if (!iso)
            return;
        const Root::CFilePath mapFolder = Root::CFilePath(m_folder).AddPath(name);
        std::shared_ptr<const Library::CStorageFolderNames> names;
        if (std::find(m_listed.begin(), m_listed.end(), *iso) != m_listed.end())
            names = std::make_shared<const Library::CStorageFolderNames>(mapFolder);
        if (Accepts(m_eFilter, mapFolder, code, names.get()))
            Add(*iso, {name, code, Library::CIso(), std::move(names)}, VersionText(name));
        else if (!AddRegionalMaps(*iso, mapFolder, name) && m_eFilter == EScanFilter::Offline &&
                 HoldsFilesWithoutLevel2(mapFolder, code))
            m_withoutLevel2.emplace_back(*iso, TFoundMap{name, code, Library::CIso(), nullptr});
    }

    MapReader::TScanResult Resolve()
    {
        MapReader::TScanResult result;
        std::vector<TCandidate> newest = NewestOfEachCode(result);
        for (size_t index = 0; index < newest.size(); ++index)
        {
            if (!newest[index].iso.IsEmpty() && newest[index].found.m_countryIso.IsEmpty())
                SettleWithRegions(newest[index], newest, result);
        }
        for (const TCandidate& map : newest)
            if (!map.iso.IsEmpty())
                result.m_maps.emplace(map.iso, map.found);
        result.m_withoutLevel2 = m_withoutLevel2;
        return result;
    }

private:
    void Add(const Library::CIso& iso, TFoundMap found, const Root::CString& version)
    {
        m_candidates.push_back({iso, std::move(found), VersionOf(version), m_candidates.size()});
    }

    // The maps of one release share their version, whose conversion reads the time zone: once a text a scan.
    int32_t VersionOf(const Root::CString& text)
    {
        const auto known = m_versions.find(text);
        return known != m_versions.end() ? known->second : m_versions.emplace(text, Version(text)).first->second;
    }

    // A map's files in a folder that the offline filter refused: the level-2 file and the package are missing, and
    // the folder is no map of the online cache either.
    static bool HoldsFilesWithoutLevel2(const Root::CFilePath& folder, const Root::CString& code)
    {
        const Library::CStorageFolderNames names(folder);
        const std::string prefix = std::string(code.GetBuffer()) + ".";
        return !names.StartingWith(prefix).empty() && !Accepts(EScanFilter::Online, folder, code, &names);
    }

    // Whether a regional map was found.
    bool AddRegionalMaps(const Library::CIso& country, const Root::CFilePath& countryFolder,
                         const Root::CString& countryName)
    {
        const size_t before = m_candidates.size();
        for (const Root::CString& name : SubFolderNames(countryFolder))
        {
            const Root::CString code = CodeText(name);
            if (!Accepts(m_eFilter, Root::CFilePath(countryFolder).AddPath(name), code))
                continue;
            const std::optional<Library::CIso> iso = ParseCode(code, countryFolder);
            if (!iso)
                continue;
            const Root::CString own = VersionText(name);
            Add(*iso, {Root::CFilePath(countryName).AddPath(name), code, country, nullptr},
                own.IsEmpty() ? VersionText(countryName) : own);
        }
        return m_candidates.size() > before;
    }

    std::vector<TCandidate> NewestOfEachCode(MapReader::TScanResult& result) const
    {
        std::vector<TCandidate> newest;
        for (const TCandidate& candidate : m_candidates)
        {
            const auto rival = std::find_if(newest.begin(), newest.end(),
                                            [&candidate](const TCandidate& kept) { return kept.iso == candidate.iso; });
            if (rival == newest.end())
                newest.push_back(candidate);
            else if (rival->version > candidate.version)
                Supersede(candidate, result);
            else
                Supersede(std::exchange(*rival, candidate), result);
        }
        return newest;
    }

    // A country map stays only when it is newer than every regional map of its country; else they stay. The losers
    // are marked by an empty code; the country comes by value, as it may be one of them.
    static void SettleWithRegions(TCandidate country, std::vector<TCandidate>& newest, MapReader::TScanResult& result)
    {
        const auto ofCountry = [&country](const TCandidate& map)
        { return !map.iso.IsEmpty() && map.found.m_countryIso == country.iso; };
        const bool countryStays =
            std::none_of(newest.begin(), newest.end(),
                         [&](const TCandidate& map)
                         {
                             return ofCountry(map) && (map.version > country.version ||
                                                       (map.version == country.version && map.order > country.order));
                         });
        for (TCandidate& map : newest)
        {
            if (countryStays ? ofCountry(map) : map.iso == country.iso)
            {
                Supersede(map, result);
                map.iso = Library::CIso();
            }
        }
    }

    static void Supersede(const TCandidate& map, MapReader::TScanResult& result)
    {
        if (!map.found.m_countryIso.IsEmpty())
        {
            result.m_supersededRegions.emplace_back(map.iso, MapReader::EMapReaderLoadStatus::Superseded, false);
            return;
        }
        if (!result.m_strSuperseded.IsEmpty())
            result.m_strSuperseded += ", ";
        result.m_strSuperseded += map.found.m_strFileCode;
    }

    const Root::CFilePath m_folder;
    const EScanFilter m_eFilter;
    const std::vector<Library::CIso>& m_listed;
    std::vector<TCandidate> m_candidates;
    std::vector<std::pair<Library::CIso, TFoundMap>> m_withoutLevel2;
    std::map<Root::CString, int32_t> m_versions;
};
}  // namespace

namespace MapReader
{
Root::CFilePath GetPathToISO(const Root::CFilePath& folder, const Root::CString& code)
{
    return Root::CFilePath(folder).AddPath(code + ".l2g");
}

TScanResult ScanMapFiles(const Root::CFilePath& folder, EScanFilter filter, const std::vector<Library::CIso>& listed)
{
    CMapFolderScan scan(folder, filter, listed);
    for (const Root::CString& name : SubFolderNames(folder))
        scan.AddMapFolder(name);
    return scan.Resolve();
}
}  // namespace MapReader
