#include "MapReader/Source/MapReader/MapFileType.h"

#include "MapWriter/Folder/MapFileKind.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// The writer names each file it writes by its own table of kinds; the reader looks a map's files up by its own.
// A kind whose extensions differ is a file the reader never finds.
TEST(MapFileTypeTest, EveryKindTheWriterWritesHasTheExtensionTheReaderLooksFor)
{
    for (int kind = MfpNameFile; kind < MfpFileLastIndex; ++kind)
    {
        SCOPED_TRACE(static_cast<EMapFileType>(kind));
        const char* read = MapReader::GetMapFileExtension(static_cast<EMapFileType>(kind));
        if (kind == MfpImages)
        {
            EXPECT_EQ(read, nullptr);
            EXPECT_THROW(MapWriter::ExtensionOf(MapWriter::EMapFileKind::Images), std::invalid_argument);
            continue;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(MapWriter::ExtensionOf(static_cast<MapWriter::EMapFileKind>(kind)), read);
    }
    EXPECT_EQ(static_cast<int>(MapWriter::EMapFileKind::Overlay), MfpFileLastIndex - 1);
}
}  // namespace
