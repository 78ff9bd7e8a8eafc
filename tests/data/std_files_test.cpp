// The standard data files as the build lays them into the program folder.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hx {
namespace {

std::vector<unsigned char> read_program_file(const std::string& name) {
    std::ifstream in(std::string(HX_PROGRAM_DIR) + "/DAT/PDA/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

float word(const std::vector<unsigned char>& bytes, std::size_t n) {
    float v = 0.0f;
    std::memcpy(&v, bytes.data() + 4 * (n - 1), 4);
    return v;
}

// Record 1 of each file, exactly as long as run set-up reads it.
TEST(StandardDataFiles, HoldExactlyTheirRecord) {
    EXPECT_EQ(read_program_file("N_STDOPR.PDA").size(), 4000u);
    EXPECT_EQ(read_program_file("N_STDLAB.PDA").size(), 800u);
    EXPECT_EQ(read_program_file("N_STDMTL.PDA").size(), 8000u);
}

// Head proportions of ASME VIII-1 UG-32(d)/(e) and the S_PS factor 3 of
// UG-23(e), in the standard labels record.
TEST(StandardDataFiles, StandardLabelsCarryThePublishedValues) {
    const std::vector<unsigned char> lab = read_program_file("N_STDLAB.PDA");
    ASSERT_EQ(lab.size(), 800u);
    EXPECT_EQ(word(lab, 64), 2.0f);
    EXPECT_EQ(word(lab, 65), 100.0f);
    EXPECT_EQ(word(lab, 66), 6.0f);
    EXPECT_EQ(word(lab, 134), 3.0f);
    // A word whose value the routines supply themselves stays 0.
    EXPECT_EQ(word(lab, 1), 0.0f);
    EXPECT_EQ(word(lab, 133), 0.0f);
}

}  // namespace
}  // namespace hx
