#include "Support/Content/ContentFaults.h"

namespace MorvaTest
{
namespace
{
using Library::AsyncTaskStatus;

constexpr const char* kLevel2 = "/files/mco.osm.2016.03/mco.l2g";
}  // namespace

const std::vector<ContentFault>& MonacoUpdateFaults()
{
    static const std::vector<ContentFault> faults = {
        {"ConnectionCutMidPackage", kLevel2,
         [](HttpReply reply)
         {
             reply.cutAfter = reply.body.size() / 2;
             return reply;
         },
         AsyncTaskStatus(AsyncTaskStatus::Error, "The package file mco.osm.2016.03/mco.l2g could not be downloaded")},
        {"BytesDifferFromTheirChecksum", kLevel2,
         [](HttpReply reply)
         {
             reply.body[reply.body.size() / 2] ^= 0x5a;
             return reply;
         },
         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "The package file mco.osm.2016.03/mco.l2g could not be "
                                                             "downloaded: Downloaded file does not match its size or "
                                                             "checksum")},
        {"InstallNeverAnswered", "/c/api/install",
         [](HttpReply) { return HttpReply::Act(HttpReply::EAction::Silence); },
         AsyncTaskStatus(AsyncTaskStatus::Timeout, "no answer within the time-out")},
    };
    return faults;
}
}  // namespace MorvaTest
