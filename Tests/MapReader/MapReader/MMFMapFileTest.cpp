/*
 * Checks where a bound map finds its files, as a loose file in the map folder or as an entry of
 * the package, and which read state each outcome leaves. A test writes files into the folder
 * through the fixture, binds a map to one of them and asks for handles by file type. The fixture's
 * services count the opens and let a test replace the opening itself. Such a replacement has to be
 * in place before the request it is meant to affect.
 */
#include "MapReader/Source/MapReader/MMFMapFile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapWriter/Package/PakWriter.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Library::EReadState;

// The handle may be shared and stand at any position, so the read starts with a seek to the
// beginning. The text is cut to the bytes really read, which makes a short read show up as a
// shorter string. A null handle gives a marker text, so a comparison fails instead of
// dereferencing null.
std::string ReadAll(const std::shared_ptr<Library::CFile>& file)
{
    if (!file)
        return "<no file>";
    std::string text(file->GetLength(), '\0');
    unsigned int got = 0;
    file->Seek(0, Library::CFile::ESeekMode::Begin);
    file->Read(text.data(), static_cast<unsigned int>(text.size()), &got);
    return text.substr(0, got);
}

using MapFileSlotTest = MorvaTest::MapFolderFixture;

TEST_F(MapFileSlotTest, LooseFileWinsOverThePackageEntryAndEitherServesAlone)
{
    // The package holds both entries while the folder gets only the name file. The name request
    // therefore has two candidates, and the level 2 request can be met by the package alone.
    MapWriter::PakWriter pak(MapWriter::PakWriter::EFormat::ByteNames);
    pak.Add("deu.l2g", "packed level 2");
    pak.Add("deu.nam", "packed names");
    WriteMapFile("deu.pak", pak.Build());
    WriteMapFile("deu.nam", "loose names");

    auto map = Bind("deu.pak");
    ASSERT_TRUE(map);
    EXPECT_EQ(ReadAll(map->GetFileHandle(MfpNameFile)), "loose names");
    EXPECT_EQ(ReadAll(map->GetFileHandle(MfpLevel2File)), "packed level 2");
}

TEST_F(MapFileSlotTest, BindingGivesOneBaseForTheLevelFileAndThePackage)
{
    WriteMapFile("deu.l2g", "level 2");
    // No deu.pak is written in this test, so the second base has to come from the bound name and
    // not from the package's content.
    Root::CFilePath fromLevelFile, fromPackage;
    Bind("deu.l2g")->GetFileName(fromLevelFile);
    Bind("deu.pak")->GetFileName(fromPackage);
    EXPECT_STREQ(fromLevelFile.GetBuffer(), MapPath("deu").c_str());
    EXPECT_STREQ(fromPackage.GetBuffer(), MapPath("deu").c_str());

    WriteMapFile("wcl.l2g", "level 2");
    auto world = Bind("wcl.l2g", "wcl");
    ASSERT_TRUE(world);
    EXPECT_TRUE(world->IsWCL());
    EXPECT_FALSE(Bind("deu.l2g")->IsWCL());
}

TEST_F(MapFileSlotTest, OfflineOnlyMapWithoutLevelFileStaysUnbound)
{
    WriteMapFile("deu.nam", "names");
    auto map = std::make_shared<MapReader::CMMFMap>(m_services);
    // The refusal leaves the map as it was built: no file info, an empty code and null handles,
    // even for deu.nam, which does exist. The open count of 0 shows that nothing was opened on the
    // way.
    EXPECT_FALSE(map->LoadMap(MapPath("deu.l2g").c_str(), Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly));
    EXPECT_FALSE(map->GetMapFileInfo());
    EXPECT_TRUE(map->GetIso().IsEmpty());
    EXPECT_FALSE(map->GetFileHandle(MfpNameFile));
    EXPECT_EQ(m_services.m_nOpened, 0);
}

TEST_F(MapFileSlotTest, MissingOfflineFileIsPendingUntilItArrives)
{
    WriteMapFile("deu.l2g", "level 2");
    auto map = Bind("deu.l2g");
    // Asking twice shows that the first miss is not kept as a final answer: the state must still
    // be Pending after the second.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_FALSE(map->GetFileHandle(MfpSignFile));
        EXPECT_EQ(map->GetFileState(MfpSignFile).Get(), EReadState::Pending);
    }
    // The camera slot never waits for its file.
    EXPECT_EQ(map->GetFileState(MfpCamFile).Get(), EReadState::Error);

    // The same map serves the file as soon as it exists, without being bound again.
    WriteMapFile("deu.sig", "signs");
    EXPECT_EQ(ReadAll(map->GetFileHandle(MfpSignFile)), "signs");
    EXPECT_EQ(map->GetFileState(MfpSignFile).Get(), EReadState::Success);
}

TEST_F(MapFileSlotTest, KindsWithoutSlotAnswerNullAndError)
{
    WriteMapFile("deu.l2g", "level 2");
    WriteMapFile("deu.g2", "graph 2");
    auto map = Bind("deu.l2g");
    for (EMapFileType type : {MfpNoType, MfpImages, MfpFileLastIndex, static_cast<EMapFileType>(200)})
    {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FALSE(map->GetFileHandle(type));
        EXPECT_EQ(map->GetFileState(type).Get(), EReadState::Error);
    }
    // The images path is formed from the folder and not from the map's own base, and it is given
    // although no images.pak was written. Graph files are found by number: 2 leads to deu.g2, and
    // 5 has no file and gives null.
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    EXPECT_STREQ(info->GetFilePath(MfpImages).GetBuffer(), MapPath("images.pak").c_str());
    EXPECT_TRUE(info->GetFilePath(MfpNameFile).IsEmpty());
    EXPECT_EQ(ReadAll(info->GetGraphFile(2)), "graph 2");
    EXPECT_FALSE(info->GetGraphFile(5));
}

TEST_F(MapFileSlotTest, FileThatDoesNotOpenIsAFinalError)
{
    WriteMapFile("deu.l2g", "level 2");
    WriteMapFile("deu.nam", "names");
    // deu.nam exists but its open yields null, which is a different case from a missing file: the
    // state becomes Error and not Pending. The count of 1 covers both the handle request and the
    // state query, so the failed open is not tried again.
    m_services.m_open = [](const Root::CFilePath&, bool) { return nullptr; };
    auto map = Bind("deu.l2g");
    EXPECT_FALSE(map->GetFileHandle(MfpNameFile));
    EXPECT_EQ(map->GetFileState(MfpNameFile).Get(), EReadState::Error);
    EXPECT_EQ(m_services.m_nOpened, 1);
}

TEST_F(MapFileSlotTest, ResetSlotAnswersNullWhileHoldersKeepTheFile)
{
    WriteMapFile("deu.nam", "names");
    CMapFile slot(m_services);
    slot.SetInfo(MapPath("deu.pak/deu").c_str(), MapPath("deu").c_str(), ".nam", CMapFile::ELoadFilter::Any);
    const std::shared_ptr<Library::CFile> held = slot.GetFileHandle();
    // Reset gives up the slot's own share of the file. The pointer taken before it still owns the
    // file, which therefore stays readable.
    slot.Reset();
    EXPECT_FALSE(slot.GetFileHandle());
    EXPECT_EQ(slot.GetFileState().Get(), EReadState::Error);
    EXPECT_EQ(ReadAll(held), "names");
}

TEST_F(MapFileSlotTest, ConcurrentFirstRequestsOpenTheFileOnce)
{
    WriteMapFile("deu.l2g", "level 2");
    WriteMapFile("deu.nam", "names");
    auto map = Bind("deu.l2g");
    std::vector<std::shared_ptr<Library::CFile>> seen(8);
    std::vector<std::thread> threads;
    // The vector has its full size before the first thread starts, so the references stay valid
    // and each thread writes an element of its own. The results are read only after the joins.
    for (auto& file : seen)
        threads.emplace_back([&map, &file] { file = map->GetFileHandle(MfpNameFile); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(m_services.m_nOpened, 1);
    for (const auto& file : seen)
        EXPECT_EQ(file, seen.front());
}
}  // namespace
