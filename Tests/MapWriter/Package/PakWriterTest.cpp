/*
 * Compares whole archives, in both name formats, with expected bytes, and shows that values
 * changed on an added entry reach the table when the archive is built.
 */
#include "MapWriter/Package/PakWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapWriter::PakWriter;

std::string PakBytes(std::initializer_list<int> values)
{
    // Appending one char at a time keeps the NUL bytes, at which a string built from a plain
    // literal would end.
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

TEST(PakWriterTest, TableOfNamedEntriesThenTheirData)
{
    PakWriter byteNames(PakWriter::EFormat::ByteNames);
    byteNames.Add("a", "xy");
    // tag "pak2" as a little-endian u32, count 1, name length 2 with its NUL, unused, offset 22, size 2
    EXPECT_EQ(byteNames.Build(),
              PakBytes({0x32, 0x6B, 0x61, 0x70, 1, 0, 2, 0, 'a', 0, 0, 0, 0, 0, 22, 0, 0, 0, 2, 0, 0, 0, 'x', 'y'}));

    PakWriter utf16Names(PakWriter::EFormat::Utf16Names);
    utf16Names.Add("\xC3\xA9", "z");  // é: one UTF-16 unit and the NUL
    EXPECT_EQ(utf16Names.Build(),
              PakBytes({0x31, 0x6B, 0x61, 0x70, 1, 0, 2, 0, 0xE9, 0, 0, 0, 0, 0, 0, 0, 24, 0, 0, 0, 1, 0, 0, 0, 'z'}));
}

TEST(PakWriterTest, KnobsWriteTablesThatLie)
{
    PakWriter pak(PakWriter::EFormat::ByteNames);
    PakWriter::Entry& entry = pak.Add("a", "xy");
    entry.m_size = 1u << 30;
    entry.m_nameLength = 9;
    pak.SetCount(3);
    pak.TruncateTo(20);
    // The offset stays 22 despite the false name length, and the cut at 20 leaves two of the
    // size's four bytes.
    EXPECT_EQ(pak.Build(), PakBytes({0x32, 0x6B, 0x61, 0x70, 3, 0, 9, 0, 'a', 0, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0}));
}
}  // namespace
