#pragma once

#include "Support/Environment/BuildPaths.h"

#include "Root/Source/String/CString.h"

#include <fstream>
#include <iterator>
#include <string>

// A recorded answer of the online search service (Tests/OnlineServices/OnlineSearch/Replies).
inline std::string RecordedReply(const std::string& name)
{
    std::ifstream file(MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineSearch/Replies" / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
