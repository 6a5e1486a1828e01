#pragma once

#include "Support/Environment/BuildPaths.h"

#include "Root/Source/String/CString.h"

#include <fstream>
#include <iterator>
#include <string>

// A recorded answer of an online service, from its test folder's "Replies" (Tests/OnlineServices/<service>/Replies).
inline std::string RecordedServiceReply(const std::string& service, const std::string& name)
{
    std::ifstream file(MorvaTest::SourceFolder() / "Tests/OnlineServices" / service / "Replies" / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A recorded answer of the online search service.
inline std::string RecordedReply(const std::string& name)
{
    return RecordedServiceReply("OnlineSearch", name);
}
