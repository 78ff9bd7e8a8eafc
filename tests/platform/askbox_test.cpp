// The prompt library stand-in: answers from an answers file, else cancelled.
#include "platform/prompt/askbox.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/engine_state.h"
#include "util/scratch_folder.h"

namespace hx {
namespace {

// Builds the prompt as one block of 80-character records without separators: a shorter line is
// padded with blanks, a longer one would be cut, so two lines give 160 characters.
std::string lines(std::initializer_list<std::string> ls) {
    std::string t;
    for (const std::string& l : ls) {
        std::string x = l;
        x.resize(80, ' ');
        t += x;
    }
    return t;
}

// The answers outlive a single test, so they are cleared on both sides of each one; otherwise an
// entry set here could answer a prompt of a later test.
class Askbox : public ::testing::Test {
  protected:
    void SetUp() override { clear_prompt_answers(); }
    void TearDown() override { clear_prompt_answers(); }
    // The line count is the text size divided by 80, which is exact only for text built by
    // lines(). The result is 0 for an answered prompt and -1 for a cancelled one.
    int64_t ask(const std::string& text, FixedText<80>& reply) {
        return askbox_prompt(text, 80, static_cast<int64_t>(text.size() / 80), reply);
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test is marked as failed
    // but still runs on.
    void set(const std::string& text) {
        std::string error;
        ASSERT_TRUE(set_prompt_answers_text(text, "a", error)) << error;
    }
};

TEST_F(Askbox, WithoutAnswersEveryPromptIsCancelled) {
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Yield strength", "SA-516 70"}), reply), -1);
}

// Fragments are separated by semicolons and must all occur in the prompt, on whichever of its
// lines; letter case and the number of blanks between words do not matter.
TEST_F(Askbox, TheFirstEntryHoldingEveryFragmentAnswers) {
    set("# answers\n"
        "prompt yield strength; SA-516   70; 650.00 => 27000\n"
        "prompt yield strength => 30000\n"
        "prompt modulus => cancel\n");
    FixedText<80> reply;
    // Both yield entries fit this prompt, and the earlier one wins. The next prompt is at 300.00,
    // so the fragment 650.00 is missing and the second entry answers with 30000.
    EXPECT_EQ(ask(lines({"Yield  Strength is missing", "SA-516 70 Plate  at 650.00 F"}), reply), 0);
    EXPECT_TRUE(reply.equals("27000"));
    EXPECT_EQ(ask(lines({"Yield strength is missing", "SA-516 70 Plate  at 300.00 F"}), reply), 0);
    EXPECT_TRUE(reply.equals("30000"));
    // An entry that says cancel and a prompt that no entry fits both come back as -1.
    EXPECT_EQ(ask(lines({"Modulus of elasticity"}), reply), -1);
    EXPECT_EQ(ask(lines({"Tensile strength"}), reply), -1);
}

TEST_F(Askbox, APromptAskedOverAndOverIsCancelledInTheEnd) {
    set("prompt x => abc\n");
    FixedText<80> reply;
    for (int i = 0; i < kPromptRepeatLimit; ++i) ASSERT_EQ(ask(lines({"x"}), reply), 0);
    EXPECT_EQ(ask(lines({"x"}), reply), -1);
    // The same entry answers here, since the text still holds x: the repeats are counted by prompt
    // text and not by entry.
    EXPECT_EQ(ask(lines({"y x"}), reply), 0);  // another prompt counts afresh
}

// A new design run counts the repeats afresh: the same prompt answered in
// many runs of one process is never cancelled for that.
TEST_F(Askbox, EveryRunCountsRepeatsAfresh) {
    set("prompt x => abc\n");
    FixedText<80> reply;
    for (int run = 0; run < 3; ++run) {
        // Without this reset the first prompt of the second run would be one past the limit and be
        // cancelled.
        reset_run_state(engine());
        for (int i = 0; i < kPromptRepeatLimit; ++i) ASSERT_EQ(ask(lines({"x"}), reply), 0) << run;
    }
    reset_run_state(engine());
}

// The values after the name fill v1 to v5 in order: v1, v2 and v5 are whole numbers, v3 and v4 may
// have decimals.
TEST_F(Askbox, TheMaterialDialog) {
    set("dialog 481 => MY STEEL; 5; 1; 2.5; 0.284; 102\n");
    FixedText<80> name("old");
    // Starting at -1, a value that none of the checks expects, shows that the dialog really wrote
    // each result.
    int64_t v1 = -1, v2 = -1, v5 = -1;
    float v3 = -1, v4 = -1;
    askbox_material_dialog(name, 481, "a", "b", "c", v1, v2, v3, v4, v5);
    EXPECT_TRUE(name.equals("MY STEEL"));
    EXPECT_EQ(v1, 5);
    EXPECT_EQ(v2, 1);
    EXPECT_EQ(v3, 2.5f);
    EXPECT_EQ(v4, 0.284f);
    EXPECT_EQ(v5, 102);
    // No entry has code 482: the name stays as the caller passed it, while the numbers are set to
    // zero rather than left from the previous call.
    askbox_material_dialog(name, 482, "a", "b", "c", v1, v2, v3, v4, v5);
    EXPECT_TRUE(name.equals("MY STEEL"));  // kept
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v3, 0.0f);
}

// Each round first sets a valid answer, so the cancelled prompt at its end proves that a rejected
// text also drops the answers that were there before.
TEST_F(Askbox, ABadAnswersFileConfiguresNothing) {
    std::string error;
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {{"prompt yield 300\n", "=>"},
                 {"reply yield => 3\n", "begins with"},
                 {"prompt ; => 3\n", "text to look for"},
                 {"dialog 481 => A; 1; 2; 3\n", "five values"},
                 {"dialog x => A; 1; 2; 3; 4; 5\n", "material code"},
                 {"dialog 481 => A; 1.5; 2; 3; 4; 5\n", "whole numbers"}};
    for (const auto& c : cases) {
        set("prompt yield => 1\n");
        EXPECT_FALSE(set_prompt_answers_text(c.text, "answers.txt", error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // rfind from position 0 tests for a prefix: the message starts with the name passed in and
        // the number of the offending line.
        EXPECT_EQ(error.rfind("answers.txt:1:", 0), 0u) << error;
        FixedText<80> reply;
        EXPECT_EQ(ask(lines({"yield"}), reply), -1);
    }
    EXPECT_FALSE(set_prompt_answers_file("/nonexistent/answers.txt", error));
}

TEST_F(Askbox, AnswersFromAFile) {
    const test::ScratchFolder dir("hx_answers_test");
    const auto path = dir / "answers.txt";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before it is read.
    std::ofstream(path) << "prompt allowable => 15000\n";
    std::string error;
    ASSERT_TRUE(set_prompt_answers_file(path.string(), error)) << error;
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), 0);
    EXPECT_TRUE(reply.equals("15000"));
    // An empty path is accepted and removes the configured answers, so the prompt after it is
    // cancelled.
    ASSERT_TRUE(set_prompt_answers_file("", error));
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), -1);
}

// The answers file that the host names in the environment (HXMECH_ANSWERS):
// read for the prompts of a run, read again when it changes, gone when the
// variable is unset; a configuration of the host's own wins.
class AnswersFromTheEnvironment : public Askbox {
  protected:
    void SetUp() override {
        Askbox::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("hx_env_answers_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ::unsetenv(kAnswersVariable);
        std::filesystem::remove_all(dir);
        Askbox::TearDown();
    }
    void name_in_environment(const std::filesystem::path& p) {
        ::setenv(kAnswersVariable, p.c_str(), 1);
    }
    std::filesystem::path dir;
};

// The file is rewritten twice without any call to configure it again; each new prompt or dialog
// has to notice the change by itself.
TEST_F(AnswersFromTheEnvironment, FollowsTheNamedFile) {
    const auto file = dir / "answers.txt";
    std::ofstream(file) << "prompt allowable => 15000\n";
    name_in_environment(file);
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), 0);
    EXPECT_TRUE(reply.equals("15000"));

    // The file changes: its new answer.
    std::ofstream(file) << "prompt allowable => 16600.5\n";
    EXPECT_EQ(ask(lines({"Allowable stress at 200"}), reply), 0);
    EXPECT_TRUE(reply.equals("16600.5"));

    // The dialog reads the same file.
    std::ofstream(file) << "dialog 480 => ENV STEEL; 5; 1; 0; 0.283; 0\n";
    FixedText<80> name;
    int64_t v1 = 0, v2 = 0, v5 = 0;
    float v3 = 0, v4 = 0;
    askbox_material_dialog(name, 480, "", "", "", v1, v2, v3, v4, v5);
    EXPECT_TRUE(name.equals("ENV STEEL"));

    ::unsetenv(kAnswersVariable);
    // The file still exists, but its answers must not outlast the variable that named it.
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), -1);
}

TEST_F(AnswersFromTheEnvironment, TheHostsOwnAnswersWin) {
    const auto file = dir / "answers.txt";
    std::ofstream(file) << "prompt allowable => 15000\n";
    name_in_environment(file);
    set("prompt allowable => 1\n");
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), 0);
    EXPECT_TRUE(reply.equals("1"));
}

// Only a regular file of limited size is ever opened, and only for reading:
// a pipe (which could hold the run), a folder, a missing file, a file in
// error and a file beyond the size limit give no answers, and the file is
// left as it was.
TEST_F(AnswersFromTheEnvironment, FilesThatCannotServeGiveNoAnswers) {
    const auto fifo = dir / "pipe";
    // Opening a pipe for reading normally blocks until a writer appears, so code that opened this
    // one would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto bad = dir / "bad.txt";
    std::ofstream(bad) << "prompt allowable 15000\n";
    const auto big = dir / "big.txt";
    {
        // The inner block closes the stream, so the whole file is written before its size matters.
        std::ofstream out(big);
        out << "prompt allowable => 15000\n";
        // The first line is a valid answer and the filler is a comment as long as the limit
        // itself, so the file is over the limit and only its size can be the reason for refusal.
        out << std::string(static_cast<std::size_t>(kAnswersFileLimit), '#') << "\n";
    }
    for (const auto& p : {fifo, dir, dir / "missing.txt", bad, big}) {
        name_in_environment(p);
        FixedText<80> reply;
        EXPECT_EQ(ask(lines({"Allowable stress"}), reply), -1) << p;
        std::string error;
        // The same path given directly must fail too, and with a message, whereas through the
        // environment it merely leaves the prompt cancelled.
        EXPECT_FALSE(set_prompt_answers_file(p.string(), error)) << p;
        EXPECT_FALSE(error.empty());
        // Removes what the direct call may have left, so the next file is again looked up through
        // the environment alone.
        clear_prompt_answers();
    }
    // The text written above is 22 characters and a newline.
    EXPECT_EQ(std::filesystem::file_size(bad), 23u);  // unchanged
}

}  // namespace
}  // namespace hx
