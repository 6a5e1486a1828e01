#pragma once

#include "Library/Source/Codes/CIso.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

class CGraphElement;

// A traffic event code that announces a dimensional restriction (1851, 1861, 1871, 1872, 1881); 0 for an ordinary
// avoid.
enum ERoadDimensionalRestrictions : int32_t
{
    NoDimensionalRestriction = 0,
};

// One directed piece of the routing graph, on one graph level of one map, that a search avoids (penalty 200 or
// more) or pays a soft penalty for (below 200).
class CRoadAvoid
{
public:
    static constexpr float kFullAvoid = 200.0f;

    // The empty avoid that failed lookups return: not valid, every number 0.
    CRoadAvoid() = default;
    CRoadAvoid(uint32_t fromPointOffset, uint32_t toPointOffset, uint8_t graphLevel, float penalty,
               const Library::CIso& iso, ERoadDimensionalRestrictions restriction, bool testMessage,
               double valueSeconds);

    bool IsValid() const { return m_bValid; }
    uint32_t GetFromPointOffset() const { return m_nFromPointOffset; }
    uint32_t GetToPointOffset() const { return m_nToPointOffset; }
    uint8_t GetGraphLevel() const { return m_nGraphLevel; }
    float GetPenalty() const { return m_fPenalty; }
    const Library::CIso& GetMapIso() const { return m_iso; }
    // The restriction's event code, non-zero exactly for an avoid that stands for a dimensional restriction.
    ERoadDimensionalRestrictions HasRoadDimensionsChanged() const { return m_eRestriction; }
    bool IsTestMessage() const { return m_bTestMessage; }
    double GetAvoidValue() const { return m_dValueSeconds; }

    // Penalties add up only while the sum is below a full avoid; nothing else changes.
    CRoadAvoid& operator+=(const CRoadAvoid& other);

private:
    bool m_bValid = false;
    uint32_t m_nFromPointOffset = 0;
    uint32_t m_nToPointOffset = 0;
    uint8_t m_nGraphLevel = 0;
    float m_fPenalty = 0.0f;
    Library::CIso m_iso;
    ERoadDimensionalRestrictions m_eRestriction = NoDimensionalRestriction;
    bool m_bTestMessage = false;
    double m_dValueSeconds = 0.0;  // carried from the traffic event that caused the avoid
};

// The avoids of one map on one graph level, keyed by the ordered pair (from-point, to-point): one direction each.
class CRoadAvoidEntry
{
public:
    using Key = std::pair<uint32_t, uint32_t>;

    // A new key stores the avoid; a known one absorbs it (CRoadAvoid::operator+=), keeping its first fields.
    void Add(const CRoadAvoid& avoid);
    CRoadAvoid IsAvoid(Key key) const;

private:
    struct KeyHash
    {
        size_t operator()(const Key& key) const noexcept { return (size_t(key.first) << 32) ^ key.second; }
    };
    std::unordered_map<Key, CRoadAvoid, KeyHash> m_mapAvoids;
};

// The road avoids of one computation, by graph level (0 to 9) and map. Lookups of a level beyond the slots find
// nothing; adding one is ignored.
class CRoadAvoids
{
public:
    static constexpr size_t kLevels = 10;

    void AddAvoid(const CRoadAvoid& avoid);
    CRoadAvoid IsAvoid(const CGraphElement& element) const;
    CRoadAvoid IsAvoid(const std::shared_ptr<CGraphElement>& element) const;
    CRoadAvoid IsAvoid(const CRoadAvoidEntry::Key& offsets, uint8_t graphLevel, const Library::CIso& iso) const;
    bool ExistRoadAvoid(const CGraphElement& element) const;
    bool ExistRoadAvoid(const std::shared_ptr<CGraphElement>& element) const;
    void RemoveAll();
    // Nothing added since the last RemoveAll: every lookup finds nothing.
    bool IsEmpty() const { return m_bEmpty; }

private:
    std::array<std::unordered_map<Library::CIso, CRoadAvoidEntry>, kLevels> m_arrLevels;
    bool m_bEmpty = true;
};
