/*
 * Writes the byte form and the dump of a name id from the same three fields.
 */
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"

namespace MapReader
{
CIdByteStream CNameIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << m_iso << m_fileType << m_nOffset;
    return bytes;
}

Root::CString CNameIdImpl::Dump() const
{
    Root::CString text("NameId: ");
    // The cast prints the file type as a number.
    text << m_iso << ",offset=" << m_nOffset << ",fileType=" << static_cast<int32_t>(m_fileType);
    return text;
}
}  // namespace MapReader
