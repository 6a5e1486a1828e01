#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

// The reflected types of the registry, serialization and settings tests and of the fuzz targets:
//
//   CBaseObject <- CVehicle (wheels, maker) <- CCar (every member kind) <- CTruck
//   CBaseObject <- CHiddenBase (nothing serialized) <- CBike (gears)
//   CBaseObject <- CEngine (power, size), nested in CCar
//   CBaseObject <- CAbstractPart (no factory)
//   CBaseObject <- CValues (every base type), CEarly (registered before its enumeration)
// and, written to and read from XML:
//   CBaseObject <- CRoutingBase (version) <- CRouting (every member kind, a nested CProfile)
//   CBaseObject <- CHooked (pre/post hooks that can refuse)
//   CBaseObject <- CContainers (every container, all optional)
namespace TestReflection
{

enum class EColor : int32_t
{
    Red = 1,
    Green = 2,
    Blue = 4,
};

enum ESize : uint8_t
{
    SizeSmall = 0,
    SizeLarge = 7,
};

struct TPoint
{
    int32_t x;
    int32_t y;
    float weight;  // not serialized
};

class IDrivable
{
    DECLARE_INTERFACE(TestReflection::IDrivable)

public:
    virtual ~IDrivable() = default;
    virtual int TopSpeed() const = 0;
};

class CEngine : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CEngine)

public:
    int16_t m_nPower = 100;
    ESize m_eSize = SizeSmall;
};

class CVehicle : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CVehicle)

public:
    int32_t m_nWheels = 4;
    Root::CString m_strMaker;
    static bool ms_bFleet;
};

class CCar : public CVehicle, public IDrivable
{
    DECLARE_CLASS(TestReflection::CCar)

public:
    int TopSpeed() const override { return 180; }

    EColor m_eColor = EColor::Red;
    bool m_bElectric = false;
    double m_dPrice = 0;
    uint32_t m_nPaint = 0;  // a set of EColor flags
    uint32_t m_nTrim = 0;   // a colour
    std::vector<int32_t> m_vecSeats;
    float m_arrMirror[4] = {};
    std::map<Root::CString, int32_t> m_mapTrips;
    std::set<int32_t> m_setTags;
    TPoint m_ptHome{};
    CEngine m_engine;
    std::vector<CEngine> m_vecSpares;
    int32_t m_nMileage = 0;   // optional
    int32_t m_nInternal = 0;  // not serialized
};

class CTruck : public CCar
{
    DECLARE_CLASS(TestReflection::CTruck)

public:
    uint8_t m_nAxles = 3;
};

class CHiddenBase : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CHiddenBase)

public:
    int32_t m_nCounter = 0;
};

class CBike : public CHiddenBase
{
    DECLARE_CLASS(TestReflection::CBike)

public:
    int32_t m_nGears = 0;
};

class CAbstractPart : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CAbstractPart)

public:
    virtual int Weight() const = 0;
};

// Every base type and member shape, for the text forms.
class CValues : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CValues)

public:
    bool m_bFlag = false;
    int8_t m_nInt8 = 0;
    int16_t m_nInt16 = 0;
    int32_t m_nInt32 = 0;
    int64_t m_nInt64 = 0;
    uint8_t m_nUInt8 = 0;
    uint16_t m_nUInt16 = 0;
    uint32_t m_nUInt32 = 0;
    uint32_t m_nHex = 0;
    uint64_t m_nUInt64 = 0;
    float m_fFloat = 0;
    double m_dDouble = 0;
    int32_t m_arrGrid[2][3] = {};
    char const* const* m_ppNames = nullptr;
    int32_t const m_nFixed = 7;
    EColor m_eColor = EColor::Red;
    Root::CBaseObject m_plain;
};

// Registered before its enumeration, so its member starts with a placeholder.
class CEarly : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CEarly)

public:
    enum class ELate : int16_t
    {
        First = -1,
        Second = 9,
    };
    ELate m_eLate = ELate::First;
};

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
    DECLARE_CLASS(TestReflection::CProfile)

public:
    int32_t m_nSpeed = 50;
    bool operator==(CProfile const& other) const { return m_nSpeed == other.m_nSpeed; }
};

class CRoutingBase : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CRoutingBase)

public:
    int32_t m_nVersion = 1;
};

class CRouting : public CRoutingBase
{
    DECLARE_CLASS(TestReflection::CRouting)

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


class CHooked : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CHooked)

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
    DECLARE_CLASS(TestReflection::CContainers)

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

// Atomic members of a number, a flag word marked hexadecimal and an enumeration.
class CAtomics : public Root::CBaseObject
{
    DECLARE_CLASS(TestReflection::CAtomics)

public:
    std::atomic<int32_t> m_nCount{0};
    std::atomic<int32_t> m_nMask{0};
    std::atomic<double> m_dRatio{0.0};
    std::atomic<ERoadKind> m_eKind{ERoadKind::Motorway};
};
}  // namespace TestReflection

DECLARE_ENUM(TestReflection::EColor)
DECLARE_ENUM(TestReflection::ESize)
DECLARE_ENUM(TestReflection::CEarly::ELate)
DECLARE_POD(TestReflection::TPoint)
DECLARE_ENUM(TestReflection::ERoadKind)
DECLARE_POD(TestReflection::TOrigin)
