#pragma once

#include <cstdint>
#include <list>
#include <memory>

// The fields of an OpenLR binary line location as the bytes hold them (BinaryLayout.h), before they are scaled
// into a raw location reference: plain holders of the unsigned values.
namespace OpenLR
{
class COpenLRBinaryInformation
{
public:
    virtual ~COpenLRBinaryInformation() = default;
};

class CHeader final : public COpenLRBinaryInformation
{
public:
    uint32_t m_nAreaFlag = 0;  // 2 bits; the byte path reads the low one alone
    uint32_t m_nAttributeFlag = 0;
    uint32_t m_nPointFlag = 0;
    uint32_t m_nVersion = 0;
};

class CAttribute1 final : public COpenLRBinaryInformation
{
public:
    uint32_t m_nFrc = 0;       // 3 bits
    uint32_t m_nFow = 0;       // 3 bits
    uint32_t m_nReserved = 0;  // 2 bits, kept, never used
};

class CAttribute2 final : public COpenLRBinaryInformation
{
public:
    uint32_t m_nLowestFrcToNext = 0;  // 3 bits
    uint32_t m_nBearing = 0;          // 5 bits, a sector of 11.25 degrees
};

class CAttribute3 final : public COpenLRBinaryInformation
{
public:
    uint32_t m_nDistanceToNext = 0;  // 8 bits, a bucket of 58.6 m
};

class CAttribute4 final : public COpenLRBinaryInformation
{
public:
    uint32_t m_nPositiveOffsetFlag = 0;
    uint32_t m_nNegativeOffsetFlag = 0;
    uint32_t m_nBearing = 0;  // 5 bits
};

class COffset final : public COpenLRBinaryInformation
{
public:
    uint32_t m_nBucket = 0;  // 8 bits: of the length in 1/256 (version 3), or of 58.6 m (version 2)
};

class CAbstractCoordinate : public COpenLRBinaryInformation
{
public:
    explicit CAbstractCoordinate(int width) : m_nWidth(width) {}

    int32_t m_nLongitude = 0;  // as read, two's complement of m_nWidth bits
    int32_t m_nLatitude = 0;
    const int m_nWidth;
};

// A point: absolute coordinates of 24 bits for the first, relative ones of 16 bits (1e-5 degree) for the others.
class CAbstractLRP : public CAbstractCoordinate
{
public:
    using CAbstractCoordinate::CAbstractCoordinate;

    CAttribute1 m_attribute1;
};

class CFirstLRP final : public CAbstractLRP
{
public:
    CFirstLRP() : CAbstractLRP(24) {}

    CAttribute2 m_attribute2;
    CAttribute3 m_attribute3;
};

class CIntermediateLRP final : public CAbstractLRP
{
public:
    CIntermediateLRP() : CAbstractLRP(16) {}

    CAttribute2 m_attribute2;
    CAttribute3 m_attribute3;
};

class CLastLRP final : public CAbstractLRP
{
public:
    CLastLRP() : CAbstractLRP(16) {}

    CAttribute4 m_attribute4;
};

// What a decoding read, for a caller that asks for it.
class CRawBinaryData
{
public:
    std::unique_ptr<CHeader> m_pHeader;
    std::unique_ptr<CFirstLRP> m_pFirstLRP;
    std::list<std::unique_ptr<CIntermediateLRP>> m_lstIntermediates;
    std::unique_ptr<CLastLRP> m_pLastLRP;
    std::unique_ptr<COffset> m_pPositiveOffset;  // null without the flag
    std::unique_ptr<COffset> m_pNegativeOffset;
};
}  // namespace OpenLR
