/*
 * Binds the files of one map to a table and answers questions about the map from that table and
 * from the values of its header. LoadMap fills a new table and hands it to m_pFileInfo at its end;
 * LoadMapHeader and SetMapHeader need that table and parse what it has accepted. The file and
 * header queries forward to the table and give a fallback without one, so they can be called
 * before LoadMap and after Release.
 */
#include "MapReader/Source/MapReader/MMFMap.h"

#include "Library/Source/CountryGroups/CIsoGroups.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace
{
// The kinds bound after the level-2 file, in binding order; the public-transport files come after MfpAdrhFile.
constexpr std::array<EMapFileType, 12> kBoundBeforeTransport = {
    MfpLevel9File, MfpLevel0File, MfpLevel1File, MfpArea2File, MfpArea9File, MfpArea1File,
    MfpArea0File,  MfpSignFile,   MfpNameFile,   MfpNHNameFile, MfpCofFile,  MfpAdrhFile,
};
// The sizes must match the lists: a longer list does not compile, but a shorter one is filled up
// with zero-valued kinds, which LoadMap would bind too.
constexpr std::array<EMapFileType, 35> kBoundAfterTransport = {
    MfpTownBlockFile, MfpNewArea0File,  MfpNewArea1File,          MfpNewArea2File,       MfpNewArea9File,
    Mfp2DCityMapsFile, Mfp3DCityMapsFile, Mfp3DCityMapsNiceFile,  Mfp3DCityMapsHullFile, MfpLandmarksFile,
    MfpPostalExtFile, MfpPhonemFile,    MfpArabicZipFile,         MfpCamFile,            MfpRIDFile,
    MfpTIDFile,       MfpANHFile,       MfpNHStreetsFile,         MfpArea6File,          MfpArea7File,
    MfpArea8File,     MfpTrafficFile,   MfpMapHeader,             MfpLogisticsFile,      MfpSpeedProfileGraphFile,
    MfpPoiTreeFile,   MfpPoiNameFile,   MfpFtsFile,               MfpHeightmapFile,      MfpGraph0,
    MfpGraph1,        MfpGraph2,        MfpGraph3,                MfpGraph4,             MfpOverlayFile,
};

// The stems and the folder of the files of the map whose level-2 file is level2: "{folder}/deu.l2g" gives
// "{folder}/deu", "{folder}/deu.pak/deu" and "{folder}". A load binds every map: each path is made in one string.
struct TMapPaths
{
    std::shared_ptr<const TMapFileStems> stems;
    Root::CFilePath folder;
};

TMapPaths PathsOf(const Root::CFilePath& level2)
{
    // Cuts the last four characters whatever they are, so ".l2g" and ".pak" paths give the same
    // stem; a path shorter than four characters gives an empty one.
    const std::string_view text(level2.GetBuffer(), level2.GetBufferSize());
    Root::CFilePath loose(Root::CString(std::string(text.substr(0, text.size() < 4 ? 0 : text.size() - 4))));
    // base and name are views into the buffer of loose, so loose must stay unchanged until both
    // have been used.
    const std::string_view base(loose.GetBuffer(), loose.GetBufferSize());
    const size_t slash = base.rfind('/');
    const std::string_view name = base.substr(slash == std::string_view::npos ? 0 : slash + 1);
    std::string packaged;
    // The 5 stands for ".pak" and the slash: "maps/deu" gives 8 + 5 + 3 = 16 characters, the
    // length of "maps/deu.pak/deu".
    packaged.reserve(base.size() + 5 + name.size());
    packaged.append(base).append(".pak");
    // The name is empty for an empty base or one that ends in a slash; the packaged stem then ends
    // at ".pak".
    if (!name.empty())
        packaged.append(1, '/').append(name);
    // Made before the return statement, which moves loose away and with it the text that base
    // views.
    Root::CFilePath folder(slash == std::string_view::npos ? Root::CString()
                                                           : Root::CString(std::string(base.substr(0, slash))));
    return {std::make_shared<const TMapFileStems>(
                TMapFileStems{std::move(loose), Root::CFilePath(Root::CString(std::move(packaged)))}),
            std::move(folder)};
}

void ReplaceCopyrightSigns(Root::CString& text)
{
    // The sign brings its own blank, so the marks that include a blank must be replaced first:
    // "(c) 2018" and "(c)2018" both end with one blank before the year. With "(c)" first, the
    // former would get two.
    const Root::CString sign = Root::CString(U'\u00A9', 1) + " ";
    for (const char* mark : {"(c) ", "(C) ", "(c)", "(C)"})
        text.ReplaceAll(mark, sign);
}
}  // namespace

namespace MapReader
{
CMMFMap::CMMFMap(IMapServices& services) : m_services(services) {}

CMMFMap::~CMMFMap() = default;

bool CMMFMap::IsOnline() const
{
    return m_pFileInfo && m_pFileInfo->IsStreamed();
}

bool CMMFMap::IsAmerica() const
{
    return Library::CIsoGroups::IsMapAmerica(m_iso);
}

bool CMMFMap::IsEurope() const
{
    return Library::CIsoGroups::IsMapEurope(m_iso);
}

bool CMMFMap::IsAustralia() const
{
    return Library::CIsoGroups::IsMapAustralia(m_iso);
}

Library::LONGRECT CMMFMap::GetMapRectangle() const
{
    // Null means that there is no file table. With a table the rectangle comes from its record,
    // whether or not a header has been read.
    const MAPHEADER* header = GetMapHeader();
    if (!header)
        return Library::LONGRECT::Invalid;
    // The larger Y goes into the first corner: X 10, Y 20, W 5, H 7 gives (10, 27) and (15, 20).
    return Library::LONGRECT(header->m_nX, header->m_nY + header->m_nH, header->m_nX + header->m_nW, header->m_nY);
}

bool CMMFMap::LoadMap(const Root::CFilePath& path, const Library::CIso& iso, CMapFile::ELoadFilter filter)
{
    // Built in a local, so the early return below leaves m_pFileInfo as it was.
    auto info = std::make_shared<CMapFileInfo>(m_services, iso);
    auto [stems, folder] = PathsOf(path);
    info->SetPaths(std::move(stems), std::move(folder));
    m_iso = iso;
    m_bWorld = iso == Library::CIso("wcl");
    // Bound ahead of the other kinds because its presence decides whether an offline load goes on.
    info->SetFileInfo(MfpLevel2File, ".l2g", filter);
    // The other filters go on without a local level-2 file, since it may still come from the
    // online map cache.
    if (filter == CMapFile::ELoadFilter::OfflineOnly && !info->ExistsOffline(MfpLevel2File))
    {
        m_iso = Library::CIso();
        return false;
    }
    for (EMapFileType type : kBoundBeforeTransport)
        info->SetFileInfo(type, GetMapFileExtension(type), filter);
    info->LoadPTFiles(info->GetPath(), ".pt");
    for (EMapFileType type : kBoundAfterTransport)
        info->SetFileInfo(type, GetMapFileExtension(type), filter);
    m_pFileInfo = std::move(info);
    return true;
}

EMapHeaderError CMMFMap::LoadMapHeader()
{
    if (!m_pFileInfo)
        return EMapHeaderError::NoSource;
    const EMapHeaderError error = m_pFileInfo->LoadMapHeader();
    // The first error wins: parsing starts once the table has taken the header, so a refused
    // header leaves the parsed values alone.
    return error != EMapHeaderError::None ? error : ParseMapInfo();
}

EMapHeaderError CMMFMap::SetMapHeader(const std::vector<uint8_t>& bytes)
{
    if (!m_pFileInfo)
        return EMapHeaderError::NoSource;
    const EMapHeaderError error = m_pFileInfo->SetMapHeader(bytes);
    return error != EMapHeaderError::None ? error : ParseMapInfo();
}

void CMMFMap::Release()
{
    // Clears the code and this map's reference to the table; whoever holds the pointer from
    // GetMapFileInfo keeps the table alive. The parsed header values and the world flag stay.
    m_iso = Library::CIso();
    m_pFileInfo.reset();
}

std::shared_ptr<Library::CFile> CMMFMap::GetFileHandle(EMapFileType type) const
{
    return m_pFileInfo ? m_pFileInfo->GetFileHandle(type) : nullptr;
}

std::exception_ptr CMMFMap::FileRefusal(EMapFileType type) const
{
    return m_pFileInfo ? m_pFileInfo->FileRefusal(type) : nullptr;
}

std::exception_ptr CMMFMap::NoFileHandle(EMapFileType type) const
{
    // Unlike FileRefusal, this gives an error without a table too, made from the code alone.
    return m_pFileInfo ? m_pFileInfo->NoFileHandle(type)
                       : std::make_exception_ptr(MapReader::no_file_handle(m_iso));
}

Library::CReadState CMMFMap::GetFileState(EMapFileType type) const
{
    // Error and not Pending, so that a caller does not wait for a file that no table could
    // deliver.
    return m_pFileInfo ? m_pFileInfo->GetFileState(type) : Library::CReadState(Library::EReadState::Error);
}

void CMMFMap::SetStreamed(bool streamed)
{
    if (m_pFileInfo)
        m_pFileInfo->SetStreamed(streamed);
}

void CMMFMap::SetUnitedRectangles(bool united)
{
    if (m_pFileInfo)
        m_pFileInfo->SetUnitedRectangles(united);
}

const MAPHEADER* CMMFMap::GetMapHeader() const
{
    return m_pFileInfo ? &m_pFileInfo->GetMapHeader() : nullptr;
}

bool CMMFMap::GetFileName(Root::CFilePath& out) const
{
    // The result is true even without a table, so callers have to check out for an empty path.
    out = m_pFileInfo ? m_pFileInfo->GetBasePath() : Root::CFilePath();
    return true;
}

bool CMMFMap::GetProvider(Root::CString& out) const
{
    // out is overwritten in either case; false says that it is now empty.
    out = m_strProvider;
    return !out.IsEmpty();
}

bool CMMFMap::GetReleaseDate(Root::CString& out) const
{
    out = m_strReleaseDate;
    return !out.IsEmpty();
}

uint8_t CMMFMap::IsKeybInMap(uint8_t id) const
{
    // Guards the access to the first element below. With the ids 4 and 9, asking for 9 gives 9 and
    // asking for 5 gives 4.
    if (m_keyboardIds.empty())
        return 0;
    return std::find(m_keyboardIds.begin(), m_keyboardIds.end(), id) != m_keyboardIds.end() ? id : m_keyboardIds[0];
}

bool CMMFMap::GetCopyright(Root::CString& out, const Root::CString& suffix) const
{
    Root::CFilePath base;
    GetFileName(base);
    std::vector<uint8_t> bytes = Library::CFile::GetFileContents(base + suffix);
    // An empty loose file counts as a missing one, and the package entry is tried: base "maps/deu"
    // with suffix ".txt" leads to "maps/deu.pak/deu.txt".
    if (bytes.empty())
    {
        const Root::CString name = base.GetFileName();
        bytes = Library::CFile::GetFileContents(Root::CFilePath(base + ".pak").AddPath(name + suffix));
    }
    if (!bytes.empty())
    {
        out = Root::CString(bytes);
        ReplaceCopyrightSigns(out);
    }
    // True whether or not a text was found; a caller that needs to know has to clear out before
    // the call and look at it afterwards.
    return true;
}

Root::CString CMMFMap::GetTag(const Root::CString& text, const Root::CString& tag)
{
    const std::string all = text.GetBuffer();
    const size_t element = all.find("<language");
    if (element == std::string::npos)
        return Root::CString();
    const size_t name = all.find(tag.GetBuffer(), element);
    if (name == std::string::npos)
        return Root::CString();
    // The search starts behind the tag, so blanks and the equals sign before the quote are
    // skipped. In <language id="de"> the tag id is at 10, the quotes are at 13 and 16, and 16 - 13
    // - 1 = 2 characters are taken.
    const size_t open = all.find('"', name + tag.GetBufferSize());
    if (open == std::string::npos)
        return Root::CString();
    const size_t close = all.find('"', open + 1);
    // Without a closing quote the value runs to the end of the text.
    return Root::CString(all.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
}
}  // namespace MapReader
