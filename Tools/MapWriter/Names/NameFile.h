#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The name file ".nam" (and the POI name file, which has its layout), little-endian and unaligned:
//
//   0   u32   not read by the map reader
//   4   u32   T, the offset of the multilingual table
//   8   u32   flags: bit 0 the table layout (1 extended); "EMAN" (0x4E414D45) reads as 0
//   12        name records, one after the other
//   T   u8    N, the number of language records
//       N language records, plain (11 bytes) or extended (12 bytes):
//         plain:    code[3] | count u32 | u32: bits 0-27 index array offset, bits 28-31 script number
//         extended: code[3] | count u32 | script u8 | index array offset u32
//       the index arrays, in record order: count u32 record offsets each
//       the language-id list: u8 M, then M language ids (optional)
//
// A name record: language u8 (an index of the map data's language codes, 7 "eng"), length u8, text. The length
// byte of UTF-16 text is 0x80 | code units (at most 127), followed by the units; else it counts the bytes of
// 8-bit text.
namespace MapWriter
{
enum class ENameEncoding
{
    EightBit,
    Utf16,
};

enum class ENameTableLayout : uint32_t
{
    Plain = 0,
    Extended = 1,
};

// What a name record's length byte holds.
struct NameRecordLayout
{
    static constexpr size_t kMaxEightBitBytes = 0xFF;
    static constexpr size_t kMaxUtf16Units = 0x7F;  // below the 0x80 that marks UTF-16
};

struct NameRecord
{
    uint8_t language = 7;
    std::string text;  // UTF-8; stored as it is for EightBit
    ENameEncoding encoding = ENameEncoding::EightBit;
};

// The language record and index array of one language of the table.
struct NameLanguage
{
    std::string code;  // three characters, written as they are
    uint8_t script = 1;
    std::vector<size_t> names;  // positions in NameFile::records: the index array
};

// Written right behind a record's text in a map with phonemes: the flag (0: no phoneme) and the offset of the
// phoneme record in the phoneme file.
struct PhonemeLink
{
    uint8_t flag = 1;
    int32_t offset = 0;
};

struct NameFile
{
    uint32_t lead = 0;
    std::optional<uint32_t> flags;  // written instead of the layout bit ("EMAN": 0x4E414D45)
    ENameTableLayout layout = ENameTableLayout::Plain;
    std::vector<NameRecord> records;
    std::vector<NameLanguage> languages;
    std::optional<std::vector<uint8_t>> languageIds;
    // Written instead of the 12-byte file header, whose size it must have (a POI tree file's chunk header).
    std::optional<Bytes> head;
    std::map<size_t, PhonemeLink> phonemeLinks;  // by position in records
};

struct WrittenNameFile
{
    Bytes content;
    std::vector<uint32_t> recordOffsets;  // by position in NameFile::records
    uint32_t tableOffset = 0;
    std::vector<uint32_t> arrayOffsets;  // by language
    uint32_t languageListOffset = 0;     // where the list is, or would be
};

// Throws std::invalid_argument for a text too long for its length byte or a head that is not 12 bytes.
Bytes EncodeNameRecord(const NameRecord& record);
// The count byte and the language records alone, with the given array offsets.
Bytes EncodeMultilangRecords(const std::vector<NameLanguage>& languages, const std::vector<uint32_t>& arrayOffsets,
                             ENameTableLayout layout);
WrittenNameFile EncodeNameFile(const NameFile& file);
}  // namespace MapWriter
