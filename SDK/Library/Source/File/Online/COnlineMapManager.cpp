#include "Library/Source/File/Online/COnlineMapManager.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/CFile.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace Library
{
namespace
{
constexpr size_t kVersionHeaderSize = 32;
constexpr const char* kVersionPrefix = "OM 1.0";

CSettings& Settings()
{
    return Root::CSingleton<CSettings>::ref();
}

// An answer with its body: an error page is no version file.
bool IsAnswered(const CHttpClient::TAsyncResponse& response)
{
    return response.status == eLowHttpStatusSuccess && response.httpCode >= 200 && response.httpCode <= 299;
}

// Moves that each replace what they find, undone in reverse order when a later one fails.
class CReplacingMoves
{
public:
    bool Move(const Root::CFilePath& from, const Root::CFilePath& to)
    {
        if (!CFile::Replace(from, to))
            return false;
        m_vecDone.emplace_back(from, to);
        return true;
    }

    void Undo()
    {
        for (auto move = m_vecDone.rbegin(); move != m_vecDone.rend(); ++move)
            CFile::Replace(move->second, move->first);
        m_vecDone.clear();
    }

private:
    std::vector<std::pair<Root::CFilePath, Root::CFilePath>> m_vecDone;
};
}  // namespace

std::mutex COnlineMapManager::ms_hVersionFilesAccess;

COnlineMapManager::COnlineMapManager()
{
    Settings().Load(Root::CString("OnlineMaps"), *this);
    m_strContentRootUrl = Settings()[OnlineMapsCurrentContentRoot];
    SetLogEnabled(true);
    std::srand(CLowTime::TimeGetCurrentTime());
}

Root::CFilePath COnlineMapManager::MapsPath(const char* name)
{
    return CStorageFolders::GetPath(CStorageFolders::PathMaps, Root::CFilePath(name));
}

Root::CString COnlineMapManager::GetUniqueSuffix()
{
    const uint32_t number = (CLowTime::TimeGetTickApp() + static_cast<uint32_t>(std::rand())) % 900000 + 100000;
    char suffix[8];
    std::snprintf(suffix, sizeof(suffix), "?%u", number);
    return Root::CString(suffix);
}

const Root::CString& COnlineMapManager::GetCachedFileExtension()
{
    static const Root::CString extension("online");
    return extension;
}

Root::CString COnlineMapManager::GetCurrentContentRootUrl() const
{
    std::lock_guard lock(m_hContentRootAccess);
    return m_strContentRootUrl;
}

Root::CString COnlineMapManager::GetConfiguredContentRootUrl() const
{
    std::lock_guard lock(m_hContentRootAccess);
    return m_strConfiguredRootUrl;
}

void COnlineMapManager::SetConfiguredContentRootUrl(const Root::CString& contentRoot)
{
    std::lock_guard lock(m_hContentRootAccess);
    m_strConfiguredRootUrl = contentRoot;
}

void COnlineMapManager::SetVersionScheduling(const TVersionScheduling& scheduling)
{
    std::lock_guard lock(m_hContentRootAccess);
    m_versionScheduling.emplace(scheduling);
}

void COnlineMapManager::PrepareForVersion(const Root::CString& contentRoot, std::function<void(bool)> callback)
{
    std::optional<TVersionScheduling> scheduling;
    {
        std::lock_guard lock(m_hContentRootAccess);
        if (m_versionScheduling)
            scheduling.emplace(*m_versionScheduling);
    }
    if (!scheduling)
        return;
    CDispatcher& engine = scheduling->engine;
    std::vector<CFuture<TAsyncResponse>> responses;
    // The client's queue lives on the engine thread; "maps" is fetched before "info".
    const bool sent = engine.RunSync(CDispatchedHandler::Create(
        "PrepareForVersion",
        [&]
        {
            responses.push_back(AsyncRequest(contentRoot + "maps" + GetUniqueSuffix(), nullptr));
            responses.push_back(AsyncRequest(contentRoot + "info" + GetUniqueSuffix(), nullptr));
        }));
    // Without an engine thread nothing was sent, and there is nowhere to answer.
    if (!sent)
        return;
    WhenAll(responses.begin(), responses.end())
        .Then(
            "PrepareForVersion",
            [contentRoot, callback = std::move(callback),
             dispatcher = &engine](CFuture<std::vector<CFuture<TAsyncResponse>>> all)
            {
                std::vector<CFuture<TAsyncResponse>> replies = all.GetValue();
                // An abandoned request throws here: the preparation ends without an answer.
                const TAsyncResponse maps = replies.at(0).GetValue();
                const TAsyncResponse info = replies.at(1).GetValue();
                const bool prepared = StorePreparedVersion(contentRoot, maps, info);
                dispatcher->RunAsync(CDispatchedHandler::Create(nullptr, [callback, prepared] { callback(prepared); }));
            },
            scheduling->pool);
}

bool COnlineMapManager::StorePreparedVersion(const Root::CString& contentRoot, const TAsyncResponse& maps,
                                             const TAsyncResponse& info)
{
    if (!IsAnswered(maps) || !IsAnswered(info))
        return false;
    std::lock_guard lock(ms_hVersionFilesAccess);
    const Root::CFilePath mapsReady = MapsPath("maps.ready");
    if (!CFile::PutFileContents(mapsReady, maps.data) || GetOnlineMapsVersion(mapsReady).IsEmpty())
    {
        MORVA_LOG(Warn) << "Corrupted online maps 'maps' file";
        CFile::Remove(mapsReady);
        return false;
    }
    const Root::CFilePath infoReady = MapsPath("info.ready");
    if (!CFile::PutFileContents(infoReady, info.data))
    {
        CFile::Remove(infoReady);
        return false;
    }
    Settings()[OnlineMapsAvailableContentRoot] = contentRoot;
    return true;
}

bool COnlineMapManager::PreparedForNewVersion() const
{
    return !Root::CString(Settings()[OnlineMapsAvailableContentRoot]).IsEmpty();
}

bool COnlineMapManager::HasValidVersion()
{
    const Root::CFilePath maps = MapsPath("maps");
    return CFile::Exists(maps) && CFile::Exists(MapsPath("info")) && !GetOnlineMapsVersion(maps).IsEmpty();
}

Root::CString COnlineMapManager::GetOnlineMapsVersion(const Root::CFilePath& listFile)
{
    CFile file;
    if (!file.Open(listFile, CFile::EAccessMode::Read).IsSuccess())
        return Root::CString();
    char text[kVersionHeaderSize] = {};
    file.Read(text, sizeof(text), nullptr);
    file.Close();
    text[kVersionHeaderSize - 1] = '\0';
    // The text ends at the first byte outside space to 'z'.
    for (char& byte : text)
    {
        if (byte < 0x20 || byte > 0x7A)
        {
            byte = '\0';
            break;
        }
    }
    if (std::strncmp(text, kVersionPrefix, std::strlen(kVersionPrefix)) != 0)
        return Root::CString();
    return Root::CString(text);
}

bool COnlineMapManager::SwitchToNewVersion()
{
    std::lock_guard lock(ms_hVersionFilesAccess);
    if (!CFile::Exists(MapsPath("maps.ready")) || !CFile::Exists(MapsPath("info.ready")))
    {
        Settings()[OnlineMapsAvailableContentRoot] = Root::CString();
        return false;
    }
    if (!InstallPreparedFiles())
    {
        MORVA_LOG(Error) << "Online maps: the prepared version could not be installed";
        return false;
    }
    const Root::CString root = Settings()[OnlineMapsAvailableContentRoot];
    {
        std::lock_guard rootLock(m_hContentRootAccess);
        m_strContentRootUrl = root;
    }
    Settings()[OnlineMapsCurrentContentRoot] = root;
    Settings()[OnlineMapsAvailableContentRoot] = Root::CString();
    return true;
}

bool COnlineMapManager::InstallPreparedFiles()
{
    // "info" goes first, the installed one kept aside until "maps" has followed, so that any failed step can
    // move every file back.
    const Root::CFilePath info = MapsPath("info");
    const Root::CFilePath infoPrevious = MapsPath("info.previous");
    CReplacingMoves moves;
    const bool installed = (!CFile::Exists(info) || moves.Move(info, infoPrevious)) &&
                           moves.Move(MapsPath("info.ready"), info) &&
                           moves.Move(MapsPath("maps.ready"), MapsPath("maps"));
    if (!installed)
    {
        moves.Undo();
        return false;
    }
    CFile::Remove(infoPrevious);
    return true;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::COnlineMapManager, Root::CBaseObject)
END_REGISTER_CLASS()
