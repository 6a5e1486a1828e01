/*
 * Reads one phoneme record with a single bounded read and decodes its text. The text size is not
 * known beforehand, so a window is fetched that is cut off at the end of the file, and
 * DecodeNameText works within those bytes.
 */
#include "MapReader/Source/MapReader/MapObjects/PhonemeStrings.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"

#include <algorithm>

namespace MapReader::Name::Detail
{
namespace
{
constexpr uint32_t kWindow = 255;
}  // namespace

Library::CFuture<std::pair<Root::CString, uint32_t>> ReadPhonemString(std::shared_ptr<Library::CFile> file,
                                                                      int32_t phonemeOffset, bool wide)
{
    using Phoneme = std::pair<Root::CString, uint32_t>;
    const uint32_t length = file->GetLength();
    // The presence byte must lie within the file.
    if (phonemeOffset < 0 || uint64_t{static_cast<uint32_t>(phonemeOffset)} + 1 >= length)
        return Library::MakeExceptionalFuture<Phoneme>(std::make_exception_ptr(Library::CFile::read_error()));
    // The check above leaves at least one byte from here on, so the presence byte exists when the
    // callback looks at it. For offset 100 in a file of 150 bytes, the read starts at 101 and
    // takes 49 bytes.
    const uint32_t start = static_cast<uint32_t>(phonemeOffset) + 1;
    return ReadExactly(std::move(file), start, std::min(length - start, kWindow))
        .Then(
            [wide](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                if (bytes[0] == 0)
                    return Phoneme();
                const DecoratedString text = DecodeNameText(bytes.data() + 1, bytes.size() - 1, wide);
                return Phoneme(text.text, static_cast<uint32_t>(text.byteSize));
            },
            Library::InlineExecutor());
}
}  // namespace MapReader::Name::Detail
