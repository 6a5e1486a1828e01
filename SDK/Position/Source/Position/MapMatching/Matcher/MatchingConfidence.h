#pragma once

namespace Position::MapMatching
{
// How far a matched path is to be trusted, from the log ratio of its length along the roads to the length of the
// observed trace, by a two-class Bayes classifier (valid or invalid matching) with Laplace densities: about 0.98
// when the two lengths agree, 0 when either is 0.
double MatchingConfidence(double traceLength, double matchedLength);
}  // namespace Position::MapMatching
