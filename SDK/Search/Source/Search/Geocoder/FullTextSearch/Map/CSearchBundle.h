#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackLayout.h"

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Search
{
// A map's search index as its readers see it. All reading goes through a Reader taken for one lookup: it holds
// the pack's lock for its lifetime, so the reading of one map is serialised (a thread may hold several readers at
// once) while different maps are read in parallel. No reader means the map was released: nothing to read.
//
//   if (auto reader = bundle.getReader(); reader && reader->seekNames(offset))
//       reader->readShortString(name);
class CSearchBundle
{
public:
    // A position in one section. Every read is checked: it delivers all its bytes from inside the current section
    // or fails, and a failed seek or read leaves nothing to use.
    class Reader
    {
    public:
        virtual ~Reader() = default;

        // Ends the reader: a bundle may keep its readers in storage of its own.
        virtual void Release() { delete this; }

        // False, the position unchanged, when pos does not lie inside the section.
        virtual bool seek(ESearchPackSection section, uint32_t pos) = 0;
        // Exactly size bytes from the position on; false when the section or the file does not hold them.
        virtual bool read(void* destination, uint32_t size) = 0;
        // Bytes from the position to the end of its section; 0 before the first seek.
        virtual uint32_t remaining() const = 0;
        virtual uint32_t sectionSize(ESearchPackSection section) const = 0;

        // A little-endian integer.
        template <class T> bool readValue(T& value)
        {
            static_assert(std::is_integral_v<T>);
            uint8_t bytes[sizeof(T)];
            if (!read(bytes, sizeof(T)))
                return false;
            std::make_unsigned_t<T> bits = 0;
            for (size_t i = sizeof(T); i-- > 0;)
                bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | bytes[i]);
            value = static_cast<T>(bits);
            return true;
        }
        // A length byte and that many bytes of UTF-8, cut at an invalid sequence (logged).
        bool readShortString(Root::CString& text);
        // A u32 count and that many u32 values; a count beyond the section's bytes is refused before anything is
        // sized by it. False, values unchanged, on any failed read.
        bool readCountedList(std::vector<uint32_t>& values);

        bool seekNames(uint32_t pos) { return seek(ESearchPackSection::Names, pos); }
        bool seekHierarchy(uint32_t pos) { return seek(ESearchPackSection::Hierarchy, pos); }
        bool seekTrie(uint32_t pos) { return seek(ESearchPackSection::Trie, pos); }
        bool seekMultilang(uint32_t pos) { return seek(ESearchPackSection::Multilang, pos); }
        bool seekMultiparent(uint32_t pos) { return seek(ESearchPackSection::Multiparent, pos); }
        // False for a type outside the nine.
        bool seekSearchType(SearchData::Type type, uint32_t pos);
        bool seekTokenType(SearchData::Type type, uint32_t pos);
    };

    struct ReaderRelease
    {
        void operator()(Reader* reader) const { reader->Release(); }
    };
    using ReaderPtr = std::unique_ptr<Reader, ReaderRelease>;

    virtual ~CSearchBundle() = default;

    // Nothing once the pack is unloaded.
    virtual ReaderPtr getReader() = 0;
    // Forgets the file, waiting for the readers of other threads; later readers are refused.
    virtual void Unload() = 0;
    virtual bool IsUnloaded() = 0;
};
}  // namespace Search
