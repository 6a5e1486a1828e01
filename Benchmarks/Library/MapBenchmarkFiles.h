#pragma once

#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Samples/OsmBlobs.h"

#include <cstdlib>

// What the map file benchmarks read: one set of file layer roots for the whole benchmark binary, so that cases of
// different benchmarks can run interleaved, and real binary map data rather than generated text.

inline const MorvaTest::ScopedMorvaRoots& BenchmarkRoots()
{
    static const MorvaTest::ScopedMorvaRoots roots;
    return roots;
}

// The first length bytes of the inflated OpenStreetMap blobs laid end to end.
inline MorvaTest::Bytes OsmMapStream(size_t length)
{
    MorvaTest::Bytes stream;
    for (const MorvaTest::Bytes& blob : MorvaTest::OsmBlobs())
    {
        if (stream.size() >= length)
            break;
        stream.insert(stream.end(), blob.begin(), blob.end());
    }
    if (stream.size() < length)
        std::abort();
    stream.resize(length);
    return stream;
}
