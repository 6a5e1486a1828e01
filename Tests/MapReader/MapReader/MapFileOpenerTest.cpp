/*
 * Checks how the opener turns a handling mode, a server flag and an online flag into a concrete
 * file class, and what it answers when a file does not open. The fixture lays out two loose
 * container files and one package under maps, and its block cache is handed to every opener. The
 * first test identifies the result by its dynamic type and counts the requests for dictionaries;
 * the second compares the refusal texts.
 */
#include "MapReader/Source/MapReader/MapFileOpener.h"

#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/CFileMemoryMapped.h"
#include "Library/Source/File/IDictProvider.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Package/PakWriter.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace
{
using MapReader::CMapReaderSettings;

class MapFileOpenerTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        const MapWriter::Bytes container =
            MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, 64).SetContent(MapWriter::Bytes(100, 'm')).Build();
        for (const char* name : {"maps/deu.l2g", "maps/deu.fts"})
            WriteWritable(name, std::string(container.begin(), container.end()));
        MapWriter::PakWriter package(MapWriter::PakWriter::EFormat::ByteNames);
        package.Add("aut.l2g", std::string(container.begin(), container.end()));
        WriteWritable("maps/aut.pak", package.Build());
    }

    Library::CDataBlockCache m_cache;
};

TEST_F(MapFileOpenerTest, HandlingChoosesTheFileObject)
{
    const struct
    {
        CMapReaderSettings::EFileHandling handling;
        bool onServer;
        const char* path;
        bool online;
        // A reference is enough here, since the object that typeid yields lives until the program
        // ends.
        const std::type_info& type;
    } cases[] = {
        {CMapReaderSettings::Compressed, false, "maps/deu.l2g", false, typeid(Library::CFileMapReaderMT)},
        {CMapReaderSettings::UnCompressed, false, "maps/deu.l2g", false, typeid(Library::CFile)},
        {CMapReaderSettings::MemoryMapped, false, "maps/deu.l2g", false, typeid(Library::CFileMemoryMapped)},
        {static_cast<CMapReaderSettings::EFileHandling>(7), false, "maps/deu.l2g", false,
         typeid(Library::CFileMapReaderMT)},
        {CMapReaderSettings::Compressed, true, "maps/deu.fts", false, typeid(Library::CFile)},
        {CMapReaderSettings::MemoryMapped, true, "maps/deu.l2g", false, typeid(Library::CFileMemoryMapped)},
        {CMapReaderSettings::UnCompressed, false, "maps/deu.l2g", true, typeid(Library::CFileMapReaderMT)},
        // A packed file's dictionaries lie beside its package.
        {CMapReaderSettings::Compressed, false, "maps/aut.pak/aut.l2g", false, typeid(Library::CFileMapReaderMT)},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(std::string(entry.path) + " handling " + std::to_string(entry.handling)
                     + (entry.onServer ? " on a server" : "") + (entry.online ? " online" : ""));
        int dictionaries = 0;
        // The callback stands in for the dictionary provider: it checks the folder asked for,
        // counts the call and supplies no dictionary. For maps/aut.pak/aut.l2g the folder must be
        // maps, not the package path.
        const MapReader::CMapFileOpener opener(m_cache, entry.handling, entry.onServer,
                                               [&dictionaries](const Root::CFilePath& folder)
                                               {
                                                   EXPECT_STREQ(folder.GetBuffer(), "maps");
                                                   ++dictionaries;
                                                   return nullptr;
                                               });
        const std::shared_ptr<Library::CFile> file = opener.Open(entry.path, entry.online).file;
        ASSERT_TRUE(file);
        // typeid of a reference to a polymorphic object gives its dynamic type, so a plain CFile
        // is told apart from the classes derived from it.
        const Library::CFile& opened = *file;
        EXPECT_EQ(typeid(opened), entry.type);
        // The block-reading class asks for its dictionaries once per opening, even if none is
        // supplied. A plain or memory-mapped file must not ask at all.
        EXPECT_EQ(dictionaries, entry.type == typeid(Library::CFileMapReaderMT) ? 1 : 0);
    }
}

// A file that does not open says why, so that the map's errors can name it.
TEST_F(MapFileOpenerTest, AFileThatDoesNotOpenSaysWhy)
{
    const MapWriter::Bytes container =
        MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, 64).SetContent(MapWriter::Bytes(1000, 'm')).Build();
    // Forty bytes leave enough of the header to be read, but the block table it points to lies
    // past the end of the file.
    WriteWritable("maps/cut.l2g", std::string(container.begin(), container.begin() + 40));
    const MapReader::CMapFileOpener opener(m_cache, CMapReaderSettings::Compressed, false, nullptr);
    const struct
    {
        const char* path;
        const char* refusal;
    } cases[] = {
        {"maps/missing.l2g", "does not open"},
        {"maps/cut.l2g", "has a header that puts its block table outside the file or gives it too few entries"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.path);
        const MapReader::OpenedMapFile opened = opener.Open(entry.path, false);
        EXPECT_FALSE(opened.file);
        // The refusal is a predicate without a subject, so a caller can put its own name for the
        // file in front, as in "the level-2 road file (.l2g) does not open".
        EXPECT_EQ(opened.refusal, entry.refusal);
    }
}
}  // namespace
