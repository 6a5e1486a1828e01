/*
 * Manages the kind value that an id holds in its own storage and forwards the id's operations to
 * it. The pointer to that value doubles as the validity flag: null means an invalid id, and
 * Checked turns it into an exception for the operations that need a value.
 */
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectIdImpl.h"

#include <ostream>
#include <stdexcept>

namespace MapReader
{
CObjectId::CObjectId(const CObjectId& other) : m_pImpl(other.m_pImpl ? other.m_pImpl->CopyInto(m_storage) : nullptr) {}

CObjectId& CObjectId::operator=(const CObjectId& other)
{
    // Without this test, self-assignment would destroy the value before copying from it.
    if (this != &other)
    {
        Release();
        m_pImpl = other.m_pImpl ? other.m_pImpl->CopyInto(m_storage) : nullptr;
    }
    return *this;
}

CObjectId::~CObjectId()
{
    Release();
}

void CObjectId::Release()
{
    // The value was built in m_storage by placement new, so its destructor is called directly and
    // no memory is freed.
    if (m_pImpl)
        m_pImpl->~IObjectIdImpl();
    m_pImpl = nullptr;
}

bool CObjectId::operator==(const CObjectId& other) const
{
    // With at least one null pointer, the pointers match only when both are null.
    if (!m_pImpl || !other.m_pImpl)
        return m_pImpl == other.m_pImpl;
    return m_pImpl->Equal(*other.m_pImpl);
}

bool CObjectId::operator!=(const CObjectId& other) const
{
    CheckState();
    return !(*this == other);
}

bool CObjectId::operator<(const CObjectId& other) const
{
    // Checked runs before the right side is looked at, so an invalid left id throws even against
    // an invalid right one.
    const IObjectIdImpl& mine = Checked();
    return other.m_pImpl && mine.Compare(*other.m_pImpl) < 0;
}

bool CObjectId::operator>(const CObjectId& other) const
{
    const IObjectIdImpl& mine = Checked();
    return !other.m_pImpl || mine.Compare(*other.m_pImpl) > 0;
}

bool CObjectId::IsEmpty() const
{
    return Checked().IsEmpty();
}

size_t CObjectId::Hash() const
{
    return Checked().Hash();
}

EIdType CObjectId::GetType() const
{
    return Checked().GetType();
}

CObjectId::CStream CObjectId::Serialize() const
{
    return Checked().Serialize();
}

bool CObjectId::Accept(IVisitor& visitor) const
{
    return Checked().Accept(visitor);
}

Root::CString CObjectId::Dump() const
{
    return Checked().Dump();
}

void CObjectId::CheckState() const
{
    Checked();
}

const IObjectIdImpl& CObjectId::Checked() const
{
    if (!m_pImpl)
        throw std::logic_error("using invalid id");
    return *m_pImpl;
}

std::ostream& operator<<(std::ostream& stream, const CObjectId& id)
{
    return stream << "[" << id.Dump() << "]";
}
}  // namespace MapReader
