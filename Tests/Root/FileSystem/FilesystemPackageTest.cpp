#include "Support/Roots/FileLayerFixture.h"

#include "MapWriter/Package/PakWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Fs = Library::Filesystem;
using FilesystemTest = MorvaTest::FileLayerFixture;
using MapWriter::PakWriter;

namespace
{
constexpr PakWriter::EFormat kFormats[] = {PakWriter::EFormat::Utf16Names, PakWriter::EFormat::ByteNames};

const char* FormatName(PakWriter::EFormat format)
{
    return format == PakWriter::EFormat::Utf16Names ? "pak1" : "pak2";
}

std::string Pattern(size_t size)
{
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i)
    {
        text[i] = char('a' + i * 7 % 26);
    }
    return text;
}
}  // namespace

TEST_F(FilesystemTest, ReadsNamedEntriesOfBothFormats)
{
    WriteFile("res/x", "outside");
    WriteFile("res/y", "outside");
    for (PakWriter::EFormat format : kFormats)
    {
        SCOPED_TRACE(FormatName(format));
        PakWriter pak(format);
        pak.Add("Sound.OGG", "OggS data");
        pak.Add("dir/b.txt", "bee");
        pak.Add("caf\xC3\xA9.txt", "accent");
        pak.Add("../x", "inside");
        WriteFile("res/a.pak", pak.Build());

        EXPECT_EQ(ReadPath("res/a.pak/sound.ogg"), "OggS data");
        EXPECT_EQ(ReadPath("res\\a.pak\\DIR\\B.TXT"), "bee");
        EXPECT_EQ(ReadPath("res/a.pak/caf\xC3\xA9.txt"), "accent");
        // Entry names are names inside the package, never paths on disk.
        EXPECT_EQ(ReadPath("res/a.pak/../x"), "inside");
        EXPECT_EQ(ReadPath("res/a.pak/../y"), "<none>");
        EXPECT_EQ(ReadPath("res/a.pak/missing"), "<none>");
        EXPECT_EQ(ReadPath("res/none.pak/sound.ogg"), "<none>");

        // A second name of a package that is already open is found too.
        const Fs::FileHandle sound = Fs::FileOpen("res/a.pak/sound.ogg", 1);
        const Fs::FileHandle bee = Fs::FileOpen("res/a.pak/dir/b.txt", 1);
        ASSERT_NE(bee, Fs::InvalidFileHandle());
        EXPECT_EQ(ReadRest(bee), "bee");
        EXPECT_EQ(ReadRest(sound), "OggS data");
        EXPECT_TRUE(Fs::FileClose(bee));
        EXPECT_TRUE(Fs::FileClose(sound));
    }
}

TEST_F(FilesystemTest, EntriesAreReadOnlyAndBoundedByTheirSize)
{
    PakWriter pak(PakWriter::EFormat::Utf16Names);
    pak.Add("digits", "0123456789");
    pak.Add("next", "XYZ");
    WriteFile("res/a.pak", pak.Build());

    EXPECT_EQ(Fs::FileOpen("res/a.pak/digits", 2), Fs::InvalidFileHandle());
    EXPECT_EQ(Fs::FileOpen("res/a.pak/digits", 3), Fs::InvalidFileHandle());
    const Fs::FileHandle file = Fs::FileOpen("res/a.pak/digits", 4);
    ASSERT_NE(file, Fs::InvalidFileHandle());
    EXPECT_EQ(Fs::FileGetPos(file), 0u);
    EXPECT_EQ(Fs::FileGetSize(file), 10u);

    uint32_t count = 99;
    EXPECT_FALSE(Fs::FileWrite(file, "!", 1, &count));
    EXPECT_EQ(count, 99u);
    Fs::FileSetSize(file, 2);
    EXPECT_EQ(Fs::FileGetSize(file), 10u);

    char buffer[8] = {};
    Fs::FileSetPointer(file, 8, 1);
    EXPECT_TRUE(Fs::FileRead(file, buffer, 4, &count));
    EXPECT_EQ(std::string(buffer, count), "89");
    EXPECT_FALSE(Fs::FileRead(file, buffer, 4, &count));
    EXPECT_EQ(count, 0u);

    Fs::FileSetPointer(file, 0, 4);
    EXPECT_EQ(Fs::FileGetPos(file), 10u);
    Fs::FileSetPointer(file, -3, 2);
    EXPECT_EQ(ReadRest(file), "789");
    Fs::FileSetPointer(file, 5, 4);
    EXPECT_EQ(ReadRest(file), "");
    Fs::FileClose(file);
}

TEST_F(FilesystemTest, ThreadsKeepTheirOwnPositionsOnSharedFiles)
{
    const std::string content = Pattern(20000);
    PakWriter pak(PakWriter::EFormat::ByteNames);
    pak.Add("first", "padding");
    pak.Add("data.bin", content);
    WriteFile("res/a.pak", pak.Build());

    // Each handle starts at 0, also when another handle on the same package has moved on.
    const Fs::FileHandle first = Fs::FileOpen("res/a.pak/data.bin", 1);
    const Fs::FileHandle second = Fs::FileOpen("res/a.pak/data.bin", 1);
    ASSERT_NE(first, Fs::InvalidFileHandle());
    ASSERT_NE(second, Fs::InvalidFileHandle());
    Fs::FileSetPointer(first, 100, 1);
    EXPECT_EQ(ReadRest(second, 7), content);

    // Several threads read one handle in small steps at the same time; each reads the whole entry.
    std::vector<std::string> seen(3);
    std::vector<std::thread> readers;
    for (std::string& text : seen)
    {
        readers.emplace_back([&text, first] { text = ReadRest(first, 7); });
    }
    for (std::thread& reader : readers)
    {
        reader.join();
    }
    for (const std::string& text : seen)
    {
        EXPECT_EQ(text, content);
    }
    EXPECT_EQ(Fs::FileGetPos(first), 100u);
    EXPECT_EQ(ReadRest(first), content.substr(100));
    Fs::FileClose(second);
    Fs::FileClose(first);
}

TEST_F(FilesystemTest, PositionalReadsStayInsideTheirEntryAndMoveNoPosition)
{
    PakWriter pak(PakWriter::EFormat::ByteNames);
    pak.Add("digits", "0123456789");
    pak.Add("next", "XYZ");
    WriteFile("res/a.pak", pak.Build());
    WriteFile("res/plain.txt", "abcdef");
    const Fs::FileHandle entry = Fs::FileOpen("res/a.pak/digits", 1);
    const Fs::FileHandle plain = Fs::FileOpen("res/plain.txt", 1);
    ASSERT_NE(entry, Fs::InvalidFileHandle());
    ASSERT_NE(plain, Fs::InvalidFileHandle());
    Fs::FileSetPointer(entry, 5, 1);

    struct Case
    {
        Fs::FileHandle file;
        uint64_t offset;
        uint32_t count;
        bool whole;
        std::string bytes;
    };
    const Case cases[] = {
        {entry, 3, 3, true, "345"},
        {entry, 8, 4, false, "89"},
        {entry, 10, 1, false, ""},
        {entry, uint64_t(1) << 32, 1, false, ""},
        {plain, 4, 2, true, "ef"},
        {plain, 5, 3, false, "f"},
        {Fs::InvalidFileHandle(), 0, 1, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        std::string bytes(c.count, '\0');
        uint32_t got = 99;
        EXPECT_EQ(Fs::FileReadAt(c.file, c.offset, bytes.data(), c.count, &got), c.whole);
        EXPECT_EQ(bytes.substr(0, got), c.bytes);
    }
    EXPECT_EQ(Fs::FileGetPos(entry), 5u);
    EXPECT_EQ(ReadRest(entry), "56789");

    // Threads read one handle at offsets of their own at the same time.
    std::vector<std::string> seen(4);
    std::vector<std::thread> readers;
    for (size_t t = 0; t < seen.size(); ++t)
    {
        readers.emplace_back(
            [&seen, t, entry]
            {
                for (int round = 0; round < 200; ++round)
                {
                    char digit = 0;
                    Fs::FileReadAt(entry, t, &digit, 1, nullptr);
                    seen[t] += digit;
                }
            });
    }
    for (std::thread& reader : readers)
    {
        reader.join();
    }
    for (size_t t = 0; t < seen.size(); ++t)
    {
        EXPECT_EQ(seen[t], std::string(200, char('0' + t)));
    }
    Fs::FileClose(plain);
    Fs::FileClose(entry);
}

TEST_F(FilesystemTest, OpenFilesAreSharedPerPathAndReportedUntilClosed)
{
    PakWriter pak(PakWriter::EFormat::Utf16Names);
    pak.Add("x.bin", "x");
    WriteFile("res/a.pak", pak.Build());

    const Fs::FileHandle one = Fs::FileOpen("res/a.pak/x.bin", 1);
    const Fs::FileHandle two = Fs::FileOpen("res\\a.pak\\X.BIN", 1);
    const Fs::FileHandle missing = Fs::FileOpen("res/a.pak/y.bin", 1);
    EXPECT_EQ(missing, Fs::InvalidFileHandle());

    ::testing::internal::CaptureStderr();
    Fs::FileDeinitialize();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "File 'res/a.pak' still opened.\r\n");
    Fs::FileClose(one);
    Fs::FileClose(two);
    EXPECT_FALSE(Fs::FileClose(nullptr));
    EXPECT_FALSE(Fs::FileClose(Fs::InvalidFileHandle()));

    ::testing::internal::CaptureStderr();
    Fs::FileDeinitialize();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(FilesystemTest, OverrideFolderComesFirst)
{
    PakWriter sdkPak(PakWriter::EFormat::Utf16Names);
    sdkPak.Add("hello.ogg", "sdk voice");
    WriteFile("res/voices/en.pak", sdkPak.Build());
    PakWriter appPak(PakWriter::EFormat::Utf16Names);
    appPak.Add("hello.ogg", "app voice");
    WriteFile("app/voices/en.pak", appPak.Build());
    WriteFile("res/skin/x.xml", "sdk skin");
    WriteFile("app/skin/x.xml", "app skin");
    WriteFile("res/skin/y.xml", "sdk only");
    WriteFile("app/etc/z", "app z");
    WriteFile("other/x.xml", "other");

    EXPECT_EQ(ReadPath("res/voices/en.pak/hello.ogg"), "app voice");
    EXPECT_EQ(ReadPath("res/skin/x.xml"), "app skin");
    EXPECT_EQ(ReadPath("res/skin/y.xml"), "sdk only");
    EXPECT_EQ(ReadPath("other/x.xml"), "other");

    struct Case
    {
        const char* path;
        const char* found;
    };
    const Case cases[] = {
        {"res/skin/x.xml", "app/skin/x.xml"},
        {"res/skin/./x.xml", "app/skin/x.xml"},
        {"res/skin/y.xml", "res/skin/y.xml"},
        {"res/skin/*", "app/skin/*"},
        {"other/*", "app"},
        {"other/x.xml", "other/x.xml"},
        {"res", "res"},
        {"res/../../etc/z", "app/etc/z"},  // ".." never climbs out of the application root
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Fs::FindOverride(c.path, Fs::GetAppRootPath()), c.found);
    }
    EXPECT_EQ(Fs::FindOverride("res/skin/x.xml", ""), "res/skin/x.xml");
}

TEST_F(FilesystemTest, CorruptPackageTablesFailToOpen)
{
    struct Case
    {
        const char* name;
        std::function<void(PakWriter&, PakWriter::Entry& bad, size_t fileSize)> corrupt;
    };
    const Case cases[] = {
        {"empty file", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.TruncateTo(0); }},
        {"header cut", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.TruncateTo(5); }},
        {"unknown tag", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.SetTag(0x70616B33); }},
        {"no entries", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.SetCount(0); }},
        {"count beyond the records", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.SetCount(3); }},
        {"count far beyond the file", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.SetCount(0xFFFF); }},
        {"table cut in a record", [](PakWriter& pak, PakWriter::Entry&, size_t) { pak.TruncateTo(12); }},
        {"name runs off the end", [](PakWriter&, PakWriter::Entry& bad, size_t) { bad.m_nameLength = 0xFFFF; }},
        {"offset past the end", [](PakWriter&, PakWriter::Entry& bad, size_t size) { bad.m_offset = uint32_t(size); }},
        {"size past the end", [](PakWriter&, PakWriter::Entry& bad, size_t) { bad.m_size = 1000000; }},
        {"offset and size wrap around",
         [](PakWriter&, PakWriter::Entry& bad, size_t)
         {
             bad.m_offset = 0xFFFFFFF0;
             bad.m_size = 0x20;
         }},
        {"data cut short", [](PakWriter& pak, PakWriter::Entry&, size_t size) { pak.TruncateTo(size - 1); }},
    };
    for (PakWriter::EFormat format : kFormats)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(::testing::Message() << FormatName(format) << ": " << c.name);
            PakWriter pak(format);
            pak.Add("good.txt", "good");
            PakWriter::Entry& bad = pak.Add("bad.txt", "bad data");
            c.corrupt(pak, bad, pak.Build().size());
            WriteFile("res/c.pak", pak.Build());

            EXPECT_EQ(ReadPath("res/c.pak/good.txt"), "<none>");
            EXPECT_EQ(ReadPath("res/c.pak/bad.txt"), "<none>");
        }
    }
    // Failed opens leave nothing registered.
    ::testing::internal::CaptureStderr();
    Fs::FileDeinitialize();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(FilesystemTest, OpenTellsTheSizeFileGetSizeWould)
{
    PakWriter pak(PakWriter::EFormat::ByteNames);
    pak.Add("digits", "0123456789");
    WriteFile("res/a.pak", pak.Build());
    WriteFile("notes.txt", "four");

    uint32_t size = 99;
    const Fs::FileHandle entry = Fs::FileOpen("res/a.pak/digits", 1, size);
    EXPECT_EQ(size, 10u);
    const Fs::FileHandle first = Fs::FileOpen("notes.txt", 1 | 2, size);
    EXPECT_EQ(size, 4u);
    // A second open shares the file, which grew since the first one opened it.
    ASSERT_TRUE(Fs::FileWrite(first, "four more", 9, nullptr));
    const Fs::FileHandle second = Fs::FileOpen("notes.txt", 1, size);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(size, Fs::FileGetSize(second));

    size = 99;
    EXPECT_EQ(Fs::FileOpen("missing.txt", 1, size), Fs::InvalidFileHandle());
    EXPECT_EQ(size, 0u);
    size = 99;
    EXPECT_EQ(Fs::FileOpen("res/a.pak/none", 1, size), Fs::InvalidFileHandle());
    EXPECT_EQ(size, 0u);
    for (const Fs::FileHandle file : {entry, first, second})
        Fs::FileClose(file);
}
