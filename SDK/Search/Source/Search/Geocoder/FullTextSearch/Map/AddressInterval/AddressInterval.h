#pragma once

#include "MapReader/Source/MapReader/MapObjects/Address.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Search
{
// One house-number range of one side of a road (a map's address record), as the address detail and reverse
// geocoding use it: where a house number lies along the range, and which house number lies at a point of the
// road. Points along the road are fractions of its length, 0 at its first point; the range starts at its
// percent / 10 and ends at the end fraction (1 until GetRoadAddressAt sets it). Schemes: 0 one parity (steps of 2),
// 2 irregular (no interpolation), any other consecutive numbers. A numeric bound of 65535 is missing.
//
//   Search::AddressInterval range(address);                  // 2 to 20, one parity, from the road's start
//   range.FindNumber("", 12);                                // distance 0, position (10 + 0.5) / 19
//   Root::CString number;
//   range.GetNumberAt(0.55f, number);                        // "12"
class AddressInterval : public MapReader::CAddress
{
public:
    static constexpr int32_t kNoDistance = std::numeric_limits<int32_t>::max();

    struct Result
    {
        // The range holds the requested house number literally.
        bool m_bExact = false;
        // 0 inside the range, else how far from its nearer bound (numbers, or character codes of letters).
        int32_t m_nDistance = kNoDistance;
        // Where inside the range: 0 at its first bound, 1 at its last.
        float m_position = 0.0f;
    };

    explicit AddressInterval(const MapReader::CAddress& address) : MapReader::CAddress(address) {}

    float StartFraction() const { return GetHouseNumberPercent() / 10.0f; }
    float EndFraction() const { return m_endFraction; }
    void SetEndFraction(float end) { m_endFraction = end; }
    // The bounds as texts: the decimal numbers of a numeric range.
    const Root::CString& GetFirstNumberConv();
    const Root::CString& GetLastNumberConv();

    // houseText: the house number as typed (may be empty); number: its value when the caller knows it, else 0.
    Result FindNumber(const Root::CString& houseText, int32_t number);
    // The house number at the fraction of the road; always true.
    bool GetNumberAt(float fraction, Root::CString& out);

private:
    Result FindIrregular(const std::u32string& houseText, int64_t number);
    Result FindInTextRange(const std::u32string& houseText, int64_t number);

    float m_endFraction = 1.0f;
    Root::CString m_firstText;
    Root::CString m_lastText;
};

using AddressIntervals = std::vector<std::shared_ptr<AddressInterval>>;

// The range rule: n against the bounds f and l (one parity: a number of the other parity counts as the next one
// and is one away). Inside: distance 0 (or 1) and the position of n's share of the range measured from f; outside:
// the distance to the nearer bound and the position of that bound.
AddressInterval::Result FindInRange(int64_t n, int64_t first, int64_t last, bool oneParity);
// Every number in a text, and the first (0 without one).
bool GetNumbersFromString(const Root::CString& text, std::vector<int64_t>& numbers);
int64_t GetNumberFromString(const Root::CString& text);

// The range in force at the fraction on each side (side 0 left): the one that starts last but not after it; its
// end fraction becomes the next start on that side after the fraction, or 1. False when neither side has one.
bool GetRoadAddressAt(const AddressIntervals& intervals, float fraction, std::shared_ptr<AddressInterval>& left,
                      std::shared_ptr<AddressInterval>& right);
}  // namespace Search
