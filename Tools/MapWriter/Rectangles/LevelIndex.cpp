/*
 * Builds the rectangle index in one growing buffer by walking down from countries to rectangles.
 * Write puts out the head and hands the countries to WriteOwners, which writes a whole list of
 * owner records first and then appends what each owner holds, calling itself again through the
 * callbacks for groups and blocks. The tiers value decides at which depth the walk ends in
 * WriteRectangles. Counts and list positions are known only once a list is written, so they are
 * patched into the earlier records by offset.
 */
#include "MapWriter/Rectangles/LevelIndex.h"

#include <type_traits>

namespace MapWriter
{
namespace
{
// Good for one Write, which moves the buffer out. It keeps references to the index and the
// rectangle positions, so both must outlive it.
class IndexWriter
{
public:
    IndexWriter(const LevelIndex& index, uint32_t at, const std::vector<uint32_t>& rectanglePositions)
        : m_index(index), m_nAt(at), m_rectanglePositions(rectanglePositions)
    {
    }

    WrittenLevelIndex Write()
    {
        m_written.bytes.push_back(0);
        AppendLittleEndian<uint32_t>(m_written.bytes,
                                     m_index.countryCount.value_or(static_cast<uint32_t>(m_index.countries.size())));
        // The zero fill covers the rest of the head and the byte after it, so the first country
        // record starts at offset 22.
        m_written.bytes.resize(LevelIndexLayout::kCountriesAt, 0);
        WriteOwners(m_index.countries, "", LevelIndexLayout::kCountrySize, 3,
                    [this](const IndexCountry& country, const std::string& path)
                    {
                        // At levels 2 and 3 a country's groups are ignored; at the other levels
                        // its own rectangles are.
                        if (m_index.tiers == EIndexTiers::Level23)
                            return WriteRectangles(country.rectangles);
                        return WriteOwners(country.groups, path, LevelIndexLayout::kGroupSize, 4,
                                           [this](const IndexGroup& group, const std::string& groupPath)
                                           { return WriteGroupChildren(group, groupPath); });
                    });
        return std::move(m_written);
    }

private:
    // The file position of the next byte.
    uint32_t Here() const { return m_nAt + static_cast<uint32_t>(m_written.bytes.size()); }

    // Returns the number of direct children only: for a group with blocks that is the block count,
    // not the rectangles below them.
    uint32_t WriteGroupChildren(const IndexGroup& group, const std::string& path)
    {
        if (m_index.tiers == EIndexTiers::Level1)
            return WriteRectangles(group.rectangles);
        return WriteOwners(group.blocks, path, LevelIndexLayout::kBlockSize, 12,
                           [this](const IndexBlock& block, const std::string&)
                           { return WriteRectangles(block.rectangles); });
    }

    // Writes the owners' records (count and list position at countAt, bounds behind them), then each owner's
    // list through writeList, which returns the number of records it wrote; patches count and position.
    template <class Owner, class WriteList>
    uint32_t WriteOwners(const std::vector<Owner>& owners, const std::string& path, size_t recordSize, size_t countAt,
                         WriteList writeList)
    {
        // Kept as an offset because the buffer grows while the lists are written, which can move
        // its memory.
        const size_t first = m_written.bytes.size();
        for (const Owner& owner : owners)
        {
            const size_t record = m_written.bytes.size();
            m_written.bytes.resize(record + recordSize, 0);
            // Only a block record has a value ahead of its count. The eight bytes between the
            // group word and the count at 12 stay zero.
            if constexpr (std::is_same_v<Owner, IndexBlock>)
                PutLittleEndian<uint32_t>(m_written.bytes, record, owner.groupWord);
            // Count and position take 8 bytes, so a block with its count at 12 has its bounds at
            // 20.
            PutBounds(record + countAt + 8, owner.bounds);
        }
        for (size_t i = 0; i < owners.size(); ++i)
        {
            const std::string ownerPath = path.empty() ? std::to_string(i) : path + "." + std::to_string(i);
            // Taken before the list is written, and recorded for an empty list too. With the index
            // at 1000 and one country, the record fills 1022 to 1048, the list begins at 1049 and
            // the stored position is 1048.
            const uint32_t list = Here();
            m_written.lists[ownerPath] = list;
            const uint32_t count = writeList(owners[i], ownerPath);
            const size_t record = first + i * recordSize;
            // A lie changes only the stored field; the list itself is still written in full at its
            // true place.
            PutLittleEndian<uint32_t>(m_written.bytes, record + countAt, owners[i].lies.count.value_or(count));
            PutLittleEndian<uint32_t>(m_written.bytes, record + countAt + 4,
                                      owners[i].lies.position.value_or(list - 1));
        }
        return static_cast<uint32_t>(owners.size());
    }

    uint32_t WriteRectangles(const std::vector<IndexRectangle>& rectangles)
    {
        for (const IndexRectangle& rectangle : rectangles)
        {
            // An explicit position skips the lookup, so the rectangle number is then not checked;
            // otherwise at() throws for a number out of range.
            const uint32_t position =
                rectangle.position ? *rectangle.position : m_rectanglePositions.at(rectangle.rectangle);
            if (m_index.tiers == EIndexTiers::Level0)
            {
                m_written.bytes.push_back(rectangle.type);
                AppendLittleEndian<uint32_t>(m_written.bytes, position);
                if (m_index.united)
                {
                    // The united value comes after a zero word, which makes the record 1 + 4 + 4 +
                    // 4 + 16 = 29 bytes.
                    AppendLittleEndian<uint32_t>(m_written.bytes, 0);
                    AppendLittleEndian<uint32_t>(m_written.bytes, rectangle.unitedValue);
                }
            }
            else
            {
                AppendLittleEndian<uint32_t>(m_written.bytes, position);
                if (m_index.united)
                    AppendLittleEndian<uint32_t>(m_written.bytes, 0);
            }
            const size_t bounds = m_written.bytes.size();
            m_written.bytes.resize(bounds + 16, 0);
            PutBounds(bounds, rectangle.bounds);
        }
        return static_cast<uint32_t>(rectangles.size());
    }

    // Overwrites bytes in place, so callers first grow the buffer by the 16 bytes.
    void PutBounds(size_t at, const Bounds& bounds)
    {
        PutLittleEndian<int32_t>(m_written.bytes, at, bounds.left);
        PutLittleEndian<int32_t>(m_written.bytes, at + 4, bounds.top);
        PutLittleEndian<int32_t>(m_written.bytes, at + 8, bounds.right);
        PutLittleEndian<int32_t>(m_written.bytes, at + 12, bounds.bottom);
    }

    const LevelIndex& m_index;
    const uint32_t m_nAt;
    const std::vector<uint32_t>& m_rectanglePositions;
    WrittenLevelIndex m_written;
};
}  // namespace

// The position given must be where the caller then places the bytes, because the list positions
// count from the start of the file.
WrittenLevelIndex EncodeLevelIndex(const LevelIndex& index, uint32_t at,
                                   const std::vector<uint32_t>& rectanglePositions)
{
    return IndexWriter(index, at, rectanglePositions).Write();
}

void AppendBounds(Bytes& out, const Bounds& bounds)
{
    AppendLittleEndian<int32_t>(out, bounds.left);
    AppendLittleEndian<int32_t>(out, bounds.top);
    AppendLittleEndian<int32_t>(out, bounds.right);
    AppendLittleEndian<int32_t>(out, bounds.bottom);
}
}  // namespace MapWriter
