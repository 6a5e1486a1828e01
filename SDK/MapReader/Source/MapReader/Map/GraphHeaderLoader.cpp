/*
 * Loads a graph header with two chained asynchronous reads. The first fetches the pre-header; only
 * a valid one leads to ReadHeader, which reads again from offset 0 because the decoder's offsets
 * count from the start of the file. Unusable files end in a ready future holding null, while a
 * failed read surfaces where its continuation calls GetValue.
 */
#include "MapReader/Source/MapReader/Map/GraphHeaderLoader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/GraphHeaderBytes.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <vector>

namespace MapReader
{
namespace
{
Library::CFuture<GraphHeaderPtr> NoHeader()
{
    return Library::MakeReadyFuture(GraphHeaderPtr());
}

Library::CFuture<GraphHeaderPtr> ReadHeader(std::shared_ptr<Library::CFile> file, uint32_t headerLength,
                                            const Library::CIso& iso)
{
    // A header longer than its file is a lie; bytes behind the level table are not needed.
    if (headerLength > file->GetLength())
        return NoHeader();
    // The cap is 30 + 19 × 255 = 4875 bytes, enough for the largest table a one-byte count can
    // describe, so a huge announced length does not cause a huge read. The uncapped headerLength
    // still goes to the decoder for its own check.
    const auto size = static_cast<uint32_t>(std::min<size_t>(headerLength, GraphHeaderBytes::kLongestUsed));
    return ReadExactly(std::move(file), 0, size)
        .Then(
            [headerLength, iso](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                return GraphHeaderBytes::DecodeHeader(bytes.data(), bytes.size(), headerLength, iso);
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<GraphHeaderPtr> LoadGraphHeader(std::shared_ptr<Library::CFile> levelZeroFile,
                                                 const Library::CIso& iso)
{
    if (!levelZeroFile || levelZeroFile->GetLength() < GraphHeaderBytes::kPreHeaderSize)
        return NoHeader();
    return ReadExactly(levelZeroFile, 0, GraphHeaderBytes::kPreHeaderSize)
        .Then(
            [file = levelZeroFile, iso](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                uint32_t headerLength = 0;
                switch (GraphHeaderBytes::DecodePreHeader(bytes.data(), bytes.size(), headerLength))
                {
                case GraphHeaderBytes::EPreHeader::Valid:
                    // The captured shared pointer keeps the file alive for this second read, even
                    // when the caller has let go of it.
                    return ReadHeader(file, headerLength, iso);
                case GraphHeaderBytes::EPreHeader::OtherVersion:
                    MORVA_LOG(Error) << "Incorrect graph version";
                    break;
                case GraphHeaderBytes::EPreHeader::UnknownChunkId:
                    MORVA_LOG(Error) << "ERROR: CGraphReader::_ReadGraphHeader - incorect graph chunkID";
                    break;
                // Gives null like the two cases above, but without a log entry.
                case GraphHeaderBytes::EPreHeader::Short:
                    break;
                }
                return NoHeader();
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
