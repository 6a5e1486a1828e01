/*
 * Reads a landmark tile in dependent steps: the 4-byte count at the tile's offset, the record
 * table right behind it, then one read per landmark that covers both its model and its texture.
 * Each step is a continuation on the future of the step before, and a failure at any point ends up
 * in the future that GetData returned. Parsing is given to the reader pool, while steps that only
 * repackage finished results use the inline executor.
 */
#include "MapReader/Source/MapReader/Landmarks/LandMarkTile.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Landmarks/LandMark.h"
#include "MapReader/Source/MapReader/Landmarks/ModelLoader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/ReadObjectBytes.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <stdexcept>

namespace MapReader
{
namespace
{
using Bytes = std::vector<uint8_t>;
using LandMarks = std::vector<std::shared_ptr<ILandMark>>;
using Stream = Library::IStream<unsigned char>;

// The 16 skipped bytes plus three 4-byte fields. ReadRecords must consume exactly this much per
// turn, and GetData sizes the table read by it.
constexpr uint32_t kRecordSize = 28;

struct Record
{
    uint32_t model;
    uint32_t texture;
    int32_t textureSize;
};

std::vector<Record> ReadRecords(const Bytes& bytes)
{
    std::vector<Record> records;
    Stream stream(bytes.data(), bytes.size());
    // A rest shorter than one record is left unread instead of throwing: 60 bytes give two
    // records, and the last 4 bytes are ignored.
    while (stream.GetRemaining() >= kRecordSize)
    {
        stream.Skip(16);
        const uint32_t model = stream.Read<uint32_t>();
        const uint32_t texture = stream.Read<uint32_t>();
        records.push_back({model, texture, stream.Read<int32_t>()});
    }
    return records;
}

// The landmark's model and texture, read together: the texture follows the model.
Library::CFuture<std::shared_ptr<ILandMark>> ReadLandMark(const std::shared_ptr<Library::CFile>& file,
                                                          const Record& record, const Library::CIso& iso,
                                                          Library::IExecutor& pool)
{
    // A record stores no model size; the model ends where its texture begins, so positions 1000
    // and 1500 give 500 bytes. With the positions the other way round the unsigned difference
    // wraps and becomes -500 as int32, which the next check refuses.
    const auto modelSize = static_cast<int32_t>(record.texture - record.model);
    if (modelSize < 0 || record.textureSize < 0)
        return Library::MakeExceptionalFuture<std::shared_ptr<ILandMark>>(
            std::make_exception_ptr(std::length_error("landmark: a negative model or texture size")));
    // Added in 64 bits, since two sizes that each fit int32 can have a sum that does not.
    const uint64_t size = uint64_t(modelSize) + uint64_t(record.textureSize);
    if (size > UINT32_MAX)
        return Library::MakeExceptionalFuture<std::shared_ptr<ILandMark>>(
            std::make_exception_ptr(Library::CFile::read_error()));
    return ReadObjectBytes(file, record.model, static_cast<uint32_t>(size))
        .Then(
            "LandMarkModel",
            [iso, modelSize, offset = record.model](Library::CFuture<Bytes> read) -> std::shared_ptr<ILandMark>
            {
                const Bytes bytes = read.GetValue();
                // The read holds both parts back to back: the first modelSize bytes are the model,
                // the rest is the image. An exception from LoadModel fails this landmark's future.
                ModelLoader::Model model = ModelLoader::LoadModel(Bytes(bytes.begin(), bytes.begin() + modelSize));
                TextureImage image{std::vector<char>(bytes.begin() + modelSize, bytes.end())};
                return std::make_shared<CLandMark>(std::move(model.m_arrVertices), std::move(model.m_arrTexCoords),
                                                   std::move(model.m_arrIndices), model.m_posHover, std::move(image),
                                                   iso, static_cast<int32_t>(offset));
            },
            pool);
}

// Every landmark of the records, started at once, in record order; the first failure in that order fails all.
Library::CFuture<LandMarks> ReadLandMarks(const std::shared_ptr<Library::CFile>& file, const Bytes& recordBytes,
                                          const Library::CIso& iso, Library::IExecutor& pool)
{
    std::vector<Library::CFuture<std::shared_ptr<ILandMark>>> reads;
    for (const Record& record : ReadRecords(recordBytes))
        reads.push_back(ReadLandMark(file, record, iso, pool));
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<std::shared_ptr<ILandMark>>>> all)
            {
                LandMarks landMarks;
                // WhenAll has already waited for each read, so GetValue only takes the result or
                // rethrows the failure.
                for (Library::CFuture<std::shared_ptr<ILandMark>>& read : all.GetValue())
                    landMarks.push_back(read.GetValue());
                return landMarks;
            },
            Library::InlineExecutor());
}
}  // namespace

// The continuations capture copies of the file pointer, the map code and the services pointer, not
// this, so they do not reach back into the tile after GetData has returned.
Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMark>>> CLandMarkTile::GetData() const
{
    using Result = Root::Enumerator<std::shared_ptr<ILandMark>>;
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    // A map that is not found and a map without a landmark file handle take the same path; the
    // error is delivered in the future, not thrown at the caller.
    std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(MfpLandmarksFile) : nullptr;
    if (!file)
        return Library::MakeExceptionalFuture<Result>(std::make_exception_ptr(no_map(m_iso)));
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    const auto offset = static_cast<uint32_t>(m_nOffset);
    return ReadObjectBytes(file, offset, 4)
        .Then(
            "LandMarkCount",
            [file, offset](Library::CFuture<Bytes> read)
            {
                const Bytes bytes = read.GetValue();
                const int32_t count = Stream(bytes.data(), bytes.size()).Read<int32_t>();
                if (count < 0)
                    throw std::length_error("landmark: a negative count");
                // Multiplied in 64 bits, because the read takes a 32-bit size: 153391689 records
                // still fit, one more gives 4294967320 bytes and fails.
                const uint64_t size = uint64_t{kRecordSize} * static_cast<uint32_t>(count);
                if (size > UINT32_MAX)
                    throw Library::CFile::read_error();
                return ReadObjectBytes(file, offset + 4, static_cast<uint32_t>(size));
            },
            pool)
        .Then(
            "LandMarks",
            [file, iso = m_iso, services = m_pServices](Library::CFuture<Bytes> records)
            { return ReadLandMarks(file, records.GetValue(), iso, services->GetReaderPool()); },
            pool)
        .Then([](Library::CFuture<LandMarks> landMarks) -> Result
              { return std::make_unique<Root::CContainerEnumerator<LandMarks>>(landMarks.GetValue()); },
              Library::InlineExecutor());
}
}  // namespace MapReader
