#pragma once

// CoreGraphics' data providers, as far as fonts are made from bytes in memory: the provider reads the caller's bytes
// where they are and, released for the last time, calls back so that the caller frees them. Reference counted.

#include <cstddef>

struct CGDataProvider;
using CGDataProviderRef = CGDataProvider*;
using CGDataProviderReleaseDataCallback = void (*)(void* info, const void* data, std::size_t size);

// The callback (which may be null) gets info back with the bytes.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, std::size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
// Null is ignored.
void CGDataProviderRelease(CGDataProviderRef provider);
