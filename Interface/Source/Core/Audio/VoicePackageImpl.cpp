/*
 * Turns a server record or an engine voice into a public package and later folds the other one in.
 * The constructors fill the public fields; what needs the loader runs afterwards through
 * RefreshInstallationStatus, which asks about the stored server record. A record and a voice are
 * tied together by folder name alone.
 */
#include "Core/Audio/VoicePackageImpl.h"

#include "Library/Source/File/CFile.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/ISDKOnlineVoiceLoader.h"

#include <cstdint>

namespace Morva::Audio
{
namespace
{
using ::Online::EPackageInstallationStatus;

// The engine counts 0 none, 1 male, 2 female: the public order is the reverse.
VoicePackage::EGender PublicGender(std::uint32_t engineGender)
{
    // 1 gives 2 - 1 = 1, Male, and 0 gives 2, Unknown. Above 2 the unsigned subtraction would
    // wrap, so such values, a negative engine value cast to unsigned among them, are caught first.
    return engineGender <= 2 ? static_cast<VoicePackage::EGender>(2 - engineGender) : VoicePackage::EGender::Unknown;
}

VoicePackage::EStatus PublicStatus(EPackageInstallationStatus status)
{
    switch (status)
    {
    case EPackageInstallationStatus::NotInstalled:
        return VoicePackage::EStatus::NotInstalled;
    case EPackageInstallationStatus::Installing:
        return VoicePackage::EStatus::Installing;
    case EPackageInstallationStatus::Uninstalling:
        return VoicePackage::EStatus::Uninstalling;
    case EPackageInstallationStatus::Installed:
        return VoicePackage::EStatus::Installed;
    case EPackageInstallationStatus::UpdateAvailable:
        return VoicePackage::EStatus::UpdateAvailable;
    }
    return VoicePackage::EStatus::Unknown;
}

// The last item: a folder path may end in a separator.
Root::CFilePath LastItem(const Root::CFilePath& path)
{
    Root::CFilePath last;
    for (auto items = path.GetItemEnumerator(); items.GetNext();)
        last = items.GetItem();
    return last;
}

std::string FolderName(const Root::CFilePath& folder)
{
    return LastItem(folder).GetBuffer();
}
}  // namespace

std::shared_ptr<VoicePackageImpl> VoicePackageImpl::Create(const ::Online::VoicePackage& record,
                                                           const ::Online::ISDKOnlineVoiceLoader& loader)
{
    // The constructor is private, out of reach of std::make_shared, and leaves the status Unknown
    // until the refresh.
    std::shared_ptr<VoicePackageImpl> package(new VoicePackageImpl(record));
    package->RefreshInstallationStatus(loader);
    return package;
}

// Needs no loader, so ProcessVoicePackages can run it on the pool, where measuring the folder does
// not hold up the engine thread.
std::shared_ptr<VoicePackageImpl> VoicePackageImpl::Create(const ::Audio::AudioVoice& voice)
{
    return std::shared_ptr<VoicePackageImpl>(new VoicePackageImpl(voice));
}

VoicePackageImpl::VoicePackageImpl(const ::Online::VoicePackage& record) : m_record(record)
{
    name = record.mTitle.GetBuffer();
    packageId = record.mId.GetBuffer();
    language = record.mLangCode.GetBuffer();
    for (const ::Online::DownloadableFile& file : record.mFiles)
        sizeOnDisk += file.mFileSize;
    gender = PublicGender(record.mGender);
}

VoicePackageImpl::VoicePackageImpl(const ::Audio::AudioVoice& voice) : m_voice(voice)
{
    systemVoice = voice.m_bTts;
    status = systemVoice ? EStatus::SystemVoice : EStatus::Installed;
    language = voice.m_strLanguageIso.GetBuffer();
    if (!Library::CFile::GetDirectorySize(voice.m_path, sizeOnDisk))
        sizeOnDisk = 0;
    folderName = FolderName(voice.m_path);
    name = voice.m_strLanguage.GetBuffer();
    if (!voice.m_strName.IsEmpty())
        name += std::string(" (") + voice.m_strName.GetBuffer() + ")";
    // Stands in until a server record is merged. UninstallVoicePackage tells the two cases apart
    // by the record's own mId, not by this field.
    packageId = name;
    gender = PublicGender(static_cast<std::uint32_t>(voice.m_eGender));
}

void VoicePackageImpl::RefreshInstallationStatus(const ::Online::ISDKOnlineVoiceLoader& loader)
{
    status = systemVoice ? EStatus::SystemVoice : PublicStatus(loader.VoicePackagesStatus(m_record));
}

void VoicePackageImpl::MergeVoicePackage(const ::Online::VoicePackage& record,
                                         const ::Online::ISDKOnlineVoiceLoader& loader)
{
    packageId = record.mId.GetBuffer();
    name = record.mTitle.GetBuffer();
    // Must come before the refresh, which asks the loader about m_record.
    m_record = record;
    RefreshInstallationStatus(loader);
}

// Storing the voice also gives EngineVoice() the path by which Uninstalled recognises the voice in
// use.
void VoicePackageImpl::MergeAudioVoice(const ::Audio::AudioVoice& voice)
{
    folderName = FolderName(voice.m_path);
    m_voice = voice;
}

bool VoicePackageImpl::VoicePackageMatchesAudioVoice(const ::Online::VoicePackage& record,
                                                     const ::Audio::AudioVoice& voice)
{
    if (record.mFiles.empty())
        return false;
    // A CFilePath already reads backslashes as slashes.
    Root::CFilePath folder = record.mFiles.front().mFile;
    // A first file "anna/voice.ini" leaves "anna"; a voice in "/voices/Anna/" has the last item
    // "Anna", and the two match.
    folder.TruncatePath();
    return folder.CompareNoCase(LastItem(voice.m_path)) == 0;
}
}  // namespace Morva::Audio
