/*
 * Reads one element record of an upper graph level and decodes it into a new element. The steps
 * form a chain: find the level's file, check the offset, wait for the graph header, read enough
 * bytes for the longest record, then decode them. The header is needed first because its flags
 * decide the record's layout. Failures travel through the returned future, while an absent graph
 * file gives a null element.
 */
#include "MapReader/Source/MapReader/Graph/LxElementSource.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/Internal/PoolShared.h"
#include "MapReader/Source/MapReader/Graph/LxRecordBytes.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/MapFileErrors.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace MapReader
{
namespace
{
template <class Exception> Library::CFuture<GraphElementInfoPtr> Failed(Exception exception)
{
    return Library::MakeExceptionalFuture<GraphElementInfoPtr>(std::make_exception_ptr(exception));
}
}  // namespace

Library::CFuture<GraphElementInfoPtr> CLxElementSource::GetElement(const std::shared_ptr<const CMMFMap>& map,
                                                                   uint8_t level, uint32_t offset, bool reversed,
                                                                   bool extraByte, CNodePool* infoPool)
{
    if (level == 0)
        return Failed(std::logic_error("level-0 elements are decoded from the road records"));
    const std::shared_ptr<CMapFileInfo> info = map ? map->GetMapFileInfo() : nullptr;
    std::shared_ptr<Library::CFile> file = info ? info->GetGraphFile(level) : nullptr;
    // Tells a refused file from an absent one: a recorded refusal fails the request, and no
    // refusal leads to the null element below. The level bound keeps the cast within the graph
    // file types.
    if (!file && info && level <= MfpGraph4 - MfpGraph0)
    {
        if (std::exception_ptr refusal = info->FileRefusal(static_cast<EMapFileType>(MfpGraph0 + level)))
            return Library::MakeExceptionalFuture<GraphElementInfoPtr>(std::move(refusal));
    }
    if (!file)
        return Library::MakeReadyFuture(GraphElementInfoPtr());
    // Must precede the size computation, whose unsigned subtraction would wrap for an offset past
    // the end.
    if (offset >= file->GetLength())
        return Failed(ReadFailure(*file, offset, 1));
    return info->GetGraphHeader().Then(
        [info, file, offset, reversed, extraByte, infoPool](Library::CFuture<GraphHeaderPtr> loaded)
        {
            const GraphHeaderPtr header = loaded.GetValue();
            const LxRecordBytes::TLayout layout{
                header && (header->m_dwFlags & MEMORYGRAPHHEADER::kLogisticRecordsFlag) != 0, extraByte, reversed};
            // The record's length is not known before decoding, so the read asks for the maximum
            // of 54 bytes, cut at the file's end: with 30 bytes left it reads 30, and Decode finds
            // out whether the record fits.
            const auto size = static_cast<uint32_t>(
                std::min<uint64_t>(LxRecordBytes::kLongestRecord, uint64_t{file->GetLength()} - offset));
            return ReadExactly(file, offset, size)
                .Then(
                    [info, layout, infoPool](Library::CFuture<std::vector<uint8_t>> read)
                    {
                        const std::vector<uint8_t> bytes = read.GetValue();
                        auto element = Detail::MakeShared<GraphElementInfo>(infoPool);
                        element->element.SetMapIso(info->GetIso());
                        if (!LxRecordBytes::Decode(bytes.data(), bytes.size(), layout, info->GetDefaultAttributeMask(),
                                                   *element))
                            throw Library::CFile::read_error();
                        return element;
                    },
                    Library::InlineExecutor());
        },
        Library::InlineExecutor());
}
}  // namespace MapReader
