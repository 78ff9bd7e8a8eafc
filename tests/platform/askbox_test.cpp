// The prompt library stand-in: answers from an answers file, else cancelled.
#include "platform/prompt/askbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace hx {
namespace {

std::string lines(std::initializer_list<std::string> ls) {
    std::string t;
    for (const std::string& l : ls) {
        std::string x = l;
        x.resize(80, ' ');
        t += x;
    }
    return t;
}

class Askbox : public ::testing::Test {
  protected:
    void SetUp() override { clear_prompt_answers(); }
    void TearDown() override { clear_prompt_answers(); }
    int64_t ask(const std::string& text, FixedText<80>& reply) {
        return askbox_prompt(text, 80, static_cast<int64_t>(text.size() / 80), reply);
    }
    void set(const std::string& text) {
        std::string error;
        ASSERT_TRUE(set_prompt_answers_text(text, "a", error)) << error;
    }
};

TEST_F(Askbox, WithoutAnswersEveryPromptIsCancelled) {
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Yield strength", "SA-516 70"}), reply), -1);
}

TEST_F(Askbox, TheFirstEntryHoldingEveryFragmentAnswers) {
    set("# answers\n"
        "prompt yield strength; SA-516   70; 650.00 => 27000\n"
        "prompt yield strength => 30000\n"
        "prompt modulus => cancel\n");
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Yield  Strength is missing", "SA-516 70 Plate  at 650.00 F"}), reply), 0);
    EXPECT_TRUE(reply.equals("27000"));
    EXPECT_EQ(ask(lines({"Yield strength is missing", "SA-516 70 Plate  at 300.00 F"}), reply), 0);
    EXPECT_TRUE(reply.equals("30000"));
    EXPECT_EQ(ask(lines({"Modulus of elasticity"}), reply), -1);
    EXPECT_EQ(ask(lines({"Tensile strength"}), reply), -1);
}

TEST_F(Askbox, APromptAskedOverAndOverIsCancelledInTheEnd) {
    set("prompt x => abc\n");
    FixedText<80> reply;
    for (int i = 0; i < kPromptRepeatLimit; ++i) ASSERT_EQ(ask(lines({"x"}), reply), 0);
    EXPECT_EQ(ask(lines({"x"}), reply), -1);
    EXPECT_EQ(ask(lines({"y x"}), reply), 0);  // another prompt counts afresh
}

TEST_F(Askbox, TheMaterialDialog) {
    set("dialog 481 => MY STEEL; 5; 1; 2.5; 0.284; 102\n");
    FixedText<80> name("old");
    int64_t v1 = -1, v2 = -1, v5 = -1;
    float v3 = -1, v4 = -1;
    askbox_material_dialog(name, 481, "a", "b", "c", v1, v2, v3, v4, v5);
    EXPECT_TRUE(name.equals("MY STEEL"));
    EXPECT_EQ(v1, 5);
    EXPECT_EQ(v2, 1);
    EXPECT_EQ(v3, 2.5f);
    EXPECT_EQ(v4, 0.284f);
    EXPECT_EQ(v5, 102);
    askbox_material_dialog(name, 482, "a", "b", "c", v1, v2, v3, v4, v5);
    EXPECT_TRUE(name.equals("MY STEEL"));  // kept
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v3, 0.0f);
}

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
        EXPECT_EQ(error.rfind("answers.txt:1:", 0), 0u) << error;
        FixedText<80> reply;
        EXPECT_EQ(ask(lines({"yield"}), reply), -1);
    }
    EXPECT_FALSE(set_prompt_answers_file("/nonexistent/answers.txt", error));
}

TEST_F(Askbox, AnswersFromAFile) {
    const auto path = std::filesystem::temp_directory_path() / "hx_answers_test.txt";
    std::ofstream(path) << "prompt allowable => 15000\n";
    std::string error;
    ASSERT_TRUE(set_prompt_answers_file(path.string(), error)) << error;
    FixedText<80> reply;
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), 0);
    EXPECT_TRUE(reply.equals("15000"));
    ASSERT_TRUE(set_prompt_answers_file("", error));
    EXPECT_EQ(ask(lines({"Allowable stress"}), reply), -1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hx
