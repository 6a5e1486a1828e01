/*
 * Writes and reads the compound fields of an id's byte form by breaking them down into the number
 * operators of the header. On the reading side all bytes pass through Take, which keeps the
 * position and sets the failure flag that stops later reads.
 */
#include "MapReader/Source/MapReader/MapObjects/ObjectIdStream.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <algorithm>
#include <stdexcept>

namespace MapReader
{
CIdByteStream& CIdByteStream::operator<<(const Library::CIso& iso)
{
    return *this << iso.GetPacked();
}

CIdByteStream& CIdByteStream::operator<<(const Lod& lod)
{
    return *this << static_cast<uint8_t>(lod.GetValue());
}

CIdByteStream& CIdByteStream::operator<<(const Library::LONGRECT& rect)
{
    return *this << rect.lLeft << rect.lTop << rect.lRight << rect.lBottom;
}

namespace
{
constexpr uint8_t kMaxLevel = 3;
constexpr uint8_t kSubdivisionLimit = 100;
}  // namespace

bool CIdByteReader::Take(std::span<uint8_t> out)
{
    // m_nRead never exceeds the size, so the subtraction cannot wrap, as adding the two lengths
    // might.
    if (m_bFailed || m_bytes.size() - m_nRead < out.size())
    {
        m_bFailed = true;
        return false;
    }
    std::copy_n(m_bytes.begin() + m_nRead, out.size(), out.begin());
    m_nRead += out.size();
    return true;
}

CIdByteReader& CIdByteReader::operator>>(Library::CIso& iso)
{
    // Subdivision number, third, second, first character.
    uint8_t bytes[4];
    if (!Take(bytes))
        return *this;
    const uint8_t subdivision = bytes[0];
    // The number must fit the two digits written below.
    if (subdivision >= kSubdivisionLimit)
    {
        m_bFailed = true;
        return *this;
    }
    // The zeros end the text after three characters, or after five with a subdivision: 7 is
    // appended as "07", 12 as "12".
    char text[6] = {char(bytes[3]), char(bytes[2]), char(bytes[1]), 0, 0, 0};
    if (subdivision != 0)
    {
        text[3] = char('0' + subdivision / 10);
        text[4] = char('0' + subdivision % 10);
    }
    try
    {
        iso = Library::CIso(text);
    }
    catch (const std::invalid_argument&)
    {
        // The exception becomes a failed reader, and iso keeps its former value.
        m_bFailed = true;
    }
    return *this;
}

CIdByteReader& CIdByteReader::operator>>(Lod& lod)
{
    uint8_t level = 0;
    if (!(*this >> level).m_bFailed)
    {
        if (level > kMaxLevel)
            m_bFailed = true;
        else
            lod = Lod::FromNew(level);
    }
    return *this;
}

CIdByteReader& CIdByteReader::operator>>(Library::LONGRECT& rect)
{
    // Read into a local first, so a rectangle cut short leaves rect untouched instead of half
    // filled.
    Library::LONGRECT read;
    *this >> read.lLeft >> read.lTop >> read.lRight >> read.lBottom;
    if (!m_bFailed)
        rect = read;
    return *this;
}
}  // namespace MapReader
