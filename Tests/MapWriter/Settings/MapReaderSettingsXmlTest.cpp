/*
 * Checks the settings XML by comparing whole documents, so indentation and line breaks count as
 * much as the values. Each expectation hands its member lines to Document, which puts the fixed
 * frame around them.
 */
#include "MapWriter/Settings/MapReaderSettingsXml.h"

#include <gtest/gtest.h>

namespace
{
using MapWriter::EFileHandling;
using MapWriter::MapReaderSettings;

// The members must bring their own six spaces of indentation and their line break, since the frame
// adds neither.
std::string Document(const std::string& members)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <MapReaderSettings>\n    <object>\n" + members +
           "    </object>\n  </MapReaderSettings>\n</Root>\n";
}

TEST(MapReaderSettingsXmlTest, FileHandlingIsStoredUnderItsQualifiedName)
{
    struct
    {
        EFileHandling handling;
        const char* value;
    } const cases[] = {
        {EFileHandling::Compressed, "MapReader::CMapReaderSettings::EFileHandling::Compressed"},
        {EFileHandling::UnCompressed, "MapReader::CMapReaderSettings::EFileHandling::UnCompressed"},
        {EFileHandling::MemoryMapped, "MapReader::CMapReaderSettings::EFileHandling::MemoryMapped"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.value);
        MapReaderSettings settings;
        settings.fileHandling = testCase.handling;
        EXPECT_EQ(MapWriter::BuildMapReaderSettingsXml(settings),
                  Document(std::string("      <file_handling value=\"") + testCase.value + "\"/>\n"));
    }
}

TEST(MapReaderSettingsXmlTest, RawValuesAreEscapedAndAnUnsetKeyIsLeftOut)
{
    MapReaderSettings raw;
    raw.rawFileHandling = "2";
    EXPECT_EQ(MapWriter::BuildMapReaderSettingsXml(raw), Document("      <file_handling value=\"2\"/>\n"));
    // A raw quote would end the attribute early, and < and & may not stand unescaped in it.
    raw.rawFileHandling = "a\"<&";
    EXPECT_EQ(MapWriter::BuildMapReaderSettingsXml(raw),
              Document("      <file_handling value=\"a&quot;&lt;&amp;\"/>\n"));
    // With neither form of the value set, the element is missing altogether, not written with an
    // empty value.
    EXPECT_EQ(MapWriter::BuildMapReaderSettingsXml({}), Document(""));
}
}  // namespace
