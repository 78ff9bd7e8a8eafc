#include "util/folder_removal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "util/scratch_folder.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (declared in its
// allocator_interface.h, which not every compiler ships).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#define HX_HAVE_ALLOCATOR_HOOKS 1
#endif

namespace hx {
namespace {

namespace fs = std::filesystem;

void make_file(const fs::path& p) {
    std::ofstream(p) << "x";
}

// A tree of each shape is removed whole, and what lies outside it stays.
TEST(RemoveFolderTree, RemovesEveryShapeOfTreeAndNothingOutside) {
    test::ScratchFolder root("hx_folder_removal");
    const fs::path outside = root / "outside";
    fs::create_directory(outside);
    make_file(outside / "kept.txt");

    struct Case {
        const char* name;
        void (*build)(const fs::path& folder, const fs::path& outside);
    };
    const Case cases[] = {
        {"empty folder", [](const fs::path&, const fs::path&) {}},
        {"files",
         [](const fs::path& f, const fs::path&) {
             for (const char* n : {"FORT61", "FORT63", "FORT69", ".hidden"}) make_file(f / n);
         }},
        {"nested folders",
         [](const fs::path& f, const fs::path&) {
             fs::create_directories(f / "a" / "b" / "c");
             make_file(f / "a" / "one");
             make_file(f / "a" / "b" / "c" / "three");
         }},
        {"sixteen levels of folders",
         [](const fs::path& f, const fs::path&) {
             fs::path deep = f;
             for (int level = 1; level <= 16; ++level) deep /= "d";
             fs::create_directories(deep);
             make_file(deep / "deepest");
         }},
        // A link is removed, never followed: the folder and the file it
        // names stay.
        {"links out of the tree",
         [](const fs::path& f, const fs::path& out) {
             fs::create_directory_symlink(out, f / "to_folder");
             fs::create_symlink(out / "kept.txt", f / "to_file");
             fs::create_symlink(f / "missing", f / "dangling");
         }},
        // 600 names of 40 characters: about 29 KB of listing, read in
        // several blocks of 4 KB while names are removed.
        {"more names than one listing block",
         [](const fs::path& f, const fs::path&) {
             for (int i = 0; i < 600; ++i)
                 make_file(f / (std::string(36, 'n') + std::to_string(1000 + i)));
         }},
    };
    for (const Case& c : cases) {
        const fs::path folder = root / "tree";
        fs::create_directory(folder);
        c.build(folder, outside);
        // The scratch folder's path as the run holds it, with its separator.
        EXPECT_TRUE(remove_folder_tree((folder.string() + "/").c_str())) << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder))) << c.name;
        EXPECT_TRUE(fs::exists(outside / "kept.txt")) << c.name;

        // Emptied, the same tree leaves its folder, the same folder.
        fs::create_directory(folder);
        const auto made = fs::status(folder);
        c.build(folder, outside);
        EXPECT_TRUE(empty_folder(folder.c_str())) << c.name;
        ASSERT_TRUE(fs::is_directory(fs::symlink_status(folder))) << c.name;
        EXPECT_TRUE(fs::is_empty(folder)) << c.name;
        EXPECT_EQ(fs::status(folder).permissions(), made.permissions()) << c.name;
        EXPECT_TRUE(fs::exists(outside / "kept.txt")) << c.name;
        fs::remove(folder);
    }
}

// Emptying takes no link for the folder, nor a file; what cannot be
// removed (a folder 17 levels down) is said.
TEST(EmptyFolder, OnlyARealFolderIsEmptiedAndAFailureIsSaid) {
    test::ScratchFolder root("hx_folder_removal");
    fs::create_directory(root / "real");
    make_file(root / "real" / "kept");
    fs::create_directory_symlink(root / "real", root / "link");
    EXPECT_FALSE(empty_folder((root / "link").c_str()));
    EXPECT_TRUE(fs::exists(root / "real" / "kept"));
    EXPECT_FALSE(empty_folder((root / "real" / "kept").c_str()));
    EXPECT_FALSE(empty_folder((root / "none").c_str()));
    fs::path deep = root / "deep";
    for (int level = 1; level <= 17; ++level) deep /= "d";
    fs::create_directories(deep);
    EXPECT_FALSE(empty_folder((root / "deep").c_str()));
    EXPECT_TRUE(fs::exists(root / "deep"));
}

// An open folder is empty when its listing holds only "." and "..": any
// name, a file, a folder or a link (even one that leads nowhere), is held.
TEST(OpenFolderIsEmpty, AnyNameButTheDotsIsHeld) {
    test::ScratchFolder root("hx_folder_removal");
    const fs::path folder = root / "f";
    struct Case {
        const char* name;
        void (*add)(const fs::path& folder);
        bool empty;
    };
    const Case cases[] = {
        {"nothing", [](const fs::path&) {}, true},
        {"a file", [](const fs::path& f) { make_file(f / "BEM   67.TMP"); }, false},
        {"a folder", [](const fs::path& f) { fs::create_directory(f / "d"); }, false},
        {"a dangling link", [](const fs::path& f) { fs::create_symlink(f / "none", f / "l"); },
         false},
        {"a hidden file", [](const fs::path& f) { make_file(f / ".x"); }, false},
    };
    for (const Case& c : cases) {
        fs::create_directory(folder);
        c.add(folder);
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(dir, 0) << c.name;
        EXPECT_EQ(open_folder_is_empty(dir), c.empty) << c.name;
        ::close(dir);
        fs::remove_all(folder);
    }
}

TEST(RemoveFolderTree, AMissingFolderIsGoneAndAFileIsNoFolder) {
    test::ScratchFolder root("hx_folder_removal");
    EXPECT_TRUE(remove_folder_tree((root / "none").c_str()));
    make_file(root / "file");
    EXPECT_FALSE(remove_folder_tree((root / "file").c_str()));
    EXPECT_TRUE(fs::exists(root / "file"));
    // A link to a folder is not taken for the folder.
    fs::create_directory(root / "real");
    make_file(root / "real" / "kept");
    fs::create_directory_symlink(root / "real", root / "link");
    EXPECT_FALSE(remove_folder_tree((root / "link").c_str()));
    EXPECT_TRUE(fs::exists(root / "real" / "kept"));
}

// A folder 17 levels below the folder is not removed, nor is the folder:
// the removal says so.
TEST(RemoveFolderTree, StopsBelowSixteenLevels) {
    test::ScratchFolder root("hx_folder_removal");
    fs::path deep = root / "tree";
    for (int level = 1; level <= 17; ++level) deep /= "d";
    fs::create_directories(deep);
    EXPECT_FALSE(remove_folder_tree((root / "tree").c_str()));
    EXPECT_TRUE(fs::exists(root / "tree"));
}

#if HX_HAVE_ALLOCATOR_HOOKS
// Hooks cannot be taken out again: installed once, they count while asked.
bool g_counting = false;
int g_allocations = 0;
void count_allocation(const volatile void*, size_t) {
    if (g_counting) ++g_allocations;
}
void ignore_free(const volatile void*) {}
bool install_counting_hooks() {
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(count_allocation, ignore_free) != 0;
    return installed;
}

// The removal takes no heap memory, whatever the tree holds (the point of
// not using std::filesystem::remove_all: a run removes its scratch folder
// as its last step, and memory taken there was taken around the last
// blocks of every run).
TEST(RemoveFolderTree, TakesNoHeapMemory) {
    test::ScratchFolder root("hx_folder_removal");
    const fs::path folder = root / "tree";
    fs::create_directories(folder / "sub");
    for (int i = 0; i < 200; ++i) make_file(folder / ("FORT" + std::to_string(i)));
    make_file(folder / "sub" / "inner");
    const std::string path = folder.string();
    ASSERT_TRUE(install_counting_hooks());
    g_allocations = 0;
    g_counting = true;
    const bool removed = remove_folder_tree(path.c_str());
    g_counting = false;
    const int taken = g_allocations;
    EXPECT_TRUE(removed);
    EXPECT_EQ(taken, 0);

    // Nor does emptying a folder, the run's end when the folder is kept.
    fs::create_directories(folder / "sub");
    for (int i = 0; i < 200; ++i) make_file(folder / ("FORT" + std::to_string(i)));
    g_allocations = 0;
    g_counting = true;
    const bool emptied = empty_folder(path.c_str());
    g_counting = false;
    EXPECT_TRUE(emptied);
    EXPECT_EQ(g_allocations, 0);
}
#endif

}  // namespace
}  // namespace hx
