#pragma once

#include <string>
#include <vector>

namespace MorvaTest
{
// Runs a script of the OpenLR peer (Tests/Traffic/Peer, openlr-js installed there by scripts/install-deps.sh) with
// node, one argument per item, and returns its output lines, error output included: a missing node or package
// shows as lines the caller does not expect, never as an empty success.
std::vector<std::string> RunOpenLRPeer(const std::string& script, const std::vector<std::string>& arguments);

// Bytes as lowercase hex and back; FromHex stops at the first character that is no hex pair.
std::string ToHex(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> FromHex(const std::string& hex);
}  // namespace MorvaTest
