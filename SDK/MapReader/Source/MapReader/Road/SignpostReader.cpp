/*
 * Reads a sign record into signposts through a chain of asynchronous reads, where the size of a
 * piece follows from the one before. ReadSigns chooses the file and fills a shared context,
 * ReadRecord takes the signpost count, and ReadSignposts and ReadBody then call each other until
 * none remain. The steps hold the context by shared pointer and advance its file position as they
 * go, so they must run strictly one after another. On maps without united rectangles a last pass
 * fetches the colours from the palette.
 */
#include "MapReader/Source/MapReader/Road/SignpostReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameLanguage.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Road/SignRecord.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace MapReader::SignpostElement
{
namespace
{
using Bytes = std::vector<uint8_t>;
using NameReads = std::vector<Library::CFuture<IName::Ptr>>;

// The state of one record being read, shared by the steps of the chain, which run one after another.
struct SSignContext
{
    MapServicesPtr m_pServices;
    Library::CIso m_iso;
    std::shared_ptr<Library::CFile> m_pFile;
    bool m_bUnited = false;
    // File offset of the next piece. ReadNext moves it on, and ReadBody adds the bytes skipped
    // behind a junction view.
    uint32_t m_nPosition = 0;
    // Signposts still to be finished. It must be above 0 when ReadSignposts is entered, because
    // ReadBody decrements before it compares with 0.
    uint8_t m_byRemaining = 0;
    std::vector<std::shared_ptr<CSignPost>> m_signposts;
    // Entry i belongs to m_signposts[i]. Indexes that mean no palette are stored as well, to keep
    // the two lists in step.
    std::vector<uint8_t> m_paletteIndexes;  // by signpost, maps without united rectangles
};
using Context = std::shared_ptr<SSignContext>;

// Up to size bytes at position, fewer where the file ends, so that a cut piece fails to parse with out_of_range.
Library::CFuture<Bytes> ReadPiece(const std::shared_ptr<Library::CFile>& file, uint32_t position, uint32_t size)
{
    const uint32_t length = file->GetLength();
    // Clamping the start keeps length - start from wrapping below zero. In a file of 100 bytes, 20
    // bytes at 90 give 10, and any request at 120 gives none.
    const uint32_t start = std::min(position, length);
    return ReadExactly(file, start, std::min(size, length - start));
}

// Takes the next piece of the record and moves past it.
Library::CFuture<Bytes> ReadNext(SSignContext& context, uint32_t size)
{
    Library::CFuture<Bytes> piece = ReadPiece(context.m_pFile, context.m_nPosition, size);
    // Advances by the size asked for as soon as the read is started, not when it completes. The
    // next call can then continue from the right place even if this piece came back short.
    context.m_nPosition += size;
    return piece;
}

// The line's language code; the map's name table is loaded before the chain starts.
Root::CString LanguageOf(const SSignContext& context, uint32_t textOffset)
{
    // A line for which no language is found gets an empty code.
    return Name::ReadNameLanguage(*context.m_pServices, context.m_iso, static_cast<int>(textOffset))
        .value_or(Root::CString());
}

// Per line its text and, on a map without united rectangles, its phoneme after it.
NameReads ReadLineTexts(const SSignContext& context, const std::vector<SignRecord::SignLineBytes>& lines)
{
    // SetTexts finds the reads by position, so their number and order per line must match its
    // stride.
    NameReads reads;
    for (const SignRecord::SignLineBytes& line : lines)
    {
        const auto offset = static_cast<int32_t>(line.textOffset);
        if (context.m_bUnited)
        {
            reads.push_back(Name::ReadUnitedRectangleName(context.m_pServices, context.m_iso, MfpLevel2File, offset,
                                                          /*wide=*/true));
            continue;
        }
        // Text and phoneme share one offset: the first is looked up in the multilingual names, the
        // second read as a phoneme from the name file.
        reads.push_back(Name::ReadGlobalMultilangName(context.m_pServices, context.m_iso, offset, /*wide=*/true));
        reads.push_back(Name::ReadPhonem(context.m_iso, MfpNameFile, offset));
    }
    return reads;
}

std::vector<std::shared_ptr<CSignLine>> AddLines(const SSignContext& context, CSignPost& sign,
                                                 const std::vector<SignRecord::SignLineBytes>& lines)
{
    // Computed for the whole list at once, because the line-change bit runs on from line to line.
    const std::vector<uint8_t> flags = SignRecord::LineChanges(lines);
    std::vector<std::shared_ptr<CSignLine>> added;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        added.push_back(std::make_shared<CSignLine>(flags[i], lines[i].details,
                                                    LanguageOf(context, lines[i].textOffset), context.m_iso));
        sign.AddLine(added.back());
    }
    // The lines are already part of the sign but have no texts yet; the caller keeps these
    // pointers so that SetTexts can fill them in later.
    return added;
}

void SetTexts(const std::vector<std::shared_ptr<CSignLine>>& lines, NameReads reads, bool united)
{
    const size_t stride = united ? 1 : 2;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        lines[i]->SetName(reads[i * stride].GetValue()->ToString());
        if (!united)
            lines[i]->SetPhoneme(reads[i * stride + 1].GetValue()->ToString());
    }
}

// Declared ahead because ReadBody and ReadSignposts call each other.
Library::CFuture<Context> ReadSignposts(Context context);

// The lines and what follows them, then their texts; the next signpost after that.
Library::CFuture<Context> ReadBody(Context context, const std::shared_ptr<CSignPost>& sign, uint8_t lineCount,
                                   bool junctionView)
{
    SSignContext& state = *context;
    return ReadNext(state, SignRecord::SignBodySize(lineCount, state.m_bUnited, junctionView))
        .Then(
            [context, sign, lineCount, junctionView](Library::CFuture<Bytes> piece)
            {
                const Bytes bytes = piece.GetValue();
                const SignRecord::SignBody body =
                    SignRecord::DecodeSignBody(bytes.data(), bytes.size(), lineCount, context->m_bUnited, junctionView);
                const std::vector<std::shared_ptr<CSignLine>> lines = AddLines(*context, *sign, body.lines);
                // United maps store the colours in the record itself. Otherwise the index is put
                // aside for WithPaletteColours, one per signpost.
                if (context->m_bUnited)
                    sign->SetPalette(body.colours);
                else
                    context->m_paletteIndexes.push_back(body.paletteIndex);
                if (body.junctionView)
                {
                    sign->SetJunctionView(std::make_shared<CJunctionView>(*body.junctionView));
                    // Must happen before ReadSignposts is called again, or the next signpost's
                    // head would be read from the skipped bytes.
                    context->m_nPosition += SignRecord::SkippedAfterJunctionView(*body.junctionView);
                }
                // These reads go by the lines' own offsets and leave m_nPosition alone, so they
                // may run side by side.
                NameReads reads = ReadLineTexts(*context, body.lines);
                return Library::WhenAll(reads.begin(), reads.end())
                    .Then(
                        [context, lines](Library::CFuture<NameReads> texts)
                        {
                            SetTexts(lines, texts.GetValue(), context->m_bUnited);
                            // Counted down once the texts are set, so the last signpost is
                            // complete when the context is handed back. With 2 remaining, the
                            // first pass leaves 1 and goes on to the next signpost, and the second
                            // ends the chain.
                            if (--context->m_byRemaining == 0)
                                return Library::MakeReadyFuture(context);
                            return ReadSignposts(context);
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

// The signpost at the context's position and, through the steps it starts, those after it.
Library::CFuture<Context> ReadSignposts(Context context)
{
    SSignContext& state = *context;
    return ReadNext(state, 1).Then(
        [context](Library::CFuture<Bytes> piece)
        {
            const Bytes head = piece.GetValue();
            // ReadPiece returns no bytes at the end of the file, and head[0] on an empty vector is
            // undefined. The decoders are not involved yet, so the same out_of_range is raised by
            // hand.
            if (head.empty())
                throw Library::IStream<unsigned char>::out_of_range();
            const SignRecord::SignHead sign = SignRecord::DecodeSignHead(head[0]);
            return ReadNext(*context, SignRecord::SignRoadsSize(sign))
                .Then(
                    [context, sign](Library::CFuture<Bytes> roadsPiece)
                    {
                        const Bytes bytes = roadsPiece.GetValue();
                        const SignRecord::SignRoads roads =
                            SignRecord::DecodeSignRoads(bytes.data(), bytes.size(), sign);
                        auto signpost = std::make_shared<CSignPost>(context->m_iso);
                        for (const uint32_t road : roads.roadOffsets)
                            signpost->AddToRoadId(CRoadIdImpl::Create(context->m_iso, road, Lod::FromNew(0)));
                        // Appended before the body is read; ReadBody then adds the palette index,
                        // which keeps both lists in the same order.
                        context->m_signposts.push_back(signpost);
                        return ReadBody(context, signpost, roads.lineCount, sign.junctionView);
                    },
                    Library::InlineExecutor());
        },
        Library::InlineExecutor());
}

// The palette lies in the sign file, so the handle used for the record serves here too, at an
// absolute offset that does not depend on m_nPosition.
Library::CFuture<CSignPost::Palette> ReadPaletteEntry(const std::shared_ptr<Library::CFile>& file, uint8_t index)
{
    return ReadPiece(file, SignRecord::PaletteEntryOffset(index), SignRecord::kPaletteEntrySize)
        .Then(
            [](Library::CFuture<Bytes> piece)
            {
                const Bytes bytes = piece.GetValue();
                return SignRecord::DecodePaletteEntry(bytes.data(), bytes.size());
            },
            Library::InlineExecutor());
}

// The palette's colours for the signposts that name an entry; the others keep theirs at 0.
Library::CFuture<Context> WithPaletteColours(Context context)
{
    std::vector<Library::CFuture<CSignPost::Palette>> reads;
    for (const uint8_t index : context->m_paletteIndexes)
    {
        // Signposts without an entry get no read, so reads can be shorter than m_signposts.
        if (SignRecord::HasPaletteEntry(index))
            reads.push_back(ReadPaletteEntry(context->m_pFile, index));
    }
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [context](Library::CFuture<std::vector<Library::CFuture<CSignPost::Palette>>> all)
            {
                std::vector<Library::CFuture<CSignPost::Palette>> colours = all.GetValue();
                auto next = colours.begin();
                for (size_t i = 0; i < context->m_signposts.size(); ++i)
                {
                    // The test must be the same as the one that started the reads, since next
                    // advances by it. With indexes 5, 0, 7 there are two reads: signpost 0 takes
                    // the first, signpost 2 the second.
                    if (SignRecord::HasPaletteEntry(context->m_paletteIndexes[i]))
                        context->m_signposts[i]->SetPalette((next++)->GetValue());
                }
                return context;
            },
            Library::InlineExecutor());
}

Library::CFuture<SignPosts> ReadRecord(Context context)
{
    SSignContext& state = *context;
    return ReadNext(state, 1)
        .Then(
            [context](Library::CFuture<Bytes> piece)
            {
                const Bytes count = piece.GetValue();
                if (count.empty())
                    throw Library::IStream<unsigned char>::out_of_range();
                context->m_byRemaining = count[0];
                // ReadSignposts would read a head that does not exist. An empty record passes
                // through the remaining steps and ends as an enumerator over no signposts.
                if (context->m_byRemaining == 0)
                    return Library::MakeReadyFuture(context);
                return ReadSignposts(context);
            },
            Library::InlineExecutor())
        .Then(
            [](Library::CFuture<Context> read)
            {
                const Context context = read.GetValue();
                // On a united map ReadBody has set the colours and left m_paletteIndexes empty, so
                // WithPaletteColours, which indexes that list by signpost, must not run.
                return context->m_bUnited ? Library::MakeReadyFuture(context) : WithPaletteColours(context);
            },
            Library::InlineExecutor())
        .Then(
            [](Library::CFuture<Context> read)
            {
                const Context context = read.GetValue();
                // The enumerator hands out interface pointers, hence the copy into a vector of
                // that type.
                std::vector<ISignPost::Ptr> signposts(context->m_signposts.begin(), context->m_signposts.end());
                return SignPosts(
                    std::make_unique<Root::CContainerEnumerator<std::vector<ISignPost::Ptr>>>(std::move(signposts)));
            },
            Library::InlineExecutor());
}
}  // namespace

// No offset, no map, no map file info or no file handle each give a default SignPosts, not an
// error. Once reading has begun, a record that ends too early fails the future with out_of_range.
Library::CFuture<SignPosts> ReadSigns(const MapServicesPtr& services, const Library::CIso& iso, int signOffset)
{
    // An offset of -1 marks a road without signs; the cast makes it comparable with the all-ones
    // value.
    if (static_cast<uint32_t>(signOffset) == 0xFFFFFFFF)
        return Library::MakeReadyFuture(SignPosts());
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(SignPosts());
    const bool united = map->GetMapFileInfo()->HasUnitedRectangles();
    // United maps keep their sign records in the level-2 file, the others in a separate sign file.
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(united ? MfpLevel2File : MfpSignFile);
    if (!file)
        return Library::MakeReadyFuture(SignPosts());
    auto context = std::make_shared<SSignContext>();
    context->m_pServices = services;
    context->m_iso = iso;
    context->m_pFile = std::move(file);
    context->m_bUnited = united;
    // Back to unsigned, so that offsets from 0x80000000 up, negative as int, address the right
    // byte.
    context->m_nPosition = static_cast<uint32_t>(signOffset);
    if (united)
        return ReadRecord(std::move(context));
    // The language codes of the lines come from the map's name table, which the facade waits for. Waiting for it
    // inside a step could hold the very thread that completes its read; so the chain starts once it is there.
    return map->GetMultilangTableHeader(MfpNameFile)
        .Then([context](Library::CFuture<CMapLangTable::Ptr>) { return ReadRecord(context); },
              Library::InlineExecutor());
}
}  // namespace MapReader::SignpostElement
