// The files of one `hxmech run` around the engine's design run: the run's own
// results (appended to the results file whole, or not at all), the lock on
// the output name, the report written in a folder of its own beside the job
// and moved into place when the run has ended, and the clean-up of an
// interrupted run (Ctrl-C, kill).
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace hxcli {

namespace fs = std::filesystem;

// What an interrupted run leaves to be removed: the engine's scratch folder
// (told by the engine when it makes it), an on-disk copy of the run's own
// results, the report's own folder and an empty report file made only to
// hold the lock. SIGINT, SIGTERM and SIGHUP are taken by a thread of their
// own, which removes them (waiting for a results append or a report move
// in progress to end) and then ends the program by the same signal.
class RunCleanup {
  public:
    static RunCleanup& instance();
    // Block the signals in the calling thread (and the threads it starts)
    // and start the thread that takes them.
    void watch_signals();
    void set_scratch(const std::string& path);
    // The run's own temporary folder, made before the engine starts when
    // the engine's scratch folder cannot be the report's folder, in which
    // the engine then makes its scratch folder: an interruption removes it
    // whole, also when it comes before the engine has told its scratch
    // folder. False (with the reason) when it cannot be made.
    bool make_run_temp(std::string& problem);
    const std::string& run_temp() const { return run_temp_; }
    // Why the temporary folder's KMORTEMP folder was passed over (another
    // user owns it or can write in it), or empty.
    const std::string& passed_over() const { return passed_over_; }
    // Remove the run's temporary folder after a run that ended.
    void remove_run_temp();
    void set_private_file(const std::string& path);
    void set_staging(const std::string& path);
    void set_lock_file(const std::string& path);
    // Held while the results are appended and the report is moved into
    // place, and while a file or folder is made and registered: an
    // interruption waits for the end of it.
    std::mutex& commit() { return commit_; }
    // Called with `commit()` held when the run begins to put its results
    // and report in place: an interruption from then on lets the run finish
    // (it ends as it would have), rather than end it after a part of it.
    void begin_commit() { committing_ = true; }
    // Remove what is registered (everything that still exists).
    void remove_all();

  private:
    std::mutex state_;
    std::mutex commit_;
    bool committing_ = false;  // read and written with commit_ held
    std::string scratch_, private_file_, staging_, lock_file_, run_temp_, passed_over_;
};

// The engine writes the run's results into a file of the run's own: an
// anonymous file in memory where the system has them (nothing on disk to
// leave behind), else a fresh file in the temporary folder or beside the
// results file. At the end of the run they are appended to the results file
// whole.
class PrivateResults {
  public:
    PrivateResults() = default;
    PrivateResults(const PrivateResults&) = delete;
    PrivateResults& operator=(const PrivateResults&) = delete;
    ~PrivateResults();
    bool make(const fs::path& results);
    // The path by which the engine opens the file.
    const std::string& path() const { return path_; }
    // Everything the engine wrote.
    std::string read() const;

  private:
    int fd_ = -1;
    std::string path_;
    bool on_disk_ = false;
};

// Append a text to the results file in one locked append; the reason when it
// cannot be done. A failed append (a full disk, a size limit) is taken back:
// the file is cut to the length it had, so that no torn block is left for
// later runs to append after.
std::string append_whole(const std::string& results, const std::string& text);

// An exclusive lock on the output name for the run: the report file itself
// (NAME.KMO in the job folder) is locked, so a second run with the same output
// name in the same folder waits until the first has ended. The report is
// replaced (renamed into place) at the end of a run: a waiting run that then
// holds a lock on the file that was replaced takes the lock again on the new
// one.
class OutputNameLock {
  public:
    OutputNameLock() = default;
    OutputNameLock(const OutputNameLock&) = delete;
    OutputNameLock& operator=(const OutputNameLock&) = delete;
    ~OutputNameLock();
    // False with the reason when the report file cannot be opened or locked.
    bool take(const fs::path& report, bool quiet, std::string& problem);
    // Whether this run made the (empty) report file to hold the lock.
    bool made_file() const { return made_; }

  private:
    int fd_ = -1;
    bool made_ = false;
};

// The report's own folder beside the job (".hxmech-report-XXXXXX"), the one
// folder a run makes: the engine writes the report NAME.KMO, its plain-text
// copy NAME.KMX and its drawing file NAME.BFD there, and keeps its scratch
// files there; at the end of the run the report, its copy and the drawing
// file are moved into the job folder, replacing the previous ones, and the
// folder is removed with the scratch files.
// A run that does not end, that failed, or whose report could not be written
// whole, leaves the previous report as it was; so does a run whose results
// could not be appended (the replaced files are put back).
class ReportStaging {
  public:
    ReportStaging() = default;
    ReportStaging(const ReportStaging&) = delete;
    ReportStaging& operator=(const ReportStaging&) = delete;
    ~ReportStaging();
    // Make the folder for the report base path (job folder and output name);
    // false with the reason when it cannot be made.
    bool make(const fs::path& report_base, std::string& problem);
    const std::string& folder() const { return folder_; }
    // Whether the folder's path, with its separator, is short enough to be
    // the engine's scratch folder.
    bool can_hold_scratch() const;
    // Make the report ready to be moved into place, with the plain-text copy
    // that the engine wrote beside it. `lost_writes` counts the report
    // writes (of the report or its copy) the engine could not make. Returns
    // empty, or the reason the report (or its copy) could not be written
    // whole. `written` tells whether the report holds any page.
    std::string prepare(int lost_writes, bool& written);
    // Move the prepared report into place, keeping the files it replaces
    // until `keep` or `put_back`. Returns empty, or the reason; on a failure
    // the previous report is already back in place.
    std::string install();
    // Put the previous report back (the run's results could not be
    // appended): the job folder holds what it held before the run.
    void put_back();

  private:
    fs::path base_;  // the job folder and the output name
    std::string folder_;
    // The report's files that `install` moved into place, and whether each
    // replaced a file of the previous report (kept in the folder as a link).
    struct Moved {
        const char* extension;
        bool replaced;
    };
    std::vector<Moved> moved_;
};

}  // namespace hxcli
