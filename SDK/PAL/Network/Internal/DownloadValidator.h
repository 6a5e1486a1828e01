#pragma once

#include <string>

namespace PalInternal
{
// What ties the bytes of a partial file to one version of the file at its URL: the strong ETag of the answer
// they came from, else its Last-Modified date. It is stored in a file beside the partial file, so that a later
// transfer, after a restart too, asks for the rest only on condition that the version is still the same
// ("If-Range"); without one, the download starts again.

// The validator of an answer with these fields; empty when it has none (a weak ETag does not do for ranges).
std::string ValidatorOf(const std::string& etag, const std::string& lastModified);
// Empty when none is stored or what is stored could not be sent.
std::string LoadValidator(const std::string& file);
// Replaces what is stored; an empty validator leaves none. False when it could not be written.
bool StoreValidator(const std::string& file, const std::string& validator);
}  // namespace PalInternal
