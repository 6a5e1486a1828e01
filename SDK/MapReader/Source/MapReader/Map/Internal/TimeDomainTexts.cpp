/*
 * Turns a set of name-record offsets into a map from offset to decoded text. ReadText issues two
 * dependent reads per offset, first the record head and then as many bytes as its length calls
 * for. The reads of all offsets are started before their results are joined by WhenAll. A failed
 * one throws while the map is being filled, so the caller gets the error and no partial map.
 */
#include "MapReader/Source/MapReader/Map/Internal/TimeDomainTexts.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "Root/Source/String/CStringConversion.h"

#include <string>
#include <utility>
#include <vector>

namespace MapReader::LanesInfo
{
namespace
{
constexpr uint32_t kRecordHeadSize = 2;  // language byte, length byte
constexpr uint8_t kWideBit = 0x80;

Root::CString Decode(const std::vector<uint8_t>& bytes, bool wide)
{
    if (!wide)
        return Root::CString(std::string(bytes.begin(), bytes.end()).c_str());
    std::u32string text;
    // Units are stored low byte first: 0x41 0x04 becomes U+0441. The bound on i + 1 keeps the
    // second index inside the bytes.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char32_t>(bytes[i] | (bytes[i + 1] << 8)));
    return Root::CStringConversion::ToUtf8(text);
}

Library::CFuture<Root::CString> ReadText(const std::shared_ptr<Library::CFile>& names, uint32_t offset,
                                         Library::IExecutor& executor)
{
    return ReadExactly(names, offset, kRecordHeadSize)
        .Then(
            "Time domain text",
            [names, offset](Library::CFuture<std::vector<uint8_t>> head)
            {
                const uint8_t length = head.GetValue()[1];
                const bool wide = (length & kWideBit) != 0;
                // The low seven bits count characters, so wide text takes twice the bytes: 0x85
                // means 5 units in 10 bytes, 0x05 means 5 bytes.
                const uint32_t size = (length & ~kWideBit) * (wide ? 2u : 1u);
                // An empty record is complete after its head, so no second read is issued.
                if (size == 0)
                    return Library::MakeReadyFuture(Root::CString());
                return ReadExactly(names, offset + kRecordHeadSize, size)
                    .Then([wide](Library::CFuture<std::vector<uint8_t>> text) { return Decode(text.GetValue(), wide); });
            },
            executor);
}
}  // namespace

Library::CFuture<TimeDomainTexts> ReadTimeDomainTexts(std::shared_ptr<Library::CFile> names,
                                                      const std::set<uint32_t>& offsets, Library::IExecutor& executor)
{
    std::vector<Library::CFuture<Root::CString>> reads;
    for (const uint32_t offset : offsets)
        reads.push_back(ReadText(names, offset, executor));
    // A set iterates in ascending order both here and in the loop above, so order[i] is the offset
    // that reads[i] was started for.
    std::vector<uint32_t> order(offsets.begin(), offsets.end());
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [order = std::move(order)](Library::CFuture<std::vector<Library::CFuture<Root::CString>>> all)
            {
                std::vector<Library::CFuture<Root::CString>> texts = all.GetValue();
                TimeDomainTexts byOffset;
                for (size_t i = 0; i < texts.size(); ++i)
                    byOffset.emplace(order[i], texts[i].GetValue());
                return byOffset;
            });
}
}  // namespace MapReader::LanesInfo
