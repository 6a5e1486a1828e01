#import "ObjC/Audio/MVVoiceCatalog.h"

#include "Core/Audio/AudioServiceLocators.h"

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Notes what it is told, in order.
@interface MVVoiceCatalogTestDelegate : NSObject <MVVoiceCatalogDelegate>
{
@public
    std::vector<std::string> heard;
    std::vector<std::uint32_t> tasks;
}
@end

@implementation MVVoiceCatalogTestDelegate
- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didUpdateVoicePackageInstallProgress:(MVPackageInstallProgress*)progress
                              forPackage:(MVVoicePackage*)package
                                fromTask:(MVAsyncTask*)task
{
    heard.push_back(std::string(catalog != nil ? "" : "no catalogue ") + "progress " +
                    std::to_string([progress downloadedSize]) + "/" + std::to_string([progress totalSize]) + " " +
                    MorvaTest::Text([package packageId]));
    tasks.push_back([task operationId]);
}
- (void)voiceCatalog:(MVVoiceCatalog*)catalog
    didInstallVoicePackage:(MVVoicePackage*)package
                  fromTask:(MVAsyncTask*)task
{
    heard.push_back(std::string(catalog != nil ? "" : "no catalogue ") + "installed " +
                    MorvaTest::Text([package packageId]) + " " +
                    MorvaTest::Text([MVTask taskStatusToString:[task status]]));
    tasks.push_back([task operationId]);
}
@end

namespace
{
using Morva::Audio::VoicePackage;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;
using SdkPackage = std::shared_ptr<VoicePackage>;

// A catalogue that hands out ids and keeps what it was given; the test emits its signals.
class CTestCatalog : public Morva::Audio::VoiceCatalog
{
public:
    OperationId GetAvailableVoicePackages() override { return ++lastId; }
    OperationId GetInstalledVoicePackages() override { return ++lastId; }
    void SetCurrentVoicePackage(SdkPackage package) override { current = package; }
    SdkPackage GetCurrentVoicePackage() override { return current; }
    void PlaySample(SdkPackage package) override { sampled = package; }
    SdkPackage AutodetectVoicePackage() override { return nullptr; }
    OperationId InstallVoicePackage(SdkPackage package) override
    {
        installed = package;
        return ++lastId;
    }
    OperationId UninstallVoicePackage(SdkPackage) override { return ++lastId; }
    OperationId AttachRunningVoicePackageInstallations() override
    {
        ++attaches;
        return ++lastId;
    }
    std::string GetDefaultTtsLocale() override { return "en-US"; }

    OperationId lastId = 100;
    int attaches = 0;
    SdkPackage current;
    SdkPackage sampled;
    SdkPackage installed;
};

SdkPackage Package(const std::string& id, const std::string& name, VoicePackage::EStatus status,
                   VoicePackage::EGender gender = VoicePackage::EGender::Unknown, std::uint64_t size = 0)
{
    auto package = std::make_shared<VoicePackage>();
    package->packageId = id;
    package->name = name;
    package->language = "de";
    package->status = status;
    package->gender = gender;
    package->sizeOnDisk = size;
    return package;
}

class MVVoiceCatalogTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override { Morva::Audio::ProvideVoiceCatalog(m_sdk); }
    void TearDown() override
    {
        Morva::Audio::ProvideVoiceCatalog(nullptr);
        ObjCTest::TearDown();
    }

    std::shared_ptr<CTestCatalog> m_sdk = std::make_shared<CTestCatalog>();
    MVVoiceCatalog* m_catalog = [[[MVVoiceCatalog alloc] initSingleton] autorelease];
};

// A package reads its Morva:: package as it is at that moment; the statuses without a twin read as not installed.
TEST_F(MVVoiceCatalogTest, PackagesReadTheirSdkPackage)
{
    using EStatus = VoicePackage::EStatus;
    const std::pair<EStatus, MVVoicePackageStatus> statuses[] = {
        {EStatus::Unknown, MVVoicePackageStatusNotInstalled},
        {EStatus::SystemVoice, MVVoicePackageStatusSystemVoice},
        {EStatus::Installed, MVVoicePackageStatusInstalled},
        {EStatus::NotInstalled, MVVoicePackageStatusNotInstalled},
        {EStatus::UpdateAvailable, MVVoicePackageStatusNotInstalled},
        {EStatus::Installing, MVVoicePackageStatusInstalling},
        {EStatus::Uninstalling, MVVoicePackageStatusUninstalling},
    };
    const SdkPackage sdk =
        Package("voice-de", "Deutsch (Greta)", EStatus::Installed, VoicePackage::EGender::Unknown, 5242880);
    MVVoicePackage* const package = [m_catalog voicePackageFromSdkPackage:sdk];
    for (const auto& [status, expected] : statuses)
    {
        SCOPED_TRACE(static_cast<int>(status));
        sdk->status = status;
        EXPECT_EQ([package status], expected);
    }
    EXPECT_EQ([package gender], MVVoicePackageGenderUnknown);
    sdk->gender = VoicePackage::EGender::Female;
    EXPECT_EQ([package gender], MVVoicePackageGenderFemale);
    EXPECT_EQ(MorvaTest::Text([MVVoicePackage genderToString:MVVoicePackageGenderUnknown]),
              "MVVoicePackageGenderUnknown");
    EXPECT_EQ([MVVoicePackage statusToString:static_cast<MVVoicePackageStatus>(5)], nil);
    EXPECT_EQ(MorvaTest::Text([static_cast<MVVoicePackageImpl*>(package) debugDescription]),
              "PackageId: voice-de\nName: Deutsch (Greta)\nLanguage: de\nGender: MVVoicePackageGenderFemale\n"
              "Status: MVVoicePackageStatusUninstalling\nSizeOnDisk: 5.000Mb");
    EXPECT_EQ([package sizeOnDisk], 5242880u);
}

// The same id is the same package; packages of other ids are others, whatever their names, and their hashes follow.
TEST_F(MVVoiceCatalogTest, OnePackageObjectPerId)
{
    MVVoicePackage* const first =
        [m_catalog voicePackageFromSdkPackage:Package("a", "Anna", VoicePackage::EStatus::Installed)];
    MVVoicePackage* const again =
        [m_catalog voicePackageFromSdkPackage:Package("a", "Anna (new)", VoicePackage::EStatus::Installing)];
    MVVoicePackage* const other =
        [m_catalog voicePackageFromSdkPackage:Package("b", "Anna", VoicePackage::EStatus::Installed)];
    EXPECT_EQ(first, again);
    EXPECT_EQ(MorvaTest::Text([first name]), "Anna (new)");
    EXPECT_EQ([first status], MVVoicePackageStatusInstalling);
    EXPECT_FALSE([first isEqual:other]);
    EXPECT_EQ([[m_catalog packages] count], 2u);
    EXPECT_EQ([m_catalog voicePackageFromSdkPackage:nullptr], nil);

    MVVoicePackage* const plain = [[MVVoicePackage new] autorelease];
    EXPECT_FALSE([plain isEqual:first]);
    EXPECT_TRUE([plain isEqual:[[MVVoicePackage new] autorelease]]);
    EXPECT_EQ([plain hash], [[[MVVoicePackage new] autorelease] hash]);
}

// A package the application made itself, or nil, is refused before anything starts.
TEST_F(MVVoiceCatalogTest, OwnPackagesAreRefused)
{
    const std::string reason =
        "Cannot use your own MVVoicePackage instance. Use instance returned by MVVoiceCatalog class!";
    MVVoicePackage* const own = [[MVVoicePackage new] autorelease];
    const std::function<void()> calls[] = {
        [&] { [m_catalog installVoicePackage:own]; },
        [&] { [m_catalog uninstallVoicePackage:own]; },
        [&] { [m_catalog setCurrentVoice:own]; },
        [&] { [m_catalog playSample:nil]; },
    };
    for (const auto& call : calls)
    {
        const MorvaTest::Raised raised = MorvaTest::CatchRaised(call);
        EXPECT_EQ(raised.name, "NSInvalidArgumentException");
        EXPECT_EQ(raised.reason, reason);
    }
    EXPECT_EQ(m_sdk->lastId, 100u);
    MVVoicePackage* const listed =
        [m_catalog voicePackageFromSdkPackage:Package("a", "Anna", VoicePackage::EStatus::Installed)];
    [m_catalog setCurrentVoice:listed];
    [m_catalog playSample:listed];
    EXPECT_EQ(m_sdk->current->packageId, "a");
    EXPECT_EQ(m_sdk->sampled->packageId, "a");
}

// Each list completes once with its own task, with the catalogue's objects; a cancelled installed list never does.
TEST_F(MVVoiceCatalogTest, ListsCompleteTheirOwnTask)
{
    std::vector<std::pair<std::uint32_t, NSUInteger>> completed;
    const MVVoicePackagesCompletion note = [&](MVAsyncTask* task, NSArray* packages)
    { completed.emplace_back([task operationId], [packages count]); };
    MVAsyncTask* const first = [m_catalog getAvailableVoicePackagesWithCompletion:note];
    MVAsyncTask* const second = [m_catalog getAvailableVoicePackagesWithCompletion:note];
    MVAsyncTask* const installed = [m_catalog getInstalledPackagesWithCompletion:note];
    EXPECT_NE([first operationId], [second operationId]);
    const Morva::Audio::VoicePackages list = {Package("a", "Anna", VoicePackage::EStatus::Installed),
                                              Package("b", "Bert", VoicePackage::EStatus::NotInstalled)};
    const OperationStatus success{OperationStatus::Success, ""};
    m_sdk->AvailableVoicePackagesLoaded.emit([second operationId], list, success);
    m_sdk->AvailableVoicePackagesLoaded.emit([second operationId], list, success);
    m_sdk->AvailableVoicePackagesLoaded.emit([first operationId], { list[0] },
                                             OperationStatus{OperationStatus::Error, "x"});
    [installed setStatus:MVTaskStatusCancelled];
    m_sdk->InstalledVoicePackagesLoaded.emit([installed operationId], list, success);
    EXPECT_EQ(completed,
              (std::vector<std::pair<std::uint32_t, NSUInteger>>{{[second operationId], 2}, {[first operationId], 1}}));
    EXPECT_EQ([first status], MVTaskStatusError);
    EXPECT_EQ([second status], MVTaskStatusSuccess);
    EXPECT_EQ([[m_catalog packages] count], 2u);
}

// An installation reports to the delegate, its progress and then its end, under its task; the installations still
// running when the delegate is set report the same way under their new ids. Setting no delegate attaches nothing.
TEST_F(MVVoiceCatalogTest, InstallationsReportToTheDelegate)
{
    MVVoiceCatalogTestDelegate* const delegate = [[MVVoiceCatalogTestDelegate new] autorelease];
    [m_catalog setDelegate:nil];
    EXPECT_EQ(m_sdk->attaches, 0);
    [m_catalog setDelegate:delegate];
    ASSERT_EQ(m_sdk->attaches, 1);
    const OperationId attachId = m_sdk->lastId;
    const SdkPackage running = Package("voice-fr", "Français", VoicePackage::EStatus::Installing);
    m_sdk->RunningVoicePackageInstallationsAttached.emit(attachId, {{7u, running}});

    MVVoicePackage* const german =
        [m_catalog voicePackageFromSdkPackage:Package("voice-de", "Deutsch", VoicePackage::EStatus::NotInstalled)];
    MVAsyncTask* const task = [m_catalog installVoicePackage:german];
    EXPECT_EQ(m_sdk->installed->packageId, "voice-de");
    const SdkPackage sdk = [static_cast<MVVoicePackageImpl*>(german) sdkPackage];
    m_sdk->VoicePackageInstallProgress.emit([task operationId], sdk, { 100, 40 });
    m_sdk->VoicePackageInstallProgress.emit(7, running, {10, 10});
    m_sdk->VoicePackageInstallFinished.emit([task operationId], sdk, OperationStatus { OperationStatus::Success, "" });
    m_sdk->VoicePackageInstallProgress.emit([task operationId], sdk, { 100, 100 });
    m_sdk->VoicePackageInstallFinished.emit(7, running, OperationStatus{OperationStatus::HttpResponseError, "cut"});
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"progress 40/100 voice-de", "progress 10/10 voice-fr",
                                                         "installed voice-de MVTaskStatusSuccess",
                                                         "installed voice-fr MVTaskStatusErrorHttpResponse"}));
    EXPECT_EQ(delegate->tasks, (std::vector<std::uint32_t>{[task operationId], 7, [task operationId], 7}));
    EXPECT_EQ([m_catalog delegate], delegate);
}
}  // namespace
