/*
 * Sums weighted parts into a hit's rank, with the member weights deciding what counts as bonus or
 * penalty. The three Compute overloads share the distance and fuzzy helpers; the one taking token
 * attributes also adds priority, language, mask, order and untyped words.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchRank.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"

#include <cmath>

namespace Search
{
float CSearchRank::DistanceScore(float metres) const
{
    // This also keeps a maximum distance of 0 from reaching the division. By default 25000 m
    // scores 50.
    if (metres < 0 || metres >= m_maxDistance)
        return 0;
    return (m_maxDistance - metres) / m_maxDistance * m_distanceScore;
}

float CSearchRank::FuzzyScore(float cost) const
{
    // The added 1 sets inexact hits clearly apart: by default a cost of 0.5 gives -120, a cost of
    // 0 nothing.
    return cost > 0 ? (cost + 1) * m_fuzzyScore : 0;
}

float CSearchRank::OrderScore(int order) const
{
    // Grows exponentially: by default order 0 costs nothing, 1 about 8.6, 2 about 32.
    return (std::exp(static_cast<float>(order)) - 1) * m_orderScore;
}

float CSearchRank::Compute(SearchData::Type type, const CExtendedTokenAttributes& attributes, int order) const
{
    const float orderScore = OrderScore(order);
    float score = DistanceScore(static_cast<float>(attributes.m_distance));
    score += static_cast<float>(GetPriorityFromData(attributes.m_tokenData)) * m_priorityScore.at(type);
    score += FuzzyScore(attributes.m_chainCost);
    score += static_cast<float>(attributes.m_languageClass) * m_langScore.at(type);
    score += m_typeScore.at(type);
    return orderScore + score + static_cast<float>(GetTokenMask(attributes)) * m_tokenMaskScore +
           UntypedWordsScore(attributes.m_untypedWords);
}

float CSearchRank::Compute(SearchData::Type type, float fuzzy, float distance, float base) const
{
    return DistanceScore(distance) + base + FuzzyScore(fuzzy) + m_typeScore.at(type);
}

float CSearchRank::Compute(float fuzzy, float distance, float base) const
{
    return DistanceScore(distance) + base + FuzzyScore(fuzzy);
}
}  // namespace Search
