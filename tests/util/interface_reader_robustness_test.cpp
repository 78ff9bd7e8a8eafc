// Malformed interface files: the reader gives a clear status, stays inside
// its destinations and ends in bounded time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "data/access.h"
#include "util/interface_file_builder.h"
#include "util/interface_reader.h"
#include "util/string_line_source.h"

namespace hx {
namespace {

using namespace hx::test;

// The application name starts with Z, the letter begin_line() writes by default, so the built
// files address this application. Nothing is reset here: what one call stored is still there for
// the next call of the same test, unless the reader replaces it.
int64_t read_text(const std::string& text) {
    StringLineSource src(text);
    return READ_APP_INTERFACE("ZELKA", src);
}

class InterfaceReaderRobustness : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_run_state(engine());
        start_ = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        // This runs after the test body has returned, so it reports slow reading but cannot break
        // off a read that hangs. The 120 seconds cover the whole test with its loops, not a single
        // read.
        EXPECT_LT(std::chrono::steady_clock::now() - start_, std::chrono::seconds(120));
    }
    std::chrono::steady_clock::time_point start_;
};

// Byte values from 0 to 255 can occur, so line ends, quotes and NULs turn up in the garbage. The
// caller's seed makes a failing case repeatable. The distribution runs over int because the
// standard does not allow it for char.
std::string noise(std::size_t n, uint32_t seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(byte(gen));
    return s;
}

TEST_F(InterfaceReaderRobustness, EmptyFileAndNoiseAreUnusable) {
    EXPECT_EQ(read_text(""), 1);
    EXPECT_EQ(read_text("\n\n\n"), 1);
    EXPECT_EQ(read_text(noise(1 << 20, 1)), 1);
    std::string nuls(1000, '\0');
    EXPECT_EQ(read_text(nuls), 1);
}

TEST_F(InterfaceReaderRobustness, NoiseAfterAGoodStartStopsCleanly) {
    const std::string start =
        head_lines() + begin_line() + record("[Input-Scalar]", "", "", 0, "0") + scalar(12, "5");
    // How the scalar part ends depends on the noise, so either status is accepted. What must hold
    // is that item 12, read before the noise, has its value 5.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const int64_t status = read_text(start + noise(64 * 1024, seed));
        EXPECT_TRUE(status == 0 || status == 1);
        EXPECT_EQ(X(12), 5.0f);
    }
}

TEST_F(InterfaceReaderRobustness, DamagedCopiesOfAGoodFile) {
    std::vector<std::string> texts;
    for (int r = 0; r < 60; ++r) texts.push_back("text " + std::to_string(r));
    const std::string good =
        interface_file(scalar(12, "5") + scalar(17001, "0", "1", "a text"),
                       header(13001, "3") + text_elements({"TRACE=0", "B", "C"}) +
                           header(15001, "60") + text_elements(texts) + header(20000, "69") +
                           elements(std::vector<std::string>(69, "1.5")) + header(100, "3") +
                           elements({"1", "-1e35", "3"}));
    // The undamaged file has to be readable, or the damaged copies below might all be refused
    // early and test little.
    ASSERT_EQ(read_text(good), 0);
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::size_t> where(0, good.size() - 1);
    const char kinds[] = {'\'', '"', ',', '/', '*', ' ', '\n', '\0', '9', '-', 'e', '.'};
    // Both ends of the distribution are included, hence the last index, 11 for the 12 characters.
    std::uniform_int_distribution<std::size_t> what(0, sizeof kinds - 1);
    for (int i = 0; i < 500; ++i) {
        std::string text = good;
        // Overwriting keeps the length. Two hits can fall on one place, or write the character
        // already there, so a copy may still be a good file.
        for (int k = 0; k < 3; ++k) text[where(gen)] = kinds[what(gen)];
        const int64_t status = read_text(text);
        EXPECT_TRUE(status == 0 || status == 1);
    }
}

TEST_F(InterfaceReaderRobustness, TruncatedFiles) {
    const std::string good =
        interface_file(scalar(12, "5"), header(100, "3") + elements({"1", "2", "3"}));
    // Every prefix of the file, cut in the middle of lines too, reads without
    // fault; a cut inside the array block keeps what came before it.
    for (std::size_t n = 0; n <= good.size(); ++n) {
        reset_run_state(engine());
        const int64_t status = read_text(good.substr(0, n));
        EXPECT_TRUE(status == 0 || status == 1) << n;
    }
    reset_run_state(engine());
    // The cut falls just before the third element line while the header still announces three.
    // X(102) is 0 only because of the reset above; the last prefix of the loop was the whole file
    // and had stored a 3 there.
    const std::size_t cut = good.find("'tag','text',3");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(read_text(good.substr(0, cut)), 0);
    EXPECT_EQ(X(101), 2.0f);
    EXPECT_EQ(X(102), 0.0f);
}

TEST_F(InterfaceReaderRobustness, HugeCountsStopAtTheEndOfTheFile) {
    // The file ends inside the block: status 0 with what was stored.
    const std::string start = head_lines() + begin_line() +
                              record("[Input-Scalar]", "", "", 0, "0") +
                              record("[Input-Array]", "", "", 0, "0");
    std::vector<std::string> many(20000, "2.5");
    EXPECT_EQ(read_text(start + header(21002, "1e30") + elements(many)), 0);
    EXPECT_EQ(engine().layout_export.tie_rod_x(24), 2.5f);
    EXPECT_EQ(read_text(start + header(15100, "3e38") + text_elements({"a", "b"})), 0);
    // X(20) takes the count the header announces, not the two texts that came. 3e38 still fits a
    // float, while the 1e39 below does not and makes its header unreadable.
    EXPECT_EQ(X(20), 3e38f);
    EXPECT_EQ(engine().lists.texts_a15100[1].trimmed(), "b");
    EXPECT_EQ(read_text(start + header(100, "1e39")), 1);  // not a single-precision real
}

TEST_F(InterfaceReaderRobustness, TenMegabyteLines) {
    const std::string big(10 * 1024 * 1024, 'k');
    // As line 1, as a scalar text, and as an undelimited element.
    EXPECT_EQ(read_text("'" + big + "'\n'Quorvanta/K-MOR'\n" + begin_line()), 0);
    EXPECT_EQ(read_text(interface_file(scalar(17001, "0", "1", big))), 0);
    EXPECT_EQ(engine().lists.text_s17001.view(), big.substr(0, 256));
    // The undelimited text ends at the blank, and '' and 0 fill the other two fields of the
    // element. Its first 80 characters are kept, against 256 for text 17001 above.
    EXPECT_EQ(read_text(interface_file("", header(14001, "1") + big + " '' 0\n")), 0);
    EXPECT_EQ(engine().job.texts_a14001[0].view(), big.substr(0, 80));
    // As garbage in the scalar part.
    EXPECT_EQ(read_text(interface_file(big + "\n")), 1);
}

TEST_F(InterfaceReaderRobustness, RepeatedValuesAcrossAWholeBlock) {
    // One element line per element, each a repeat of empty values and a
    // value; repeat counts far beyond the fields of a read.
    EXPECT_EQ(
        read_text(interface_file("4*'' 999999999999*12\n", header(200, "3") + "2*'' 1\n" +
                                                               "2*,2\n" + "1000000000000000*3\n")),
        0);
    EXPECT_EQ(X(12), 12.0f);
    EXPECT_EQ(X(200), 1.0f);
    EXPECT_EQ(X(201), 2.0f);
    EXPECT_EQ(X(202), 3.0f);
}

TEST_F(InterfaceReaderRobustness, CarriageReturnLineEndsReadAlike) {
    std::string text = interface_file(scalar(12, "5") + scalar(16001, "0", "1", "name"),
                                      header(100, "2") + elements({"1", "2"}));
    std::string crlf;
    // The carriage return lands directly behind the last value of a record, so X(12) and X(101)
    // would go wrong if it were read as part of the number.
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(read_text(crlf), 0);
    EXPECT_EQ(X(12), 5.0f);
    EXPECT_EQ(X(101), 2.0f);
    EXPECT_EQ(engine().job.texts_s16001[0].trimmed(), "name");
}

}  // namespace
}  // namespace hx
