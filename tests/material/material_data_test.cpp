// The material data router: file pairs by code, the index, the record cache,
// the price pass, unreadable files, and the library route.
#include "material/material_data.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "material/material_fixture.h"

namespace hx {
namespace {

using test::make_record;
using test::set_table;

class Router : public test::MaterialFixture {
  protected:
    struct Answer {
        int64_t status = -1;
        std::array<float, 30> w{};
        FixedText<80> text;
    };
    Answer ask(int property, int64_t code, float t = 70.0f, float units = 1.0f,
               float currency = 1.0f) {
        Answer a;
        MATERIAL_DATA(static_cast<float>(property), 0.0f, units, 0.0f, currency, code, t, a.w,
                      a.status, a.text);
        return a;
    }
    // A record whose room-temperature yield (word 20) tells which it is.
    static MaterialRecord tagged(int code, float tag) {
        MaterialRecord r = make_record(code);
        r.set_word(20, tag);
        return r;
    }
    std::string pda(const std::string& name) { return program + "DAT/PDA/" + name + ".PDA"; }
};

TEST_F(Router, TheIndexPlaceIsTheRecordNumber) {
    std::vector<std::pair<int, MaterialRecord>> places;
    for (int i = 1; i <= 6; ++i) places.emplace_back(1000 + i, tagged(1000 + i, i));
    places.emplace_back(1015, tagged(1015, 7));  // place 7
    install_pair("N_ASMEI", "N_ASMEP", places);
    const Answer a = ask(1, 1015);
    EXPECT_EQ(a.status, matdata::SERVED);
    EXPECT_EQ(a.w[0], 1015.0f);
    EXPECT_EQ(a.w[19], 7000.0f);
}

// Codes in no pair (3999; 4999) are sought in the index loaded last.
TEST_F(Router, ACodeOfNoPairIsSoughtInTheIndexLoadedLast) {
    install_pair("N_ASMEI", "N_ASMEP",
                 {{1015, tagged(1015, 1)}, {3999, tagged(3999, 2)}, {4999, tagged(4999, 3)}});
    EXPECT_EQ(ask(1, 3999).status, matdata::NOT_FOUND);  // nothing loaded yet
    EXPECT_EQ(ask(1, 1015).status, matdata::SERVED);
    EXPECT_EQ(ask(1, 3999).w[19], 2000.0f);
    EXPECT_EQ(ask(1, 4999).w[19], 3000.0f);
}

// Ten slots: the eleventh material read takes the slot of the first.
TEST_F(Router, TheEleventhMaterialReplacesTheFirstSlot) {
    std::vector<std::pair<int, MaterialRecord>> places;
    for (int i = 1; i <= 11; ++i) places.emplace_back(1100 + i, tagged(1100 + i, i));
    install_pair("N_ASMEI", "N_ASMEP", places);
    for (int i = 1; i <= 11; ++i) ASSERT_EQ(ask(1, 1100 + i).status, matdata::SERVED);
    // Without the property file only cached records are served.
    std::filesystem::remove(pda("N_ASMEP"));
    EXPECT_EQ(ask(1, 1101).status, matdata::NOT_FOUND);
    EXPECT_EQ(ask(1, 1102).w[19], 2000.0f);
    EXPECT_EQ(ask(1, 1111).w[19], 11000.0f);
}

// Header of 2100 with price 0 and word 19 = 2150: the price of 2150.
TEST_F(Router, AMaterialWithoutPriceTakesThePriceOfItsReference) {
    MaterialRecord a = tagged(2100, 1);
    a.set_word(19, 2150.0f);
    MaterialRecord b = tagged(2150, 2);
    b.set_word(10, 4.5f);
    install_pair("N_CODAPI", "N_CODAPP", {{2100, a}, {2150, b}});
    const Answer r = ask(1, 2100);
    EXPECT_EQ(r.w[0], 2100.0f);
    EXPECT_EQ(r.w[19], 1000.0f);
    EXPECT_NEAR(r.w[9], 4.5f, 1e-6f);
    // A reference that is not found: status 2 and the first header kept.
    MaterialRecord c = tagged(2101, 3);
    c.set_word(19, 2999.0f);
    install_pair("N_CODAPI", "N_CODAPP", {{2100, a}, {2150, b}, {2101, c}});
    new_run();
    const Answer d = ask(1, 2101);
    EXPECT_EQ(d.status, matdata::NOT_FOUND);
    EXPECT_EQ(d.w[19], 3000.0f);
}

// An ASME code takes the ASME library's price for the code itself, also in
// the second pass: the reference's own price is not used.
TEST_F(Router, AnAsmeCodeKeepsTheLibraryPriceOfTheRequestedCode) {
    MaterialRecord a = tagged(1015, 1);
    a.set_word(19, 1016.0f);
    MaterialRecord b = tagged(1016, 2);
    b.set_word(10, 9.0f);
    install_pair("N_ASMEI", "N_ASMEP", {{1015, a}, {1016, b}});
    EXPECT_EQ(ask(1, 1015).w[9], 0.0f);
    EXPECT_EQ(ask(1, 1016).w[9], 9.0f);
}

// The currency rates of the standard labels (words 121-128).
TEST_F(Router, CurrencyRatesComeFromTheStandardLabels) {
    std::array<float, 200> lab{};
    lab[121] = 2.5f;  // word 122: rate of currency 2
    std::vector<unsigned char> bytes(800);
    std::memcpy(bytes.data(), lab.data(), 800);
    write_bytes(pda("N_STDLAB"), bytes);
    MaterialRecord a = tagged(2100, 1);
    a.set_word(10, 4.0f);
    install_pair("N_CODAPI", "N_CODAPP", {{2100, a}});
    EXPECT_NEAR(ask(1, 2100, 70.0f, 1.0f, 2.0f).w[9], 10.0f, 1e-5f);
    EXPECT_NEAR(ask(1, 2100, 70.0f, 1.0f, 3.0f).w[9], 4.0f * 5.9f, 1e-4f);
}

// A record that cannot be read is not found (never a served 0).
TEST_F(Router, AnUnreadableRecordIsNotFound) {
    install_pair("N_ASMEI", "N_ASMEP", {{1001, tagged(1001, 1)}, {1002, tagged(1002, 2)}});
    const std::string p = pda("N_ASMEP");
    std::filesystem::resize_file(p, 1220 + 600);  // record 2 cut short
    EXPECT_EQ(ask(1, 1001).status, matdata::SERVED);
    const Answer a = ask(146, 1002, 100.0f);
    EXPECT_EQ(a.status, matdata::NOT_FOUND);
    EXPECT_EQ(a.w[0], 0.0f);
}

// A missing pair is not found, without a failed-open report to the host.
TEST_F(Router, AMissingPairIsNotFoundQuietly) {
    EXPECT_EQ(ask(1, 1109).status, matdata::NOT_FOUND);
    EXPECT_EQ(ask(1, 9100).status, matdata::NOT_FOUND);  // private pair
    EXPECT_TRUE(failed.empty());
}

// Index codes are 2-byte numbers: a code beyond them never matches a code
// that it would wrap onto (66645 = 65536 + 1109).
TEST_F(Router, ACodeBeyondTwoBytesIsNotFound) {
    install_pair("N_ASMEI", "N_ASMEP", {{1109, tagged(1109, 1)}});
    EXPECT_EQ(ask(1, 1109).status, matdata::SERVED);
    EXPECT_EQ(ask(1, 66645).status, matdata::NOT_FOUND);
}

TEST_F(Router, ThePrivatePairHasAnIndexOf200Codes) {
    install_pair("N_PRIVI", "N_PRIVP", {{9001, tagged(9001, 1)}, {9002, tagged(9002, 2)}}, 200);
    EXPECT_EQ(std::filesystem::file_size(priv + "../prog/DAT/PDA/N_PRIVI.PDA"), 400u);
    EXPECT_EQ(ask(1, 9002).w[19], 2000.0f);
}

// The cache lives for one run: a new run reads changed files.
TEST_F(Router, TheCacheIsClearedWithTheRun) {
    install_pair("N_ASMEI", "N_ASMEP", {{1001, tagged(1001, 1)}});
    EXPECT_EQ(ask(1, 1001).w[19], 1000.0f);
    install_pair("N_ASMEI", "N_ASMEP", {{1001, tagged(1001, 5)}});
    EXPECT_EQ(ask(1, 1001).w[19], 1000.0f);  // the same run: the cached record
    new_run();
    EXPECT_EQ(ask(1, 1001).w[19], 5000.0f);
}

// The libraries: an EN or JIS code that their files do not hold goes on to
// the local files; an ASME code with a code edition is the ASME library's.
TEST_F(Router, LibrariesAnswerFromTheSameFiles) {
    MaterialRecord r = tagged(1109, 38);
    set_table(r, 146, -20, 100, 50, 650, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19.4f, 18.8f});
    install_pair("N_ASMEI", "N_ASMEP", {{1109, r}, {24100, tagged(24100, 3)}});
    use_library(true);
    const Answer lib = ask(146, 1109, 625.0f);
    use_library(false);
    const Answer loc = ask(146, 1109, 625.0f);
    EXPECT_EQ(lib.status, loc.status);
    EXPECT_EQ(lib.w, loc.w);
    EXPECT_NEAR(lib.w[0], 19100.0f, 0.05f);
    // 24100: the EN library has no files; the local index loaded last has it.
    use_library(true);
    EXPECT_EQ(ask(1, 24100).w[19], 3000.0f);
    EXPECT_EQ(ask(1, 27000).status, matdata::NOT_FOUND);
}

}  // namespace
}  // namespace hx
