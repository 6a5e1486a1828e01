#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// Reflected types written to and read from XML:
//
//   CBaseObject <- CRoutingBase (version) <- CRouting (every member kind, a nested CProfile)
//   CBaseObject <- CQuietBase (nothing serialized) <- CQuiet (level)
//   CBaseObject <- CHooked (pre/post hooks that can refuse)
namespace XmlTest
{

enum class ERoadKind : int32_t
{
    Motorway = 1,
    Street = 2,
    Track = 3,
};

struct TOrigin
{
    int32_t x;
    int32_t y;
};

class CProfile : public Root::CBaseObject
{
    DECLARE_CLASS(XmlTest::CProfile)

public:
    int32_t m_nSpeed = 50;
    bool operator==(CProfile const& other) const { return m_nSpeed == other.m_nSpeed; }
};

class CRoutingBase : public Root::CBaseObject
{
    DECLARE_CLASS(XmlTest::CRoutingBase)

public:
    int32_t m_nVersion = 1;
};

class CRouting : public CRoutingBase
{
    DECLARE_CLASS(XmlTest::CRouting)

public:
    ERoadKind m_eKind = ERoadKind::Motorway;
    bool m_bAvoidTolls = false;
    float m_fFactor = 1.0f;
    uint32_t m_nColor = 0;
    Root::CString m_strLabel;
    Root::CFilePath m_pathData;
    std::vector<int32_t> m_vecLimits;
    float m_arrWeights[4] = {};
    std::map<Root::CString, int32_t> m_mapTolls;
    std::set<int32_t> m_setZones;
    std::vector<ERoadKind> m_vecAvoid;
    CProfile m_profile;
    std::vector<CProfile> m_vecProfiles;
    TOrigin m_ptOrigin{};
    int32_t m_nRetries = 3;  // optional
    int32_t m_nCache = 0;    // not serialized
};

class CQuietBase : public Root::CBaseObject
{
    DECLARE_CLASS(XmlTest::CQuietBase)

public:
    int32_t m_nHidden = 0;
};

class CQuiet : public CQuietBase
{
    DECLARE_CLASS(XmlTest::CQuiet)

public:
    int32_t m_nLevel = 0;
};

class CHooked : public Root::CBaseObject
{
    DECLARE_CLASS(XmlTest::CHooked)

public:
    bool PreDeserialize() override { return m_bAcceptLoad; }
    bool PostDeserialize() override
    {
        ++m_nPostLoads;
        return true;
    }

    int32_t m_nFirst = 0;
    int32_t m_nSecond = 0;
    bool m_bAcceptLoad = true;
    int m_nPostLoads = 0;
};

// Every member optional, so that a document may hold just the one under test.
class CContainers : public Root::CBaseObject
{
    DECLARE_CLASS(XmlTest::CContainers)

public:
    std::vector<int32_t> m_vecValues;
    float m_arrMatrix[16] = {};
    std::map<int32_t, Root::CString> m_mapNames;
    std::set<Root::CString> m_setTags;
    std::vector<ERoadKind> m_vecKinds;
    ERoadKind m_eKind = ERoadKind::Motorway;
    std::vector<uint8_t> m_vecBytes;
    std::vector<bool> m_vecFlags;
};

}  // namespace XmlTest

DECLARE_ENUM(XmlTest::ERoadKind)
DECLARE_POD(XmlTest::TOrigin)
