// Reading forms through a library's index: the offsets and lengths of the
// index rule, and the checks of numbers, index sizes and form lengths
// against the form buffer. The libraries are built byte by byte here.
#include "output/form_library.h"

#include <gtest/gtest.h>

#include "data/engine_state.h"
#include "output/report_output_fixture.h"
#include "util/binary_record.h"

namespace hx::test {
namespace {

class FormLibrary : public ReportOutputFixture {
  protected:
    // Library T_IX.ENG: `size` bytes, byte i = 'a' + i % 26; its index holds
    // the entries given.
    void make(std::size_t size, std::initializer_list<int32_t> entries) {
        std::string lib(size, ' ');
        for (std::size_t i = 0; i < size; ++i) lib[i] = static_cast<char>('a' + i % 26);
        write_file(program + "DAT/LAN/T_IX.ENG", lib);
        ByteWriter w;
        for (int32_t e : entries) w.i32(e);
        write_file(program + "DAT/LAN/T_IXINDX.ENG",
                   std::string(w.bytes().begin(), w.bytes().end()));
        library = lib;
        engine().form_writer.library_name.clear();  // the next read takes the new index
    }
    std::string read(int64_t n, int32_t expected_result = kFormRead) {
        FormText form;
        EXPECT_EQ(read_form("T_IX.ENG", form, n), expected_result) << "form " << n;
        return std::string(form.view());
    }
    std::string library;
};

// Form n < count: from e(n-1) + 1 (0 for n = 1), e(n) - e(n-1) + 1 bytes;
// the last form: 2050 bytes, fewer at the end of the file.
TEST_F(FormLibrary, OffsetsAndLengthsFollowTheIndex) {
    make(3000, {0, 9, 19});
    EXPECT_EQ(read(1), library.substr(0, 10));     // 9 - 0 + 1
    EXPECT_EQ(read(2), library.substr(10, 11));    // 19 - 9 + 1
    EXPECT_EQ(read(3), library.substr(20, 2050));  // the last: 2050 bytes
    make(100, {0, 9, 19});
    EXPECT_EQ(read(3), library.substr(20));  // 80 bytes: the end of the file
}

TEST_F(FormLibrary, NumbersOutsideTheIndexAreNotInTheLibrary) {
    make(100, {0, 9, 19});
    read(0, kFormNotInLibrary);
    read(4, kFormNotInLibrary);
    read(-1, kFormNotInLibrary);
    EXPECT_EQ(read(2), library.substr(10, 11));  // the index stays usable
}

// Entries that would read before the file, a form without bytes of its own
// (a gap), or more than the form buffer holds.
TEST_F(FormLibrary, IndexEntriesAreCheckedAgainstTheBuffer) {
    make(5000, {0, 9, 9, -50, 4990});
    EXPECT_EQ(read(1), library.substr(0, 10));
    read(2, kFormNotInLibrary);  // e(2) = e(1): no bytes of its own
    read(3, kFormNotInLibrary);  // e(3) < e(2)
    read(4, kFormNotInLibrary);  // begins at -49
    make(5000, {0, 4990, 4999});
    EXPECT_EQ(read(1), library.substr(0, 2050));  // 4991 bytes asked: cut to 2050
}

TEST_F(FormLibrary, IndexFilesThatCannotBeUsed) {
    FormText form;
    EXPECT_EQ(read_form("T_IX.ENG", form, 1), kFormIndexMissing);
    write_file(program + "DAT/LAN/T_IXINDX.ENG", "abc");  // shorter than 4 bytes
    EXPECT_EQ(read_form("T_IX.ENG", form, 1), kFormIndexUnusable);
    EXPECT_TRUE(engine().form_writer.library_name.blank());

    std::vector<int32_t> entries(200);
    for (int i = 1; i < 200; ++i) entries[static_cast<std::size_t>(i)] = i * 10 - 1;
    ByteWriter w;
    for (int32_t e : entries) w.i32(e);
    write_file(program + "DAT/LAN/T_IX.ENG", std::string(3000, 'f'));
    write_file(program + "DAT/LAN/T_IXINDX.ENG", std::string(w.bytes().begin(), w.bytes().end()));
    EXPECT_EQ(read_form("T_IX.ENG", form, 200), kFormRead);  // 200 entries: the most kept
    w.i32(2000);
    write_file(program + "DAT/LAN/T_IXINDX.ENG", std::string(w.bytes().begin(), w.bytes().end()));
    EXPECT_EQ(read_form("T_IX.ENG", form, 1), kFormRead);  // the index in memory still serves
    engine().form_writer.library_name.clear();
    EXPECT_EQ(read_form("T_IX.ENG", form, 1), kFormIndexUnusable);  // 201 entries
    EXPECT_TRUE(engine().form_writer.library_name.blank());

    std::filesystem::remove(program + "DAT/LAN/T_IX.ENG");
    write_file(program + "DAT/LAN/T_IXINDX.ENG", std::string(4, '\0'));
    EXPECT_EQ(read_form("T_IX.ENG", form, 1), kFormLibraryMissing);
}

TEST_F(FormLibrary, LibraryNamesNeverLeaveTheLanguageFolder) {
    write_file(job + "T_IXINDX.ENG", std::string(4, '\0'));
    write_file(job + "T_IX.ENG", "x");
    FormText form;
    for (std::string_view name :
         {"../job/T_IX.ENG", "T/IX.ENG", "T_IX.E/G", "T_IX ENG", "t_ix.eng"})
        EXPECT_EQ(read_form(name, form, 1), kFormIndexMissing) << name;
}

TEST_F(FormLibrary, FormNumbersOfKeys) {
    EXPECT_EQ(form_number_of_key("B_MB0066"), 66);
    EXPECT_EQ(form_number_of_key("B_MB0200"), 200);
    EXPECT_EQ(form_number_of_key("B_MB00A6"), 0);
    EXPECT_EQ(form_number_of_key("B_MB 066"), 0);
    EXPECT_EQ(form_number_of_key("B_MB"), 0);
}

// The box-drawing conversion applies to a form of another language while the
// report language number is 6 (Chinese).
TEST_F(FormLibrary, BoxCharactersOfOtherLanguagesForAChineseReport) {
    const std::string boxes = "\xB3\xB4\xBF\xC0\xC1\xC2\xC3\xC5\xD9\xDA\xC4\xFD\xCD.";
    write_file(program + "DAT/LAN/T_IX.ENG", boxes);
    write_file(program + "DAT/LAN/T_IXINDX.ENG", std::string(4, '\0'));
    FormText form;
    ASSERT_EQ(read_form("T_IX.ENG", form, 1), kFormRead);
    EXPECT_EQ(form.view(), boxes);  // language number 0: unchanged
    set_language_number('c');
    EXPECT_EQ(get_language_number(), 6);
    ASSERT_EQ(read_form("T_IX.ENG", form, 1), kFormRead);
    EXPECT_EQ(form.view(), "||||||||||-2\xCD.");
    set_language_number('Q');  // not a language letter: unchanged
    EXPECT_EQ(get_language_number(), 6);
    engine().form_language.language_number = 0;
}

}  // namespace
}  // namespace hx::test
