// The list of the materials that a program folder's local material files
// carry: read back from files of the material compiler, matched by text and
// laid out in lines of 80 columns.
#include "material_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "material_source.h"

namespace hx {
namespace {

class MaterialList : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("hx_material_list_" +
                  std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Compile the sources into the folder's file pairs.
    void install(const std::vector<std::string>& sources) {
        std::vector<MaterialSourceResult> list;
        for (const std::string& s : sources) list.push_back(compile_material_source(s, "m.mat"));
        for (const MaterialSourceResult& r : list) ASSERT_TRUE(r.ok) << r.error;
        std::vector<MaterialFileImage> files;
        std::string error;
        ASSERT_TRUE(build_material_files(list, files, error)) << error;
        for (const MaterialFileImage& f : files) {
            std::ofstream out(folder / (f.name + ".PDA"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(f.bytes.data()),
                      static_cast<std::streamsize>(f.bytes.size()));
        }
    }
    std::filesystem::path folder;
};

constexpr const char* kLongName =
    "SA-999 Grade 70 normalized and tempered plate for low-temperature service, "
    "extra";

// The materials of two pairs (ASME 1300 and 1200, other 2100) come back in
// code order with their texts; a long name is cut at a blank and marked,
// the code and the last fields stay whole, and every line fits 80 columns.
TEST_F(MaterialList, ReadsTheFilePairsInCodeOrder) {
    install(
        {"code 1300\nunits US\nname SA-516 70 Plate\nshort Carbon steel plate\n"
         "name2 SA-516 Grade 70 plate\nchart CS-2\nuns K02700\n",
         std::string("code 1200\nunits US\nname ") + kLongName + "\nuns K99999\nchart NFN-10\n",
         "code 2100\nunits US\nname Bolting\n"});
    const std::vector<ListedMaterial> m = carried_materials(folder.string());
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].code, 1200);
    EXPECT_EQ(m[1].code, 1300);
    EXPECT_EQ(m[2].code, 2100);
    EXPECT_EQ(m[1].name, "SA-516 70 Plate");
    EXPECT_EQ(m[1].short_text, "Carbon steel plate");
    EXPECT_EQ(m[1].name2, "SA-516 Grade 70 plate");
    EXPECT_EQ(m[1].chart, "CS-2");
    EXPECT_EQ(m[1].uns, "K02700");
    EXPECT_EQ(m[2].chart, "");

    // 80 columns: code 5, name 57, UNS 6, chart 6, two blanks between. The
    // 80-character name is cut at the last blank that leaves room for "...":
    // "SA-999 Grade 70 normalized and tempered plate for" (49) + "...".
    const std::string cut = material_list_line(m[0]);
    EXPECT_EQ(cut,
              " 1200  SA-999 Grade 70 normalized and tempered plate for...       K99999  "
              "NFN-10");
    EXPECT_EQ(cut.size(), 80u);
    EXPECT_EQ(material_list_line(m[1]),
              " 1300  SA-516 70 Plate                                            K02700  CS-2");
    EXPECT_EQ(material_list_line(m[2]), " 2100  Bolting");
}

// A material matches when its name, short text, second name, UNS number or
// chart holds the text, letter case aside; an empty text matches all.
TEST_F(MaterialList, MatchesAnyOfItsTexts) {
    ListedMaterial m{1109,   "SA-516 70 Plate", "Carbon steel plate", "P-No. 1 Group 2",
                     "CS-2", "K02700"};
    for (const char* text : {"516", "sa-516", "CARBON", "group 2", "cs-2", "k027", ""})
        EXPECT_TRUE(material_matches(m, text)) << text;
    for (const char* text : {"1109", "zzz", "HA-2", "K03"})
        EXPECT_FALSE(material_matches(m, text)) << text;
}

// A folder without material files lists nothing.
TEST_F(MaterialList, EmptyFolderListsNothing) {
    EXPECT_TRUE(carried_materials(folder.string()).empty());
}

}  // namespace
}  // namespace hx
