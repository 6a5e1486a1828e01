/*
 * Prepares the folder the steps write into, hands it to the engine as its writable root and runs
 * steps in it. Failures travel as text: an empty string means success, and a reason from opening
 * the folder becomes exit code 1 before a step starts. The two ways of opening differ only in the
 * deletion that comes first. A drive has to be copied after the folder is opened: the copying does
 * not make the folder, and a first-run opening would delete the copy.
 */
#include "MorvaApiDemo/Common/ApplicationDocuments.h"

#include "MorvaApiDemo/Common/DemoMaps.h"

#include "PAL/Filesystem/CMorvaWritable.h"

#include <cstdio>
#include <system_error>

namespace MorvaApiDemo
{
std::filesystem::path ApplicationDocuments(const std::filesystem::path& applicationFolder)
{
    return applicationFolder / "Documents";
}

std::string CopyDriveIntoDocuments(const std::filesystem::path& log, const std::filesystem::path& applicationFolder,
                                   std::filesystem::path& copy)
{
    if (!std::filesystem::is_regular_file(log))
        return "no drive to replay at " + log.string() + " (MorvaHost drive \"" + TheMap().start.street + "\" \"" +
               TheMap().end.street + "\" FILE writes one)";
    // An empty log replays nothing: its source is unavailable, never running nor finished.
    std::error_code error;
    // A size that cannot be read sets error and passes this test, so the copying below gives the
    // reason instead.
    if (std::filesystem::file_size(log, error) == 0 && !error)
        return "the drive at " + log.string() + " is empty: it has no position to replay";
    copy = ApplicationDocuments(applicationFolder) / "drive.nmea";
    std::filesystem::copy_file(log, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return "the drive could not be copied to " + copy.string() + ": " + error.message();
    return {};
}

std::string OpenDocumentsAsOnFirstRun(const std::filesystem::path& applicationFolder)
{
    std::error_code error;
    // A folder that is not there counts as removed without an error, so a true first run passes
    // here too.
    std::filesystem::remove_all(ApplicationDocuments(applicationFolder), error);
    if (error)
        return "the application's folder " + ApplicationDocuments(applicationFolder).string() +
               " could not be emptied: " + error.message();
    return OpenDocumentsAsLeft(applicationFolder);
}

std::string OpenDocumentsAsLeft(const std::filesystem::path& applicationFolder)
{
    const std::filesystem::path documents = ApplicationDocuments(applicationFolder);
    std::error_code error;
    // The result is false for a folder that already exists, which is no failure, so only error is
    // tested.
    std::filesystem::create_directories(documents, error);
    if (error)
        return "the application's folder " + documents.string() + " could not be made: " + error.message();
    CMorvaWritable::setupMorvaPaths({.bundle = "", .writable = documents.string(), .override = ""});
    return {};
}

namespace
{
int RunIn(const std::string& openingFailure, std::span<const Step> steps)
{
    if (!openingFailure.empty())
    {
        std::fprintf(stderr, "MorvaApiDemo: %s\n", openingFailure.c_str());
        return 1;
    }
    return RunSteps(steps) ? 0 : 1;
}
}  // namespace

int RunStepsOnFirstRun(std::span<const Step> steps, const std::filesystem::path& applicationFolder)
{
    return RunIn(OpenDocumentsAsOnFirstRun(applicationFolder), steps);
}

int RunStepAloneAsLeft(const Step& step, const std::filesystem::path& applicationFolder)
{
    // RunSteps takes a span; this array holds the one step until the run is over.
    const Step alone[] = {step};
    return RunIn(OpenDocumentsAsLeft(applicationFolder), alone);
}
}  // namespace MorvaApiDemo
