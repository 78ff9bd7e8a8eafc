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

// What an interrupted run leaves to be removed: an on-disk copy of the run's
// own results, the report's own folder (which holds the engine's scratch
// files too) and an empty report file made only to hold the lock. SIGINT,
// SIGTERM and SIGHUP are taken by a thread of their own, which removes them
// (waiting for a results append or a report move in progress to end) and
// then ends the program by the same signal.
class RunCleanup {
  public:
    static RunCleanup& instance();
    // Block the signals in the calling thread (and the threads it starts)
    // and start the thread that takes them.
    void watch_signals();
    void set_private_file(const std::string& path);
    // The report's folder, held open as `fd`, named `name` in the job
    // folder held open as `job_fd` (-1 when there is none).
    void set_staging(int job_fd, const std::string& name, int fd);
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
    std::string private_file_, lock_file_, staging_name_;
    int staging_job_fd_ = -1, staging_fd_ = -1;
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

// Why the results file cannot take the run's results, checked before the
// run: a symbolic link (the results would go to the file it names) or
// anything but a regular file (a named pipe would hold the run for ever, a
// device or folder takes no results file's lines); empty when it can (it is
// made, empty, when there is none).
std::string results_file_problem(const std::string& results);

// A text as a text result holds it: on one line, with no double quote.
std::string results_text(std::string text);

// The results line that says a run failed and why.
std::string run_error_line(const std::string& reason);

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

}  // namespace hxcli
