/*
 * Finds the phoneme text of a name in a chain of asynchronous reads. The name record is read
 * first, because the phoneme link lies behind its text and can only be located once the text size
 * is known. The link then leads to a record in the phoneme file, whose text becomes the returned
 * name. Missing map information, a missing phoneme file and an unsupported offset are dealt with
 * before the first read.
 */
#include "MapReader/Source/MapReader/MapObjects/PhonemeReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameResolution.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "MapReader/Source/MapReader/MapObjects/PhonemeStrings.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

#include <utility>
#include <vector>

namespace MapReader::Name::Detail
{
namespace
{
using Phoneme = std::pair<Root::CString, uint32_t>;

// One flag byte and four offset bytes, which FollowLink picks out by index.
constexpr uint32_t kLinkSize = 5;

template <class T> Library::CFuture<T> Fail(std::exception_ptr failure)
{
    return Library::MakeExceptionalFuture<T>(std::move(failure));
}

// The name record and the offset it was read at.
struct SRecord
{
    int32_t offset = 0;
    DecoratedString name;
};

// The offset travels with the text because the next step computes the link position from both.
Library::CFuture<SRecord> ReadRecordAt(const std::shared_ptr<Library::CFile>& file, int32_t offset, bool wide)
{
    return ReadString(file, offset, wide)
        .Then(
            [offset](Library::CFuture<DecoratedString> read) {
                return SRecord{offset, read.GetValue()};
            },
            Library::InlineExecutor());
}

// The phoneme the link names, or empty text when it names none or the map keeps no phonemes.
Library::CFuture<Phoneme> FollowLink(const std::vector<uint8_t>& link, const std::shared_ptr<Library::CFile>& phonemes)
{
    if (link[0] == 0 || !phonemes)
        return Library::MakeReadyFuture(Phoneme());
    // Lowest byte first: 1, 0x10, 0x27, 0, 0 gives offset 10000. The top byte is widened to
    // unsigned before the shift, as 0x80 or more shifted by 24 would not fit an int. An offset
    // with bit 31 set turns negative, and ReadPhonemString rejects it.
    const auto offset = static_cast<int32_t>(link[1] | link[2] << 8 | link[3] << 16 | uint32_t{link[4]} << 24);
    return ReadPhonemString(phonemes, offset, /*wide=*/true);
}
}  // namespace

Library::CFuture<IName::Ptr> ReadPhonem(const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
                                        int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
                                        int32_t nameOffset, bool wide, Library::IExecutor& pool)
{
    const Library::CIso& iso = map->GetIso();
    if (!map->GetMapFileInfo())
        return Fail<IName::Ptr>(std::make_exception_ptr(no_map_info(iso)));
    const bool united = map->GetMapFileInfo()->HasUnitedRectangles();
    std::shared_ptr<Library::CFile> phonemes = map->GetFileHandle(MfpPhonemFile);
    if (!phonemes)
    {
        // With united rectangles the chain goes on with a null handle: the name and its link are
        // still read, so their failures still surface, and FollowLink then yields empty text.
        if (!united)
            return Fail<IName::Ptr>(map->NoFileHandle(MfpPhonemFile));
        MORVA_LOG(Warn) << "Unsupported requested from phonem string from online map " << file->GetFilename();
    }
    if (!wide && nameOffset < 0)
        return Fail<IName::Ptr>(std::make_exception_ptr(not_implemented()));

    Library::CFuture<SRecord> record;
    // Only here is the offset an index that has to be resolved through the table first. One offset
    // goes in, so the first result is the one to read; in all other cases nameOffset is used as it
    // stands.
    if (wide && !united && IsDeprecatedMultiLangIndex(nameOffset))
        record = ResolveDirectNameOffsets(file, tableOffset, defaultOffset, maxIndex, {nameOffset}, true)
                     .Then(
                         "ReadPhonemeName",
                         [file, wide](Library::CFuture<std::vector<int32_t>> resolved)
                         { return ReadRecordAt(file, resolved.GetValue()[0], wide); },
                         pool);
    else
        record = ReadRecordAt(file, nameOffset, wide);
    return record
        .Then(
            "ReadPhonemeLink",
            [file](Library::CFuture<SRecord> read)
            {
                const SRecord found = read.GetValue();
                // Skips the two bytes in front of the text and the text itself: a record at 1000
                // with 6 bytes of text has its link at 1008. The 64-bit sum cannot wrap, so a
                // position beyond 32 bits is caught below instead of pointing back to the start of
                // the file.
                const uint64_t link = uint64_t{static_cast<uint32_t>(found.offset)} + 2 + found.name.byteSize;
                if (link > UINT32_MAX)
                    throw Library::CFile::read_error();
                return ReadExactly(file, static_cast<uint32_t>(link), kLinkSize);
            },
            pool)
        .Then(
            "ReadPhonemeRecord",
            [phonemes = std::move(phonemes)](Library::CFuture<std::vector<uint8_t>> link)
            { return FollowLink(link.GetValue(), phonemes); },
            pool)
        .Then([](Library::CFuture<Phoneme> phoneme)
              { return CNameImpl::Create(phoneme.GetValue().first, Library::CIso::GetInvalid()); },
              Library::InlineExecutor());
}
}  // namespace MapReader::Name::Detail
