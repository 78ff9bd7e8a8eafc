// The report's own folder beside the job (".hxmech-report-XXXXXX"), the one
// folder a run makes: the engine writes the report NAME.KMO, its plain-text
// copy NAME.KMX and its drawing file NAME.BFD there, and keeps its scratch
// files there; at the end of the run the report, its copy and the drawing
// file are moved into the job folder, replacing the previous ones, and the
// folder is removed with the scratch files.
// A run that does not end, that failed, or whose report could not be written
// whole, leaves the previous report as it was; so does a run whose results
// could not be appended (the replaced files are put back).
//
// The job folder may be one that other users can write in (a shared project
// folder): one of them could move the run's folder away and put a symbolic
// link to a folder of the user's in its place. So the folder is held open
// from the moment it is made, and everything is done through it and through
// the job folder held open: files are made, moved, linked and removed
// relative to the two folders, never through a symbolic link, and the engine
// is given the path of the held descriptor ("/proc/self/fd/N"), which leads
// to the folder made whatever is done to its name.
//
// The folder is locked (flock) for as long as the run lasts. A folder of
// this name whose lock is free belongs to a run that ended without removing
// it (a run killed with SIGKILL, a machine that stopped): the next run in
// the folder removes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hxcli {

namespace fs = std::filesystem;

class ReportStaging {
  public:
    ReportStaging() = default;
    ReportStaging(const ReportStaging&) = delete;
    ReportStaging& operator=(const ReportStaging&) = delete;
    ~ReportStaging();
    // Make the folder for the report base path (job folder and output name),
    // after removing the folders that runs which no longer run left in the
    // job folder (each named on standard error unless `quiet`); false with
    // the reason when it cannot be made.
    bool make(const fs::path& report_base, bool quiet, std::string& problem);
    // The path by which the engine reaches the folder: the path of the
    // descriptor held, where the system has /proc, else its own path.
    const std::string& folder() const { return folder_; }
    // Name the folder to the engine for the run: as the report's folder
    // (HXMECH_REPORT_FOLDER, with the plain-text copy written beside the
    // report), and, unless the scratch files are to be kept
    // (HXMECH_KEEP_SCRATCH), as its scratch folder (HXMECH_SCRATCH_FOLDER)
    // and its temporary folder (TMPDIR), so that whatever the engine makes
    // for the run goes into this folder and is removed with it.
    void hand_to_engine() const;
    // Make the report ready to be moved into place, with the plain-text copy
    // that the engine wrote beside it. `lost_writes` counts the report
    // writes (of the report or its copy) the engine could not make. Returns
    // empty, or the reason the report (or its copy) could not be written
    // whole. `written` tells whether the report holds any page.
    std::string prepare(int lost_writes, bool& written);
    // Move the prepared report into place, keeping the files it replaces
    // until `put_back` or the folder's removal. Returns empty, or the
    // reason; on a failure the previous report is already back in place.
    std::string install();
    // Put the previous report back (the run's results could not be
    // appended): the job folder holds what it held before the run.
    void put_back();

  private:
    fs::path base_;     // the job folder and the output name
    std::string file_;  // the output name: the report's files' name
    std::string name_;  // the folder's name in the job folder
    int job_fd_ = -1;   // the job folder, held open
    int fd_ = -1;       // the folder, held open and locked
    std::string folder_;
    // The report's files that `install` moved into place, and whether each
    // replaced a file of the previous report (kept in the folder as a link).
    struct Moved {
        const char* extension;
        bool replaced;
    };
    std::vector<Moved> moved_;
};

// Remove the report folders in the open job folder `job_fd` (whose path is
// `job_folder`) that runs which no longer run left there: folders of this
// user named ".hxmech-report-" and six letters or digits, not links, whose
// lock can be taken. A folder locked by a run under way is never touched.
// Each one removed is named on standard error unless `quiet`; returns how
// many were removed.
int sweep_left_report_folders(int job_fd, const fs::path& job_folder, bool quiet);

}  // namespace hxcli
