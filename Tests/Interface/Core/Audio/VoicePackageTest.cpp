/*
 * Voice packages are built here from their two sources, a server record and a voice on the device,
 * and their fields are compared with known values. The fixture's helpers make those inputs, while
 * files written under the voices folder decide what the loader reports as installed. Calls that
 * take the loader run inside OnDispatcher; building from a device voice and matching need no
 * loader and run directly. The last test joins both sources by merging a record into a device
 * voice.
 */
#include "Core/Audio/VoicePackageImpl.h"

#include "Library/Source/App/CStorageFolders.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Morva::Audio::VoicePackage;
using Morva::Audio::VoicePackageImpl;
using EGender = VoicePackage::EGender;
using EStatus = VoicePackage::EStatus;

// Fresh file roots with a voices storage folder, and the voice loader that answers the installation states.
class VoicePackageTest : public COnlineTest
{
protected:
    // Gives the path for writing through the test's root folder, hence the "data/" in front of the
    // storage path. Code that asks the engine for a folder uses GetPath without it.
    static std::string VoicesPath(const std::string& relative)
    {
        return "data/" + std::string(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathVoices,
                                                                       Root::CFilePath(relative.c_str()))
                                         .GetBuffer());
    }
    // The title comes from the id, so "de" gives "Title of de". Language, third file argument and
    // the empty string list are the same for each record, so cases differ only in id, files and
    // gender.
    static Online::VoicePackage Record(const std::string& id, std::vector<std::pair<std::string, uint64_t>> files,
                                       uint32_t gender = Online::VoicePackage::GenderUnknown)
    {
        Online::VoicePackage record;
        record.mId = id.c_str();
        record.mTitle = ("Title of " + id).c_str();
        record.mLangCode = "en";
        record.mGender = gender;
        for (const auto& [path, size] : files)
            record.mFiles.emplace_back(Root::CFilePath(path.c_str()), size, 1, std::vector<Root::CString>{});
        return record;
    }
    // Language code and language name are fixed, which is why the expected names below start with
    // "English".
    static Audio::AudioVoice Voice(const char* name, const char* folder, bool tts = false,
                                   Audio::EVoiceGender gender = Audio::GenderFemale)
    {
        return Audio::AudioVoice{name, "en-gb", "English", gender, tts, Root::CFilePath(folder)};
    }

    // As a member of the derived class, the loader is built after the COnlineTest base and
    // destroyed before it.
    Online::CSDKOnlineVoiceLoader m_loader{nullptr, Dispatcher()};
};

// A server record is named by its title, sized by its files and read as the loader sees the device; the engine's
// genders (0 none, 1 male, 2 female) come out reversed.
TEST_F(VoicePackageTest, ServerRecordsShowTheirFilesAndGender)
{
    const struct
    {
        const char* name;
        uint32_t gender;
        // The value 7 has no gender and must become Unknown, not be carried over as a number.
        EGender expected;
    } genders[] = {{"female", 2, EGender::Female},
                   {"male", 1, EGender::Male},
                   {"none", 0, EGender::Unknown},
                   {"out of range", 7, EGender::Unknown}};
    for (const auto& c : genders)
    {
        SCOPED_TRACE(c.name);
        OnDispatcher(
            [&]
            {
                // No file is on the device yet, so the status is NotInstalled; the size is still
                // 1000 + 2500 = 3500, taken from the record alone.
                const auto package =
                    VoicePackageImpl::Create(Record("de", {{"de/a", 1000}, {"de/b", 2500}}, c.gender), m_loader);
                EXPECT_EQ(package->gender, c.expected);
                EXPECT_EQ(package->sizeOnDisk, 3500u);
                EXPECT_EQ(package->name, "Title of de");
                EXPECT_EQ(package->packageId, "de");
                EXPECT_EQ(package->language, "en");
                EXPECT_EQ(package->status, EStatus::NotInstalled);
                EXPECT_EQ(package->folderName, "");
            });
    }
    // Written only after the loop, whose cases need an empty voices folder. The first file has its
    // recorded 1000 bytes, the second 10 of 2500, so the two-file record needs an update while the
    // record of de/a alone is complete.
    m_roots.Folder().WriteFile(VoicesPath("de/a"), std::string(1000, 'a'));
    m_roots.Folder().WriteFile(VoicesPath("de/b"), std::string(10, 'b'));
    OnDispatcher(
        [&]
        {
            EXPECT_EQ(VoicePackageImpl::Create(Record("de", {{"de/a", 1000}, {"de/b", 2500}}), m_loader)->status,
                      EStatus::UpdateAvailable);
            EXPECT_EQ(VoicePackageImpl::Create(Record("de", {{"de/a", 1000}}), m_loader)->status, EStatus::Installed);
        });
}

// A voice on the device is named by its language and name, sized by its folder; a speech voice stays a system voice
// whatever the loader would say.
TEST_F(VoicePackageTest, DeviceVoicesShowTheirFolder)
{
    // Subfolders count towards the size: 300 + 700 = 1000.
    m_roots.Folder().WriteFile(VoicesPath("anna/info2.ini"), std::string(300, 'i'));
    m_roots.Folder().WriteFile(VoicesPath("anna/sub/navigation.pak"), std::string(700, 'p'));
    const Root::CFilePath folder = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathVoices, "anna");
    const auto recorded = VoicePackageImpl::Create(Voice("Anna", folder.GetBuffer()));
    EXPECT_EQ(recorded->name, "English (Anna)");
    EXPECT_EQ(recorded->packageId, "English (Anna)");
    EXPECT_EQ(recorded->sizeOnDisk, 1000u);
    // Only the last part of the folder path is kept.
    EXPECT_EQ(recorded->folderName, "anna");
    EXPECT_EQ(recorded->language, "en-gb");
    EXPECT_EQ(recorded->gender, EGender::Female);
    EXPECT_EQ(recorded->status, EStatus::Installed);
    EXPECT_FALSE(recorded->systemVoice);

    // An empty voice name drops the parentheses too, and a folder that does not exist counts as 0
    // bytes.
    const auto unnamed = VoicePackageImpl::Create(Voice("", "nowhere/at/all", false, Audio::GenderMale));
    EXPECT_EQ(unnamed->name, "English");
    EXPECT_EQ(unnamed->packageId, "English");
    EXPECT_EQ(unnamed->sizeOnDisk, 0u);
    EXPECT_EQ(unnamed->gender, EGender::Male);

    const auto speech = VoicePackageImpl::Create(Voice("Kate", "", /*tts=*/true));
    EXPECT_EQ(speech->status, EStatus::SystemVoice);
    OnDispatcher([&] { speech->RefreshInstallationStatus(m_loader); });
    EXPECT_EQ(speech->status, EStatus::SystemVoice);
    EXPECT_TRUE(speech->systemVoice);
}

// The record's first file names the folder the voice is installed in, ignoring case; a merged package takes the
// server's identity but keeps what the device says of the voice.
TEST_F(VoicePackageTest, ServerRecordsMatchAndMergeInstalledVoices)
{
    // The part of the first file's path before a slash or backslash is compared with the last part
    // of the voice's folder. Without a separator the whole file name is compared, so
    // "navigation.pak" matches "voices/navigation.pak" but not "voices/en", even though the
    // record's id is "en". A record with no files matches nothing.
    const struct
    {
        const char* name;
        Online::VoicePackage record;
        const char* folder;
        bool matches;
    } cases[] = {
        {"case ignored", Record("en", {{"en_us_john/navigation.pak", 1}}), "voices/EN_US_JOHN", true},
        {"backslash", Record("cs", {{"cs_CZ_anna\\info2.ini", 1}}), "voices/cs_CZ_anna", true},
        {"other folder", Record("en", {{"en_us_john/navigation.pak", 1}}), "voices/en_us_jane", false},
        {"no folder, same name", Record("en", {{"navigation.pak", 1}}), "voices/navigation.pak", true},
        {"no folder", Record("en", {{"navigation.pak", 1}}), "voices/en", false},
        {"no files", Record("en", {}), "voices/en", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The voice is called John throughout, also where cs_CZ_anna matches, so its name plays no
        // part.
        EXPECT_EQ(VoicePackageImpl::VoicePackageMatchesAudioVoice(c.record, Voice("John", c.folder)), c.matches);
    }

    const auto package = VoicePackageImpl::Create(Voice("Anna", "nowhere/anna", false, Audio::GenderMale));
    // The record disagrees on purpose: female, "en" and 5000 bytes against male, "en-gb" and a
    // missing folder. Only id, title and status follow the server side; the status is NotInstalled
    // because anna/a is not in the voices folder.
    OnDispatcher([&] { package->MergeVoicePackage(Record("voice-anna", {{"anna/a", 5000}}, 2), m_loader); });
    EXPECT_EQ(package->packageId, "voice-anna");
    EXPECT_EQ(package->name, "Title of voice-anna");
    EXPECT_EQ(package->language, "en-gb");
    EXPECT_EQ(package->gender, EGender::Male);
    EXPECT_EQ(package->sizeOnDisk, 0u);
    EXPECT_EQ(package->status, EStatus::NotInstalled);
    EXPECT_EQ(package->OnlineRecord().mFiles.size(), 1u);
}
}  // namespace
