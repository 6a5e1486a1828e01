#pragma once

#include "Root/Source/String/CString.h"

namespace OpenLR
{
// What kind of location a reference or a decoded location is.
enum class CLocationType
{
    Unknown = 0,
    LineLocation = 1,
    GeoCoordinates = 2,
    PointAlongLine = 3,
    PoiWithAccessPoint = 4,
};

// Why a reference or a location is not valid: one of the process-wide constants of CBinaryReturnCode and
// CDecoderReturnCode, to which references and locations point. A null code means valid.
class CStatusCode
{
public:
    CStatusCode(int id, const char* text) : m_nId(id), m_strText(text) {}
    virtual ~CStatusCode() = default;
    CStatusCode(const CStatusCode&) = delete;
    CStatusCode& operator=(const CStatusCode&) = delete;

    const Root::CString& ToString() const { return m_strText; }
    int GetID() const { return m_nId; }

private:
    int m_nId;
    Root::CString m_strText;
};

// Why the binary decoder refused the bytes.
class CBinaryReturnCode : public CStatusCode
{
public:
    using CStatusCode::CStatusCode;

    static const CBinaryReturnCode InvalidVersion;       // 0: the version is neither 2 nor 3
    static const CBinaryReturnCode InvalidOffset;        // 1
    static const CBinaryReturnCode UnknownLocationType;  // 2
    static const CBinaryReturnCode MissingData;          // 3
    static const CBinaryReturnCode NotEnoughBytes;       // 4: 6 bytes or fewer
    static const CBinaryReturnCode ReadingHeaderFailure; // 5
    static const CBinaryReturnCode InvalidByteSize;      // 6: a length no layout of the location type has
    static const CBinaryReturnCode InvalidHeader;        // 7
    static const CBinaryReturnCode InvalidRadius;        // 8
    static const CBinaryReturnCode InvalidBinaryData;    // 9
    static const CBinaryReturnCode NotSupported;         // 10: a location type other than line
};

// Why a reference could not be placed on the map.
class CDecoderReturnCode : public CStatusCode
{
public:
    using CStatusCode::CStatusCode;

    static const CDecoderReturnCode NoCandidateLineFound;          // 0
    static const CDecoderReturnCode NoRouteFound;                  // 1
    static const CDecoderReturnCode NoAlternativeFound;            // 2
    static const CDecoderReturnCode InvalidLocationType;           // 3
    static const CDecoderReturnCode InvalidOffsets;                // 4
    static const CDecoderReturnCode NoMapDatabaseFound;            // 5
    static const CDecoderReturnCode InvalidLocationReferenceData;  // 6
    static const CDecoderReturnCode RouteNotConnected;             // 7
    static const CDecoderReturnCode Null;                          // 9
};
}  // namespace OpenLR
