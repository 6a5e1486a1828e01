#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/CFile.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "PAL/Filesystem/CLowIO.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>

namespace Online
{
namespace
{
Root::CFilePath MapsFolder()
{
    Root::CFilePath folder = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath());
    return folder.SimplifyPath();
}

Root::CFilePath InstalledPackagesFile()
{
    Root::CFilePath file = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps,
                                                            Root::CFilePath("installedPackages.xml"));
    return file.SimplifyPath();
}

// "?paths=deu/deu.lv0,deu/deu.fts&sizes=1000,20": every file in the folders below the maps folder but the chunk
// caches of streamed maps, by its path below the maps folder.
Root::CString InstalledFilesReport()
{
    const Root::CFilePath root = MapsFolder();
    const std::string prefix = std::string(root.GetBuffer()) + CLowIO::FilePathDelimiter;
    std::vector<Root::CFilePath> folders;
    Library::CFile::GetDirectoriesInDirectory(root, folders, /*recursive=*/true, /*withOverrides=*/false);
    std::string paths;
    std::string sizes;
    for (const Root::CFilePath& folder : folders)
    {
        std::vector<Root::CFilePath> files;
        Library::CFile::GetFilesInDirectory(folder, files, nullptr, /*recursive=*/false, /*withOverrides=*/false);
        for (const Root::CFilePath& file : files)
        {
            const std::string path(file.GetBuffer());
            if (file.GetFileNameExt().CompareNoCase("online") == 0 || path.rfind(prefix, 0) != 0)
                continue;
            LowIOFindData attributes = {};
            CLowIO::LowFileGetAttributes(path.c_str(), attributes);
            const uint32_t size = (attributes.m_dwAttributes & CLowIO::AttributeMissing) ? 0 : attributes.m_dwSize;
            paths += (paths.empty() ? "" : ",") + path.substr(prefix.size());
            sizes += (sizes.empty() ? "" : ",") + std::to_string(size);
        }
    }
    return Root::CString("?paths=" + paths + "&sizes=" + sizes);
}
}  // namespace

CSDKOnlineMapLoader::CSDKOnlineMapLoader(CProductServer* productServer, Library::CDispatcher& engine)
    : m_pProductServer(productServer), m_engine(engine)
{
    // A missing file is a first start: nothing installed, nothing to report.
    if (Library::CFile::Exists(InstalledPackagesFile()))
        Library::CSerializeXml::SimpleLoad(InstalledPackagesFile(), {}, *this);
    m_mapParentPackages = m_mapInstalledMapPackages;
    OnlineServiceLocator::Service().m_OnlineStatusChanged.connect(this, &CSDKOnlineMapLoader::OnOnlineStatusChanged);
    if (m_bNeedsInstallSync && OnlineServiceLocator::Service().Status() == ISDKOnline::Connected)
        InstallSync();
}

Library::CAsyncTaskPtr<std::vector<MapGroup>> CSDKOnlineMapLoader::LoadMapGroupsList()
{
    const std::optional<Root::CString> continents = ContinentsListId();
    return CMapGroupsRequestTask::Create(continents ? m_pProductServer : nullptr, Root::CString("id=") + continents.value_or(""));
}

Library::CAsyncTaskPtr<std::vector<MapPackage>> CSDKOnlineMapLoader::LoadMapsList(const Root::CString& groupId)
{
    return MapsList(groupId, EMapListFilter::AllPackages);
}

Library::CAsyncTaskPtr<std::vector<MapPackage>> CSDKOnlineMapLoader::CheckMapDataUpdateIsAvailable()
{
    const std::optional<Root::CString> allMaps =
        m_pProductServer ? m_pProductServer->FindListId(CProductServer::AllMaps) : std::nullopt;
    return MapsList(allMaps.value_or(""), EMapListFilter::UpdatesOnly);
}

EPackageInstallationStatus CSDKOnlineMapLoader::MapPackagesStatus(const MapPackage& package) const
{
    return CPackageInstallTask::PackageInstallationStatus(package, Library::CStorageFolders::PathMaps);
}

Library::CAsyncTaskPtr<std::vector<MapPackage>> CSDKOnlineMapLoader::MapsList(const Root::CString& groupId,
                                                                              EMapListFilter filter)
{
    if (!groupId.IsEmpty())
        return CMapPackagesRequestTask::Create(m_pProductServer, Root::CString("id=") + groupId, m_mapParentPackages,
                                               filter);
    const std::optional<Root::CString> continents = ContinentsListId();
    return CMapPackagesRequestTask::Create(continents ? m_pProductServer : nullptr,
                                           Root::CString("id=") + continents.value_or("") + "&flat=1&recursive=1",
                                           m_mapParentPackages, filter);
}

const MapPackage* CSDKOnlineMapLoader::ParentPackage(const DownloadablePackage& package) const
{
    if (m_mapParentPackages.count(package.mId) != 0)
        return nullptr;
    for (const auto& [id, parent] : m_mapParentPackages)
    {
        if (std::any_of(parent.mSubPackages.begin(), parent.mSubPackages.end(),
                        [&package](const MapPackage& region) { return region.mId == package.mId; }))
            return &parent;
    }
    return nullptr;
}

void CSDKOnlineMapLoader::OnOnlineStatusChanged(ISDKOnline::EOnlineStatus status)
{
    if (status != ISDKOnline::Connected || !m_bNeedsInstallSync)
        return;
    m_engine.RunAsync(Library::CDispatchedHandler::Create("InstallSync",
                                                          [this, alive = std::weak_ptr<char>(m_pAlive)]
                                                          {
                                                              if (!alive.expired())
                                                                  InstallSync();
                                                          }));
}

void CSDKOnlineMapLoader::InstallSync()
{
    if (m_pProductServer == nullptr)
        return;
    m_pInstallSyncRequest = Library::CHttpRequest::Create(
        "/installSync", Library::CHttpRequest::POST,
        [this, alive = std::weak_ptr<char>(m_pAlive)](Library::IHttpResponsePtr response)
        {
            if (!alive.expired())
                InstallSyncAnswered(response);
        });
    m_pInstallSyncRequest->SetHttpContent(Library::CHttpContent(InstalledFilesReport()),
                                          Library::CHttpContentType::FormUrlEncoded);
    // Refused (no session): the flag stays and the next connection sends the report.
    m_pProductServer->AddRequest(m_pInstallSyncRequest, Library::CHttpClient::Normal);
}

void CSDKOnlineMapLoader::InstallSyncAnswered(const Library::IHttpResponsePtr& response)
{
    if (!response || !response->IsSuccess())
        return;
    m_bNeedsInstallSync = false;
    SaveInstalledPackages();
    m_pInstallSyncRequest.reset();
}

void CSDKOnlineMapLoader::SaveInstalledPackages()
{
    Library::CSerializeXml::SimpleSave(InstalledPackagesFile(), {}, *this);
}

std::optional<Root::CString> CSDKOnlineMapLoader::ContinentsListId() const
{
    return m_pProductServer ? m_pProductServer->FindListId(CProductServer::MapContinents) : std::nullopt;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CSDKOnlineMapLoader, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_mapInstalledMapPackages, "installed_map_packages", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_bNeedsInstallSync, "sync_installed_packages_data", Root::MfSer)
END_REGISTER_CLASS()
