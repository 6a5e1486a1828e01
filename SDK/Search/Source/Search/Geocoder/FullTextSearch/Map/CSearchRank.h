#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <array>

namespace Search
{
struct CExtendedTokenAttributes;

// The rank of a hit, higher is better: a score per type, the entry's priority, the language of the matched names,
// the distance from the request position, the fuzzy cost, the order among results of the type, the token mask and
// the words of the result's name left untyped.
//
//   const CSearchRank rank;
//   hit.m_rank = rank.Compute(SearchData::City, hit, 0);  // a city in the request language at 0 m, priority 10,
//                                                          // first token, exact: 344
class CSearchRank
{
public:
    using TypeWeights = std::array<float, SearchData::kTypeCount>;

    float Compute(SearchData::Type type, const CExtendedTokenAttributes& attributes, int order) const;
    float Compute(SearchData::Type type, float fuzzy, float distance, float base) const;
    float Compute(float fuzzy, float distance, float base) const;
    // The order score alone: what Compute adds for a hit's place among the results of its type.
    float OrderScore(int order) const;
    // What Compute adds for the words of a result's name left untyped.
    float UntypedWordsScore(uint8_t words) const { return static_cast<float>(words) * m_untypedWordScore; }

    void SetTypeScore(SearchData::Type type, float score) { m_typeScore.at(type) = score; }
    void SetPriorityScore(SearchData::Type type, float score) { m_priorityScore.at(type) = score; }
    void SetLangScore(SearchData::Type type, float score) { m_langScore.at(type) = score; }
    void SetFuzzyScore(float score) { m_fuzzyScore = score; }
    void SetOrderScore(float score) { m_orderScore = score; }
    void SetTokenMaskScore(float score) { m_tokenMaskScore = score; }
    void SetDistanceScoreParams(float distanceScore, float maxDistance)
    {
        m_distanceScore = distanceScore;
        m_maxDistance = maxDistance;
    }

private:
    float DistanceScore(float metres) const;
    float FuzzyScore(float cost) const;

    TypeWeights m_typeScore = {70, 20, 70, 40, 40, 5, 50, 50, 10};
    TypeWeights m_priorityScore = {0, 4, 15, 2, 1, 1, 7, 7, 5};
    TypeWeights m_langScore = {-20, -20, -20, -10, -10, -20, -40, -40, 0};
    float m_maxDistance = 50000;
    float m_distanceScore = 100;
    float m_fuzzyScore = -80;
    float m_orderScore = -5;
    float m_tokenMaskScore = 3;
    // Per untyped word: a name typed whole before a longer one that begins with it, as a first token before a
    // second one is.
    float m_untypedWordScore = -6;
};
}  // namespace Search
