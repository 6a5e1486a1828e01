/*
 * Answers whether a map's files exist from one listing of the map's folder, and goes to the disk
 * only for what the listing leaves unknown. A scope object registers itself in a thread-local
 * pointer for its lifetime, and the free functions at the end consult it there. A path is asked
 * about as a stem plus an extension: what the listing tells of a stem is worked out once,
 * remembered, and then searched by extension. Scopes nest through the outer pointer, so they must
 * end in reverse order and on the thread that made them.
 */
#include "MapReader/Source/MapReader/Map/MapFolderListing.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMapFile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace MapReader
{
namespace
{
thread_local const CScopedMapFolderListing* t_pListing = nullptr;

constexpr std::string_view kPackage = ".pak";

// The folder as the start of the paths in it; empty when nothing in it can be known absent: no folder, which names
// no place of its own, or one that names a package, whose files are read through it and are no plain names.
std::string PrefixOf(std::string folder)
{
    // "maps/deu" and "maps/deu//" both become "maps/deu/", while a folder of slashes alone ends up
    // empty.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder.empty() || Library::CFile::NamesPackage(folder) ? std::string() : folder + "/";
}

using EListed = Library::CStorageFolderNames::EListed;

// Library::CFile::Exists of path + extension.
bool ExistsOnDisk(const Root::CFilePath& path, std::string_view extension)
{
    if (extension.empty())
        return Library::CFile::Exists(path);
    std::string whole(path.GetBuffer(), path.GetBufferSize());
    whole += extension;
    return Library::CFile::Exists(Root::CFilePath(Root::CString(std::move(whole))));
}

// The same, after what the listing told of it: a binding asks this of some fifty kinds of file, mostly absent.
inline bool Exists(EListed listed, const Root::CFilePath& path, std::string_view extension)
{
    return listed == EListed::Unknown ? ExistsOnDisk(path, extension) : listed == EListed::Present;
}

// Whether the name and what is joined to it name a package.
bool CompletesPackage(std::string_view name, std::string_view extension)
{
    return Library::CFile::NamesPackage(std::string(name) + std::string(extension));
}

// Whether the last characters of name may begin a ".pak" that what is joined to it completes.
bool MayBeginPackage(std::string_view name)
{
    // A cheap first test that may say yes too often; CompletesPackage decides. "deu.pa" has 3
    // characters from its last dot, fewer than the 4 of ".pak", so an extension "k" could complete
    // it; "deu.lv0" has 4 and cannot.
    const size_t dot = name.rfind('.');
    return dot != std::string_view::npos && name.size() - dot < kPackage.size();
}
}  // namespace

CScopedMapFolderListing::CScopedMapFolderListing(const Root::CFilePath& folder,
                                                 std::shared_ptr<const Library::CStorageFolderNames> names)
    : m_strFolder(PrefixOf(folder.GetBuffer())), m_pOuter(t_pListing)
{
    // With an empty prefix m_names stays null, even if a listing was passed in, and both Find
    // methods then answer Unknown.
    if (!m_strFolder.empty())
        m_names = names ? std::move(names) : std::make_shared<const Library::CStorageFolderNames>(folder);
    t_pListing = this;
}

CScopedMapFolderListing::~CScopedMapFolderListing()
{
    t_pListing = m_pOuter;
}

inline Library::CStorageFolderNames::EListed CScopedMapFolderListing::Answer(const TStem& stem,
                                                                             std::string_view extension) const
{
    return stem.loose ? FindLoose(stem, extension) : stem.whole;
}

inline Library::CStorageFolderNames::EListed CScopedMapFolderListing::FindLoose(const TStem& stem,
                                                                                std::string_view extension) const
{
    // Three cases stay with the disk: the bare folder path, an extension that names a package by
    // itself, and a package name formed across the join, such as "deu.p" + "ak".
    if ((stem.below.empty() && extension.empty()) || Library::CFile::NamesPackage(extension) ||
        (stem.seam && CompletesPackage(stem.below, extension)))
        return EListed::Unknown;
    // The binary search relies on StartingWith giving the names in ascending order; cutting the
    // same beginning off each of them keeps that order.
    const auto found = std::lower_bound(stem.endings.begin(), stem.endings.end(), extension,
                                        [](const auto& ending, std::string_view key) { return ending.first < key; });
    return found != stem.endings.end() && found->first == extension ? found->second : m_names->Unlisted();
}

Library::CStorageFolderNames::EListed CScopedMapFolderListing::Find(const Root::CFilePath& path,
                                                                    std::string_view extension) const
{
    // A "/" in the extension would move the path into another folder or a package, where the
    // answer worked out for the stem no longer holds.
    if (!m_names || std::find(extension.begin(), extension.end(), '/') != extension.end())
        return EListed::Unknown;
    return Answer(StemOf(std::string_view(path.GetBuffer(), path.GetBufferSize())), extension);
}

std::pair<Library::CStorageFolderNames::EListed, Library::CStorageFolderNames::EListed>
CScopedMapFolderListing::Find(const std::shared_ptr<const TMapFileStems>& stems, std::string_view extension) const
{
    if (!m_names || std::find(extension.begin(), extension.end(), '/') != extension.end())
        return {EListed::Unknown, EListed::Unknown};
    // Compares the pointers, not the paths, so the slots that share one stems object skip even the
    // search in StemOf.
    if (m_pSharedStems != stems)
        Remember(stems);
    return {Answer(m_packaged, extension), Answer(m_loose, extension)};
}

void CScopedMapFolderListing::Remember(const std::shared_ptr<const TMapFileStems>& stems) const
{
    // Copied, because the reference from StemOf may not outlive the second call, which can grow or
    // overwrite m_stems. stems must not be null here.
    m_packaged = StemOf(std::string_view(stems->packaged.GetBuffer(), stems->packaged.GetBufferSize()));
    m_loose = StemOf(std::string_view(stems->loose.GetBuffer(), stems->loose.GetBufferSize()));
    m_pSharedStems = stems;
}

// The reference holds only until the next call that adds a stem. A stem the listing cannot judge
// is remembered too, with whole left at Unknown.
const CScopedMapFolderListing::TStem& CScopedMapFolderListing::StemOf(std::string_view path) const
{
    for (const TStem& known : m_stems)
    {
        if (known.path == path)
            return known;
    }
    constexpr size_t kRemembered = 4;
    // The first four stems are appended, which brings m_nNextStem round to 0 again; the fifth then
    // replaces slot 0, the oldest. Assigning a fresh TStem clears the endings and flags of the one
    // before.
    TStem& stem = m_stems.size() < kRemembered ? m_stems.emplace_back() : (m_stems[m_nNextStem] = TStem());
    m_nNextStem = (m_nNextStem + 1) % kRemembered;
    stem.path = path;
    if (!path.starts_with(m_strFolder))
        return stem;
    const std::string_view below = path.substr(m_strFolder.size());
    stem.below = below;
    const size_t slash = below.find('/');
    if (slash == std::string_view::npos)
    {
        if (Library::CFile::NamesPackage(below))
            return stem;
        stem.loose = true;
        stem.seam = MayBeginPackage(below);
        // For the stem "deu", a listed "deu.lv0" is kept as the ending ".lv0". The endings are
        // views, so the names must stay in storage that m_names keeps alive.
        for (const auto& [name, listed] : m_names->StartingWith(below))
            stem.endings.emplace_back(std::string_view(name).substr(below.size()), listed);
        return stem;
    }
    // An entry of a package in the folder: the package is what the listing can show absent.
    const std::string_view package = below.substr(0, slash);
    // For "deu.pak/deu" below the folder, the package is "deu.pak". Only its absence is carried
    // over to the entries: a package that is there tells nothing of what it holds, so the answer
    // stays Unknown.
    if (package.ends_with(kPackage) && below.find('/', slash + 1) == std::string_view::npos &&
        m_names->Find(package) == EListed::Absent)
        stem.whole = EListed::Absent;
    return stem;
}

bool KnownAbsentWhileBinding(const Root::CFilePath& path, std::string_view extension)
{
    // Unknown gives false just as Present does, so false does not mean that the file exists.
    return t_pListing != nullptr && t_pListing->Find(path, extension) == EListed::Absent;
}

bool MapFileExists(const Root::CFilePath& path, std::string_view extension)
{
    return Exists(t_pListing ? t_pListing->Find(path, extension) : EListed::Unknown, path, extension);
}

bool MapFileExists(const std::shared_ptr<const TMapFileStems>& stems, std::string_view extension)
{
    // Stands in for null stems; both answers are then Unknown, and the disk is asked about the
    // extension alone.
    static const TMapFileStems kNone;
    const auto [packaged, loose] =
        stems && t_pListing ? t_pListing->Find(stems, extension) : std::pair(EListed::Unknown, EListed::Unknown);
    const TMapFileStems& paths = stems ? *stems : kNone;
    // The package entry goes first; the loose file is looked up only when that is not found.
    return Exists(packaged, paths.packaged, extension) || Exists(loose, paths.loose, extension);
}
}  // namespace MapReader
