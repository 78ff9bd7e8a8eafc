// The messages of a design run in words: after a run the command line prints
// each Error, Limit and Warning of the run's results as one line with the
// name of the part it concerns and the text of its number, the values in
// place in the job's units.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hxcli {

// One message line of a results file, "Message,<kind>;number;component;
// value1;int1;value2;int2,0".
struct RunMessage {
    std::string kind;  // Warning, Limit, Error, Suggestion or Note
    int number = 0;
    int component = 0;
    float value1 = 0, value2 = 0;
};

// The message lines of a results text, in their order; other lines and
// lines that do not read as messages are passed over.
std::vector<RunMessage> read_run_messages(std::string_view results_text);

// The component names of the program folder's report vocabulary (B_BVOS,
// block 6, by component number), English; empty names where the folder has
// no vocabulary.
class ComponentNames {
  public:
    explicit ComponentNames(const std::string& program_folder, bool no_tube_side = false);
    // The name of component k: the vocabulary's, "Exchanger" (or "Vessel")
    // for 0, else "Component k".
    std::string name(int k) const;

  private:
    std::vector<std::string> names_;  // by component number, from 1
    bool no_tube_side_ = false;
};

// The line of one message: "Warning 873  Shell: <text>". A number without a
// text gives its two values instead.
std::string message_line(const RunMessage& m, const ComponentNames& names, int unit_set);

// Print the run's Error, Limit and Warning messages of `results_text`, the
// errors first, each as its message line indented by two blanks. The job
// file gives the unit set of the values (1 when it cannot be read) and
// whether the run has a tube side.
void print_run_messages(std::FILE* out, std::string_view results_text,
                        const std::string& program_folder, const std::string& job_path);

}  // namespace hxcli
