// The input items of a job file as the input check takes them, read by the
// interface-file parser that the design run uses (util/interface_file.h): the unit set of the
// begin line, the scalar item lines and the real array blocks that land on
// items 1..5000, with each item's default-flag text and name field. A job
// that the design run would refuse as unreadable is refused here with the
// same reason, and a job the run reads is read here alike.
#pragma once

#include <map>
#include <string>

#include "util/interface_file.h"

namespace hx {

struct JobItem {
    float value = 0.0f;
    int flag = -1;     // default flag from the flag text: 0 for "0", 1 for "1" or "2", -1 none
    std::string name;  // the name field of the item's scalar line (trailing blanks removed)
};

struct JobItems {
    bool has_unit_set = false;
    float unit_set = 0.0f;         // the value of the begin line (item 1)
    std::map<int, JobItem> items;  // items 1..5000 the file gives, by number
};

// Read `path`. False with a one-line reason in `error` when the file cannot
// be opened, is not a readable interface file of this program's application,
// or ends before its "[Results-Scalar]" line.
bool read_job_items(const std::string& path, JobItems& out, std::string& error);
// The same from the lines of a job file (a design run passes the lines it
// has read already).
bool read_job_items(LineSource& source, JobItems& out, std::string& error);

// The sink that gathers a job's items as read_job_items reads them: a
// reader that fills the engine from the job's lines gathers them in the
// same pass (the design run's input check takes them so). The read must
// begin with `out` empty (JobItems{}). Without names, the items' name fields
// are left empty (the design run's check does not show them).
class JobItemsSink final : public InterfaceSink {
  public:
    enum class Names { Kept, Left };
    explicit JobItemsSink(JobItems& out, Names names = Names::Kept) : out_(out), names_(names) {}
    void begin(float value) override;
    void scalar(const InterfaceRecord& rec) override;
    void array_header(int64_t number, float count_value) override;
    TextField text_element(int64_t, int64_t) override { return {}; }
    void real_element(int64_t number, int64_t r, float v) override;
    void array_end(int64_t) override {}

  private:
    JobItems& out_;
    Names names_;
};

// The job's items into the 5000 cells of a cleared input vector (ASMEZI) as
// the check takes them: item 1 the unit set, each item the job gives in base
// units by its unit kind (unit_set 1 or 2), with the default flag of its
// flag text. The job's minimum-data flags (items 4982 and 4983) are left
// out: they are the check's verdicts.
void load_items_for_check(const JobItems& job, int unit_set, float* items, float* defaulted);

}  // namespace hx
