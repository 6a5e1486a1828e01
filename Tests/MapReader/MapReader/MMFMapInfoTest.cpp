/*
 * Checks the reading of level and area headers, which are delivered through futures. SetUp
 * replaces the opening of files with gated ones, whose reads stay unfinished until the test opens
 * the gate. A test binds a map, requests a header, finds the opened file by name in m_files, opens
 * its gate and then takes the value or the failure. The order matters: a file is listed only after
 * a request has opened it, and the value cannot arrive before the gate is open.
 */
#include "MapReader/Source/MapReader/MMFMapInfo.h"

#include "Library/Source/File/CFile.h"
#include "Support/Library/GatedFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using LevelHeaderFuture = Library::CFuture<CMapFileInfo::LevelHeaderPtr>;

using CGatedFile = MorvaTest::GatedFile;

// Views the raw bytes of a header structure as text. The size is passed in because these bytes
// have no terminating zero.
std::string HeaderBytes(const void* header, size_t size)
{
    return std::string(static_cast<const char*>(header), size);
}

// Turns the exception that GetValue rethrows into a name to compare with. The two names tell the
// request that made the read from those that waited for it. Other exceptions pass through and fail
// the test.
template <class T>
std::string FailureOf(Library::CFuture<T> future)
{
    try
    {
        future.GetValue();
    }
    catch (const Library::CacheReadDataError&)
    {
        return "ReadDataError";
    }
    catch (const Library::CFile::read_error&)
    {
        return "read_error";
    }
    return "no failure";
}

// The file texts are cut to the structures: "level 2 header.." has the 16 bytes of a level header.
// In the area file 8 bytes come first, then the 40 of the area header.
class StructureHeaderTest : public MorvaTest::MapFolderFixture
{
protected:
    void SetUp() override
    {
        MapFolderFixture::SetUp();
        WriteMapFile("deu.l2g", "level 2 header..: rest of level 2");
        WriteMapFile("deu.lv9", "level 9 header..: rest of level 9");
        WriteMapFile("deu.ar7", "8 bytes|area 7 header, forty bytes long........|");
        m_services.m_open = [this](const Root::CFilePath& path, bool)
        {
            // The pointer is kept under the bare file name as well as returned, so the test can
            // reach the gate even after the map has gone. A file that does not open gives null and
            // no entry.
            auto file = std::make_shared<CGatedFile>();
            if (!file->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
                return std::shared_ptr<CGatedFile>();
            m_files[std::filesystem::path(path.GetBuffer()).filename()] = file;
            return file;
        };
    }

    std::map<std::string, std::shared_ptr<CGatedFile>> m_files;
};

TEST_F(StructureHeaderTest, RequestsDuringTheReadShareItAndLaterOnesTakeNoRead)
{
    auto map = Bind("deu.l2g");
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    LevelHeaderFuture first = info->GetLvlHeader(MapReader::Lod(0));
    // Lod(0) and the plain number 2 name the same level, so this request joins the pending read.
    // That is why both futures give the same pointer and the file counts one read.
    LevelHeaderFuture second = info->GetLvlHeader(2);
    CGatedFile& file = *m_files.at("deu.l2g");
    EXPECT_FALSE(first.IsReady());
    file.OpenGate(/*fail=*/false);

    const CMapFileInfo::LevelHeaderPtr header = first.GetValue();
    EXPECT_EQ(second.GetValue(), header);
    EXPECT_EQ(info->GetLvlHeader(MapReader::Lod(0)).GetValue(), header);
    EXPECT_EQ(file.m_nReads, 1);
    EXPECT_EQ(HeaderBytes(&header->header, sizeof(LEVELHEADER)), "level 2 header..");
    // The result carries the file it was read from along with the header.
    EXPECT_EQ(header->file.get(), &file);
}

TEST_F(StructureHeaderTest, LevelsOfDetailChooseTheirFiles)
{
    auto map = Bind("deu.l2g");
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    // Both requests are made while the list is built, before the first pass opens the gate.
    for (LevelHeaderFuture future : {info->GetLvlHeader(MapReader::Lod(5)), info->GetLvlHeader(7)})
    {
        m_files.at("deu.lv9")->OpenGate(/*fail=*/false);
        EXPECT_EQ(HeaderBytes(&future.GetValue()->header, sizeof(LEVELHEADER)), "level 9 header..");
    }
    // The area file of legacy level 7 itself; the area header leaves out the file's first 8 bytes.
    Library::CFuture<CMapFileInfo::AreaHeaderPtr> area = info->GetAreaHeader(7);
    m_files.at("deu.ar7")->OpenGate(/*fail=*/false);
    EXPECT_EQ(HeaderBytes(&area.GetValue()->header, sizeof(AREAFILEHEADER)), "area 7 header, forty bytes long........|");
    EXPECT_EQ(info->GetAreaHeader(MapReader::Lod(4)).GetValue(), info->GetAreaHeader(7).GetValue());

    // A number without a header of that kind throws at the request itself and not later through
    // the future. 7 is valid for both kinds, 3 is not a level and 5 is not an area.
    EXPECT_THROW(info->GetLvlHeader(3), std::out_of_range);
    EXPECT_THROW(info->GetAreaHeader(5), std::out_of_range);
}

TEST_F(StructureHeaderTest, FailedReadFailsItsWaitersAndTheNextRequestReadsAgain)
{
    auto map = Bind("deu.l2g");
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    LevelHeaderFuture first = info->GetLvlHeader(MapReader::Lod(0));
    LevelHeaderFuture waiting = info->GetLvlHeader(MapReader::Lod(0));
    CGatedFile& file = *m_files.at("deu.l2g");
    file.OpenGate(/*fail=*/true);
    // The request that started the read gets the file's own error, while the one that joined it is
    // told only that the data could not be read.
    EXPECT_EQ(FailureOf(first), "read_error");
    EXPECT_EQ(FailureOf(waiting), "ReadDataError");

    // The failure is not stored, so a new request starts a second read on the same file, and the
    // gate has to be opened again.
    LevelHeaderFuture again = info->GetLvlHeader(MapReader::Lod(0));
    file.OpenGate(/*fail=*/false);
    EXPECT_EQ(HeaderBytes(&again.GetValue()->header, sizeof(LEVELHEADER)), "level 2 header..");
    EXPECT_EQ(file.m_nReads, 2);
}

TEST_F(StructureHeaderTest, MissingOrShortFileFailsWithReadError)
{
    WriteMapFile("deu.lv1", "too short");
    auto map = Bind("deu.l2g");
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    // This request needs no gate: the file cannot be opened, so no read is waiting.
    EXPECT_EQ(FailureOf(info->GetLvlHeader(MapReader::Lod(2))), "read_error");  // no ".lv0"
    LevelHeaderFuture shortRead = info->GetLvlHeader(MapReader::Lod(1));
    m_files.at("deu.lv1")->OpenGate(/*fail=*/false);
    EXPECT_EQ(FailureOf(shortRead), "read_error");
}

TEST_F(StructureHeaderTest, MapUnloadedDuringTheReadEndsTheReadSafely)
{
    auto map = Bind("deu.l2g");
    LevelHeaderFuture header = map->GetMapFileInfo()->GetLvlHeader(MapReader::Lod(0));
    // The read is still pending when the test gives up its map. It has to finish without relying
    // on that map and still deliver the header to the future.
    map.reset();
    m_files.at("deu.l2g")->OpenGate(/*fail=*/false);
    const CMapFileInfo::LevelHeaderPtr value = header.GetValue();
    EXPECT_EQ(HeaderBytes(&value->header, sizeof(LEVELHEADER)), "level 2 header..");
}
}  // namespace
