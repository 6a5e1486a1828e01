/*
 * Builds a search pack in memory: EncodeSearchPack lays the sections end to end, notes where each
 * begins, then appends those starts and their count as the footer. EncodeSearchInfo supplies the
 * info section when the caller left it empty. Overrides for the stored starts, the count and the
 * length take effect once the sections are in place.
 */
#include "MapWriter/Search/SearchPackFile.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeSearchInfo(const SearchPackFile& pack)
{
    Bytes info;
    for (const int32_t edge : {pack.bounds.left, pack.bounds.top, pack.bounds.right, pack.bounds.bottom})
        AppendLittleEndian(info, edge);
    AppendLittleEndian(info, pack.version);
    // The whole word is compared, flags included, so any of bits 28 to 31 passes this test
    // whatever the low number is.
    if (pack.version >= 2)
        info.insert(info.end(), pack.infoValue.begin(), pack.infoValue.end());
    for (const SearchTypeInfo& type : pack.typeInfos)
    {
        info.insert(info.end(), {type.tokenDataSize, type.targetSize, type.hasCoarsePosition, type.hasTokenData,
                                 type.hasLanguage, type.reduceFlag});
        if (pack.version >= 3)
        {
            info.push_back(type.hasParentIndex);
            AppendLittleEndian(info, type.parentType);
        }
        info.push_back(type.hasMultilangNames);
    }
    return info;
}

Bytes EncodeSearchPack(const SearchPackFile& pack)
{
    const size_t written = pack.startsWritten.value_or(kSearchSectionCount);
    if (written == 0 || written > kSearchSectionCount)
        throw std::invalid_argument("a search pack stores 1 to 30 section starts");
    Bytes file;
    std::array<uint32_t, kSearchSectionCount> starts{};
    for (size_t section = 0; section < kSearchSectionCount; ++section)
    {
        // An empty section gets the same start as the section after it.
        starts[section] = static_cast<uint32_t>(file.size());
        const Bytes& bytes = section == kSearchInfoSection && pack.sections[section].empty() ? EncodeSearchInfo(pack)
                                                                                             : pack.sections[section];
        // The info section is never empty at this point, so a startsWritten below 19 always
        // throws.
        if (section >= written && !bytes.empty())
            throw std::invalid_argument("a search pack section after the last stored start is not empty");
        AppendBytes(file, bytes);
    }
    for (size_t section = 0; section < written; ++section)
    {
        const auto lie = pack.sectionStarts.find(section);
        AppendLittleEndian(file, lie != pack.sectionStarts.end() ? lie->second : starts[section]);
    }
    AppendLittleEndian(file, pack.footerCount.value_or(static_cast<uint16_t>(written)));
    // Cutting comes last and so removes the footer first; a limit at or above the file size
    // changes nothing.
    if (pack.truncateTo && *pack.truncateTo < file.size())
        file.resize(*pack.truncateTo);
    return file;
}
}  // namespace MapWriter
