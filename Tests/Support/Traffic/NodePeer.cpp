/*
 * Runs a peer script from the source tree under node, and turns bytes into hex text that can stand
 * as one of its arguments, and back.
 */
#include "Support/Traffic/NodePeer.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/OutputLines.h"

#include <cstdio>
#include <iomanip>
#include <memory>
#include <sstream>
#include <utility>

namespace MorvaTest
{
std::vector<std::string> RunOpenLRPeer(const std::string& script, const std::vector<std::string>& arguments)
{
    // Arguments are hex or numbers with spaces and ";": quoting them whole is enough.
    return RunNodeScript(SourceFolder() / "Tests/Traffic/Peer" / script, arguments);
}

std::string ToHex(const std::vector<unsigned char>& bytes)
{
    std::ostringstream out;
    // The cast prints the byte as a number, not as a character. A width holds for one output only,
    // so it is set again for each byte: 10 gives "0a".
    for (const unsigned char byte : bytes)
        out << std::hex << std::setw(2) << std::setfill('0') << int(byte);
    return out.str();
}

std::vector<unsigned char> FromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    // An odd last digit is left out: "0aff1" gives 0x0a and 0xff.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        unsigned value = 0;
        if (std::sscanf(hex.c_str() + i, "%2x", &value) != 1)
            break;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}
}  // namespace MorvaTest
