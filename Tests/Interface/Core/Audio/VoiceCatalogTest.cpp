/*
 * Drives the public voice catalogue against a content server on the loopback and the test voices
 * on the device. A test first sets the server's replies, then starts an operation and runs the
 * main queue until its signal lands in m_heard, where the operation's id ties the answer to the
 * call. Available and Finish do the waiting for lists and for installations or removals. Finish
 * returns as soon as any end is recorded, so m_heard.finished has to be cleared before a second
 * operation in the same test.
 */
#include "Interface/Core/Audio/VoiceCatalogFixture.h"

#include "Library/Source/Crypto/CCrc32.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
using InterfaceTest::VoiceCatalogHeard;
using InterfaceTest::kSpeech;
using Morva::Audio::VoicePackage;
using Morva::Audio::VoicePackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;
using MorvaTest::HttpReply;
using EStatus = VoicePackage::EStatus;
namespace Answers = MorvaTest::OnlineAnswers;

// Builds one file of a package as the server lists it. The checksum is a parameter of its own, so
// that a test can give one that does not fit the content. Nothing is escaped: path and url must
// not contain quotes or backslashes.
std::string FileEntry(const std::string& path, const std::string& content, uint32_t crc, const std::string& url)
{
    std::ostringstream entry;
    // std::hex stays on for the stream, so the size has to be written before it to come out
    // decimal.
    entry << R"({"path":")" << path << R"(","size":)" << content.size() << R"(,"crc":"0x)" << std::hex << crc
          << R"(","urls":[")" << url << R"("]})";
    return entry.str();
}

// Computed with the library's own CRC-32 from a start value of 0, for entries whose files should
// pass the loader's check.
uint32_t Crc(const std::string& bytes)
{
    return Library::CCrc32::Compute(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned int>(bytes.size()), 0);
}

class VoiceCatalogTest : public InterfaceTest::VoiceCatalogFixture
{
};

// The voices on the device come first in the audio module's order, each with the server's data of the package it is
// the installation of; then the server's packages that are not on the device. The first object of an id stays the
// catalogue's.
TEST_F(VoiceCatalogTest, ServerPackagesMergeWithTheVoicesOnTheDevice)
{
    ServeVoiceList(R"({"path":"de-rec/info2.ini","size":10,"crc":"1"})");
    const VoicePackages first = Available();
    EXPECT_EQ(Names(first), (std::vector<std::string>{kSpeech, "voice-en", "voice-de"}));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->status, EStatus::SystemVoice);
    EXPECT_EQ(first[1]->name, "English recorded");
    EXPECT_EQ(first[1]->folderName, "eng-rec");
    EXPECT_EQ(first[1]->gender, VoicePackage::EGender::Female);
    // The list gives this voice's file a size of 1 and a checksum of 1, which is not what lies on
    // the device, so the package counts as outdated.
    EXPECT_EQ(first[1]->status, EStatus::UpdateAvailable);
    EXPECT_EQ(first[2]->status, EStatus::NotInstalled);
    EXPECT_EQ(first[2]->folderName, "");
    const VoicePackages second = Available();
    ASSERT_EQ(second.size(), 3u);
    // The second list brings a new object for the same id, while the lookup by id below still
    // gives the first one. Packages from different lists are therefore to be compared by id, not
    // by pointer.
    EXPECT_NE(second[2], first[2]);
    OnDispatcher([&] { EXPECT_EQ(m_catalog->PackageForId("voice-de"), first[2]); });
    EXPECT_NE(m_heard.lists[0].id, m_heard.lists[1].id);
    EXPECT_TRUE(m_heard.bOnMain);

    // The installed list names the server's package through the cache.
    const OperationId installed = m_catalog->GetInstalledVoicePackages();
    // Two lists came from Available, so the third is the installed one.
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return m_heard.lists.size() == 3; }, std::chrono::seconds(20)));
    EXPECT_EQ(m_heard.lists.back().id, installed);
    // The recorded voice carries the server's id here although this call asks for the installed
    // voices only; the id is known from the lists loaded before.
    EXPECT_EQ(Names(m_heard.lists.back().packages), (std::vector<std::string>{kSpeech, "voice-en"}));
}

// Whatever the server answers, the voices on the device are listed, with the server's failure.
TEST_F(VoiceCatalogTest, AFailedServerListLeavesTheVoicesOnTheDevice)
{
    // Three ways to fail: an answer that is not the expected JSON, an HTTP error, and a connection
    // that breaks without an answer.
    const std::pair<const char*, HttpReply> cases[] = {
        {"HTML", HttpReply::Answer(200, "<html><body>Sign in</body></html>")},
        {"error", HttpReply::Answer(500, "")},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset)},
    };
    for (const auto& [name, reply] : cases)
    {
        SCOPED_TRACE(name);
        m_server.Serve("/c/api/list", reply);
        // Emptied for each case, or the wait would end at once on the previous case's list.
        m_heard.lists.clear();
        const OperationId id = m_catalog->GetAvailableVoicePackages();
        ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return !m_heard.lists.empty(); }, std::chrono::seconds(20)));
        EXPECT_EQ(m_heard.lists.back().id, id);
        EXPECT_NE(m_heard.lists.back().status.kind, OperationStatus::Success);
        EXPECT_FALSE(m_heard.lists.back().status.message.empty());
        // With no server list loaded, the recorded voice goes by its own name instead of
        // "voice-en".
        EXPECT_EQ(Names(m_heard.lists.back().packages),
                  (std::vector<std::string>{kSpeech, "English (Test recording)"}));
    }
}

// A sample leaves the voice that speaks as it was: a recording's at once, the speech's once it has been heard; a
// package that is not on the device says nothing and leaves the voice.
TEST_F(VoiceCatalogTest, ASampleLeavesTheVoiceThatSpeaks)
{
    ServeVoiceList(R"({"path":"de-rec/info2.ini","size":10,"crc":"1"})");
    const VoicePackages packages = Available();
    ASSERT_EQ(packages.size(), 3u);
    const std::shared_ptr<VoicePackage>& speech = packages[0];
    const std::shared_ptr<VoicePackage>& recording = packages[1];
    const std::shared_ptr<VoicePackage>& absent = packages[2];
    m_catalog->SetCurrentVoicePackage(speech);
    m_catalog->PlaySample(recording);
    // Checked without a wait: a recording's sample must not change the current voice even for a
    // moment that shows here.
    EXPECT_EQ(m_catalog->GetCurrentVoicePackage()->name, kSpeech);
    m_catalog->PlaySample(absent);
    // Choosing a package that is not on the device is ignored without an exception, unlike a null
    // one.
    m_catalog->SetCurrentVoicePackage(absent);
    EXPECT_EQ(m_catalog->GetCurrentVoicePackage()->name, kSpeech);

    m_catalog->SetCurrentVoicePackage(recording);
    m_catalog->PlaySample(speech);
    // The speech sample needs its voice to be current while it plays, so the recording comes back
    // only later. This fixture has no virtual clock, hence real time, with a limit so that a voice
    // that never returns fails the check below instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_catalog->GetCurrentVoicePackage()->folderName != "eng-rec" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(m_catalog->GetCurrentVoicePackage()->folderName, "eng-rec");
}

// An installed package reports its progress, then its end with the voice it put on the device, which can speak at
// once; removing the voice that speaks leaves another one speaking.
TEST_F(VoiceCatalogTest, InstalledVoiceSpeaksAndItsRemovalLeavesAVoice)
{
    const std::string ini = "[VoiceSettings]\nISO=deu\nLanguage=Deutsch\nLanguageISO=de-de\nName=Greta\n";
    const std::string pak(40000, 'p');
    m_server.Serve("/files/info2.ini", HttpReply::Answer(200, ini));
    m_server.Serve("/files/navigation.pak", HttpReply::Answer(200, pak));
    // The same entries go into the list and into the install answer, with sizes and checksums that
    // fit the bytes served above.
    const std::string files = FileEntry("de-rec/info2.ini", ini, Crc(ini), m_server.Url("/files/info2.ini")) + "," +
                              FileEntry("de-rec/navigation.pak", pak, Crc(pak), m_server.Url("/files/navigation.pak"));
    ServeVoiceList(files);
    m_server.Serve("/c/api/install",
                   HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"voice-de","files":[)" + files + "]}]}")));
    m_server.Serve("/c/api/installDone", HttpReply::Answer(200, Answers::Reply("{}")));
    // Packages that are not on the device come after those that are, so the last one is
    // "voice-de".
    const std::shared_ptr<VoicePackage> german = Available().back();

    const OperationId id = m_catalog->InstallVoicePackage(german);
    const VoiceCatalogHeard::Answer end = Finish(id);
    EXPECT_EQ(end.status.kind, OperationStatus::Success) << end.status.message;
    // The same object as the one passed in: the installation updates the caller's package in
    // place, which is why its status and folder can be read from it below.
    EXPECT_EQ(end.packages.front(), german);
    EXPECT_EQ(german->status, EStatus::Installed);
    EXPECT_EQ(german->folderName, "de-rec");
    ASSERT_FALSE(m_heard.progress.empty());
    for (const auto& sizes : m_heard.progress)
        EXPECT_LE(sizes.downloadedSize, sizes.totalSize);
    // The last report covers both files in full: 70 bytes of ini and 40000 of pak, 40070 together.
    EXPECT_EQ(m_heard.progress.back().downloadedSize, ini.size() + pak.size());

    m_catalog->SetCurrentVoicePackage(german);
    EXPECT_EQ(m_catalog->GetCurrentVoicePackage()->folderName, "de-rec");

    // Otherwise Finish would return the installation's end for the removal.
    m_heard.finished.clear();
    // Removal asks the same address as installation. The answer now names the files to delete
    // instead of files to load.
    m_server.Serve("/c/api/install", HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"voice-de","delete":[)"
                                                                           R"({"path":"de-rec/info2.ini"},)"
                                                                           R"({"path":"de-rec/navigation.pak"}]}]})")));
    const OperationId removal = m_catalog->UninstallVoicePackage(german);
    // Holds as soon as the call returns, before the main queue has run and the end can be
    // reported.
    EXPECT_EQ(german->status, EStatus::Uninstalling);
    EXPECT_EQ(Finish(removal).status.kind, OperationStatus::Success);
    EXPECT_EQ(german->status, EStatus::NotInstalled);
    const std::shared_ptr<VoicePackage> speaking = m_catalog->GetCurrentVoicePackage();
    EXPECT_NE(speaking->folderName, "de-rec");
    // The voice that takes over has a folder, so it is a real voice on the device and not an empty
    // package.
    EXPECT_FALSE(speaking->folderName.empty());
}

// A failed installation ends with the loader's reason and leaves the package not installed, never installing.
TEST_F(VoiceCatalogTest, FailedInstallationsEndWithTheirReason)
{
    const std::string ini = "[VoiceSettings]\nLanguage=Deutsch\nName=Greta\n";
    const std::string files = FileEntry("de-rec/info2.ini", ini, Crc(ini), m_server.Url("/files/info2.ini"));
    ServeVoiceList(files);
    // One object serves all the cases, so each failure has to leave it ready to be installed
    // again.
    const std::shared_ptr<VoicePackage> german = Available().back();
    // The first two cases get a good install answer and fail on the file: 10 bytes arrive where
    // the entry promises 44, or the checksum is one too high for the right bytes. The other two
    // fail on the install answer itself, so their file reply is of no account.
    const struct
    {
        const char* name;
        HttpReply install;
        HttpReply file;
    } cases[] = {
        {"cut package",
         HttpReply::Answer(200, Answers::Reply(R"({"data":[{"id":"voice-de","files":[)" + files + "]}]}")),
         HttpReply::Answer(200, ini.substr(0, 10))},
        {"wrong checksum",
         HttpReply::Answer(
             200, Answers::Reply(R"({"data":[{"id":"voice-de","files":[)" +
                                 FileEntry("de-rec/info2.ini", ini, Crc(ini) + 1, m_server.Url("/files/info2.ini")) +
                                 "]}]}")),
         HttpReply::Answer(200, ini)},
        {"HTML", HttpReply::Answer(200, "<html/>"), HttpReply::Answer(200, ini)},
        {"no answer", HttpReply::Act(HttpReply::EAction::Reset), HttpReply::Answer(200, ini)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_server.Serve("/c/api/install", c.install);
        m_server.Serve("/files/info2.ini", c.file);
        m_heard.finished.clear();
        const VoiceCatalogHeard::Answer end = Finish(m_catalog->InstallVoicePackage(german));
        EXPECT_NE(end.status.kind, OperationStatus::Success);
        EXPECT_FALSE(end.status.message.empty());
        EXPECT_EQ(german->status, EStatus::NotInstalled);
    }
    // The failures did not touch the voice that speaks: it is still one on the device.
    EXPECT_EQ(m_catalog->GetCurrentVoicePackage()->status, EStatus::Installed);
}

// A system voice and a voice the server never listed are not the server's to remove: refused, as they were.
TEST_F(VoiceCatalogTest, VoicesNotFromTheServerAreNotUninstalled)
{
    // An empty but successful list, so that neither voice on the device has a package of the
    // server behind it.
    m_server.Serve("/c/api/list", HttpReply::Answer(200, Answers::Reply(R"({"list":[]})")));
    const VoicePackages device = Available();
    ASSERT_EQ(device.size(), 2u);
    for (const std::shared_ptr<VoicePackage>& voice : device)
    {
        SCOPED_TRACE(voice->name);
        const EStatus before = voice->status;
        m_heard.finished.clear();
        const VoiceCatalogHeard::Answer end = Finish(m_catalog->UninstallVoicePackage(voice));
        // The refusal is reported through the finished signal, with an id like other ends, and not
        // thrown by the call.
        EXPECT_EQ(end.status.kind, OperationStatus::Error);
        EXPECT_EQ(voice->status, before);
    }
    // A package without any data and a null one are errors of the caller: they throw at once, and
    // no operation is started whose end could be waited for.
    EXPECT_THROW(m_catalog->UninstallVoicePackage(std::make_shared<VoicePackage>()), std::invalid_argument);
    EXPECT_THROW(m_catalog->SetCurrentVoicePackage(nullptr), std::invalid_argument);
}
}  // namespace
