#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFLanguages.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace MapReader::Name::Detail
{
namespace
{
// Language byte, length byte and the longest text, 255 bytes of 8-bit text.
constexpr uint32_t kRecordWindow = 257;
constexpr uint32_t kTextWindow = kRecordWindow - 1;

// The bytes from offset to the end of the file, at most window of them; read_error for an offset outside it.
uint32_t WindowAt(uint32_t length, int32_t offset, uint32_t window)
{
    if (offset < 0 || static_cast<uint32_t>(offset) >= length)
        throw Library::CFile::read_error();
    return std::min(length - static_cast<uint32_t>(offset), window);
}

// The windows of the records' texts, the language bytes skipped: a batch gives texts only. Throws negative_offset
// for an offset of -1 and read_error for one outside the file.
Library::CFile::MultiReadAsyncDesc TextRequest(Library::CFile& file, const std::vector<int32_t>& nameOffsets)
{
    Library::CFile::MultiReadAsyncDesc request;
    request.m_reads.reserve(nameOffsets.size());
    const uint32_t length = file.GetLength();
    for (const int32_t offset : nameOffsets)
    {
        if (offset == -1)
        {
            MORVA_LOG(Warn) << "Name Reader: invalid name offset: " << offset;
            throw negative_offset();
        }
        Library::CFile::ReadDescriptor read;
        read.m_nOffset = static_cast<uint32_t>(offset) + 1;
        read.m_nSize = WindowAt(length, static_cast<int32_t>(read.m_nOffset), kTextWindow);
        request.m_reads.push_back(read);
    }
    return request;
}

// Whether a record's text, by its length byte, is UTF-16 units rather than 8-bit text.
bool IsUtf16(uint8_t length, bool wide)
{
    return wide && (length & 0x80) != 0;
}

// The 8-bit text of the record whose length byte is bytes[0] (size > 0), up to its first zero byte; read_error
// when the announced text goes beyond size.
std::string_view NarrowText(const uint8_t* bytes, size_t size)
{
    const uint8_t length = bytes[0];
    if (size - 1 < length)
        throw Library::CFile::read_error();
    const auto* text = reinterpret_cast<const char*>(bytes + 1);
    const auto* zero = static_cast<const char*>(std::memchr(text, 0, length));
    return {text, zero ? static_cast<size_t>(zero - text) : length};
}

// A text of DecodeTexts as a string of its own.
Root::CString TextOf(std::string_view text)
{
    return Root::CString(text.data(), static_cast<int>(text.size()));
}
Root::CString TextOf(Root::CString&& text)
{
    return std::move(text);
}

// Each part's text, in order, handed to take: an 8-bit text as a view into the part, where take makes its string
// in place, any other decoded. read_error for a part that failed.
template <class Take> void DecodeTexts(const Library::CFile::MultiReadAsyncDesc& reads, bool wide, Take take)
{
    for (const Library::CFile::ReadDescriptor& read : reads.m_reads)
    {
        if (read.m_bFailed || read.m_nBytesRead == 0)
            throw Library::CFile::read_error();
        if (IsUtf16(read.m_pData[0], wide))
            take(DecodeNameText(read.m_pData, read.m_nBytesRead, wide).text);
        else
            take(NarrowText(read.m_pData, read.m_nBytesRead));
    }
}

// The texts of the records at nameOffsets in one batch read, gathered by collect(reads) -> T.
template <class T, class Collect>
Library::CFuture<T> ReadTexts(std::shared_ptr<Library::CFile> file, const std::vector<int32_t>& nameOffsets,
                              Collect collect)
{
    Library::CFile::MultiReadAsyncDesc request;
    try
    {
        request = TextRequest(*file, nameOffsets);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<T>(std::current_exception());
    }
    Library::CFile& reader = *file;
    return ThenOnTheSpot(reader.MultiReadViewsAsync(std::move(request)),
                         [file, collect](Library::CFuture<Library::CFile::MultiReadAsyncDesc> batch)
                         { return collect(batch.GetValue()); });
}
}  // namespace

DecoratedString DecodeNameText(const uint8_t* bytes, size_t size, bool wide)
{
    if (size == 0)
        throw Library::CFile::read_error();
    const uint8_t length = bytes[0];
    if (!IsUtf16(length, wide))
        return {TextOf(NarrowText(bytes, size)), length};
    const uint8_t* text = bytes + 1;
    const size_t units = length & 0x7F;
    if (size - 1 < 2 * units)
        throw Library::CFile::read_error();
    std::u16string utf16(units, u'\0');
    for (size_t i = 0; i < units; ++i)
        utf16[i] = static_cast<char16_t>(text[2 * i] | text[2 * i + 1] << 8);
    return {Root::CStringConversion::ToUtf8(utf16.data(), static_cast<int>(units)), 2 * units};
}

const Library::CIso& GetNameLanguageIso(size_t index)
{
    static const auto kIsos = []
    {
        std::array<Library::CIso, kNameLanguageCount> isos;
        for (size_t i = 0; i < isos.size(); ++i)
            isos[i] = Library::CIso(GetNameLanguageCode(i));
        return isos;
    }();
    if (index >= kIsos.size())
        throw std::out_of_range("MapReader: Name ISO lang index is out of range");
    return kIsos[index];
}

Library::CFuture<DecoratedString> ReadString(std::shared_ptr<Library::CFile> file, int32_t offset, bool wide)
{
    try
    {
        const uint32_t window = WindowAt(file->GetLength(), offset, kRecordWindow);
        return ReadExactly(std::move(file), static_cast<uint32_t>(offset), window)
            .Then(
                [wide](Library::CFuture<std::vector<uint8_t>> read)
                {
                    const std::vector<uint8_t> bytes = read.GetValue();
                    DecoratedString decoded = DecodeNameText(bytes.data() + 1, bytes.size() - 1, wide);
                    decoded.languageIndex = bytes[0];
                    return decoded;
                },
                Library::InlineExecutor());
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<DecoratedString>(std::current_exception());
    }
}

Library::CFuture<std::vector<Root::CString>> MultiReadString(std::shared_ptr<Library::CFile> file,
                                                             const std::vector<int32_t>& nameOffsets, bool wide)
{
    return ReadTexts<std::vector<Root::CString>>(
        std::move(file), nameOffsets,
        [wide](const Library::CFile::MultiReadAsyncDesc& reads)
        {
            std::vector<Root::CString> texts;
            texts.reserve(reads.m_reads.size());
            DecodeTexts(reads, wide, [&texts](auto&& text) { texts.push_back(TextOf(std::move(text))); });
            return texts;
        });
}

Library::CFuture<NameList> MultiReadNames(std::shared_ptr<Library::CFile> file, const std::vector<int32_t>& nameOffsets,
                                          bool wide, const Library::CIso& iso)
{
    return ReadTexts<NameList>(
        std::move(file), nameOffsets,
        [wide, iso](const Library::CFile::MultiReadAsyncDesc& reads)
        {
            auto names = std::make_shared<std::vector<CNameImpl>>();
            names->reserve(reads.m_reads.size());
            DecodeTexts(reads, wide, [&names, &iso](auto&& text) { names->emplace_back(std::move(text), iso); });
            return names;
        });
}
}  // namespace MapReader::Name::Detail
