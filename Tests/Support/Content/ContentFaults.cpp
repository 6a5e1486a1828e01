/*
 * Builds one table of faults, each pairing a request path with a function that alters the finished
 * reply and the exact status the update is expected to end with. Four entries hit the package file
 * mco.l2g and one the install request. The cut-off text is put together from the file's size on
 * disk, so it follows the content when that changes.
 */
#include "Support/Content/ContentFaults.h"

#include "Support/Environment/BuildPaths.h"

#include <filesystem>
#include <string>

namespace MorvaTest
{
namespace
{
using Library::AsyncTaskStatus;

constexpr const char* kLevel2 = "/files/mco.osm.2016.03/mco.l2g";

AsyncTaskStatus Level2Failed(AsyncTaskStatus::Status status, const std::string& why)
{
    return AsyncTaskStatus(status, ("The package file mco.osm.2016.03/mco.l2g could not be downloaded: " + why).c_str());
}
}  // namespace

const std::vector<ContentFault>& MonacoUpdateFaults()
{
    // The newer Monaco's file the faults change.
    static const uintmax_t level2Bytes = std::filesystem::file_size(GuidanceMapsFolder() / "mco.osm.2016.03/mco.l2g");
    // Built once, on the first call, and after the size above, which the first entry's text needs.
    static const std::vector<ContentFault> faults = {
        {"ConnectionCutMidPackage", kLevel2,
         [](HttpReply reply)
         {
             // Rounds down just as the expected text does: a body of 1001 bytes is cut after 500.
             reply.cutAfter = reply.body.size() / 2;
             return reply;
         },
         Level2Failed(AsyncTaskStatus::Error, "the transfer ended after " + std::to_string(level2Bytes / 2) + " of " +
                                                  std::to_string(level2Bytes) + " bytes")},
        {"ConnectionResetForThePackage", kLevel2,
         [](HttpReply) { return HttpReply::Act(HttpReply::EAction::Reset); },
         Level2Failed(AsyncTaskStatus::Error, "the connection was reset")},
        {"PackageAnswered503", kLevel2, [](HttpReply) { return HttpReply::Answer(503, "busy"); },
         Level2Failed(AsyncTaskStatus::Error, "HTTP status 503")},
        {"BytesDifferFromTheirChecksum", kLevel2,
         [](HttpReply reply)
         {
             // XOR with a non-zero value changes the byte but keeps the length, so the size still
             // matches and the checksum does not.
             reply.body[reply.body.size() / 2] ^= 0x5a;
             return reply;
         },
         Level2Failed(AsyncTaskStatus::HttpResponseError, "Downloaded file does not match its size or checksum")},
        {"InstallNeverAnswered", "/c/api/install",
         [](HttpReply) { return HttpReply::Act(HttpReply::EAction::Silence); },
         AsyncTaskStatus(AsyncTaskStatus::Timeout, "no answer within the time-out")},
    };
    return faults;
}
}  // namespace MorvaTest
