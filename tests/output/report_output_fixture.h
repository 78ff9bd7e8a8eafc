// A run environment for the report output: the fixture form libraries
// (tests/fixtures/forms, compiled by the build) in the program folder's
// DAT/LAN, the English language file in DAT/PDA, rich-text output off, and
// helpers to build field buffers and read the report file.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "output/form_page.h"
#include "output/form_page_writer.h"
#include "output/report_file.h"
#include "platform/richtext/richout.h"
#include "run/run_env_fixture.h"

namespace hx::test {

class ReportOutputFixture : public RunEnvFixture {
  protected:
    void SetUp() override {
        RunEnvFixture::SetUp();
        richout::set_enabled(false);
        richout::clear_recorded_calls();
        for (const auto& f : std::filesystem::directory_iterator(HX_FIXTURE_LAN_DIR))
            std::filesystem::copy_file(f.path(),
                                       program + "DAT/LAN/" + f.path().filename().string());
        write_file(program + "DAT/PDA/G_ENGLIS.PDA");
    }
    void TearDown() override {
        richout::set_enabled(false);
        richout::clear_recorded_calls();
        RunEnvFixture::TearDown();
    }

    // Send one page in mode "DO " with an 80-character picture text.
    std::string send(std::string_view key, std::vector<char>& buffer, std::string_view picture = "",
                     std::string_view mode = "DO ") {
        FixedText<80> picture_text(picture);
        FixedText<1> reply("?");
        PUT_FORM_PAGE(mode, key, buffer, picture_text, reply);
        return reply.str();
    }

    std::string report_path() const { return job + "RUN1.KMO"; }
    // The report as the run leaves it: the run's report file is closed first.
    std::string report() const {
        close_report_file();
        return read_file(report_path());
    }
};

// A field buffer of 2000 characters: each value followed by character
// 3, the list ended by character 25, the rest blank.
inline std::vector<char> field_buffer(std::initializer_list<std::string_view> values) {
    std::string s;
    for (std::string_view v : values) {
        s += v;
        s += kFieldSeparator;
    }
    s += kFieldEnd;
    std::vector<char> buffer(2000, ' ');
    std::copy(s.begin(), s.end(), buffer.begin());
    return buffer;
}

// A page line as the report file holds it: the text in columns 1-79 and a
// blank, a TAB, the line control and the mark string, then CR LF.
inline std::string page_line(std::string_view text, char control = ' ',
                             std::string_view marks = "") {
    std::string s(text);
    s.resize(80, ' ');
    return s + '\t' + control + std::string(marks) + "\r\n";
}
// The empty line that a '0' control puts before its line.
inline std::string empty_line() {
    return std::string(80, ' ') + "\t \r\n";
}
inline std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

}  // namespace hx::test
