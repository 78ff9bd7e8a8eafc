// A folder that a run makes its files in must be the user's own: not a
// symbolic link, owned by the effective user, writable by no one else.
#include "util/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hx {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        std::string templ = (fs::temp_directory_path() / "hxprivate-XXXXXX").string();
        path = ::mkdtemp(templ.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(PrivateFolder, OnlyTheUsersOwnFolderWritableByNoOneElseServes) {
    Folder root;
    const std::string folder = (root.path / "KMORTEMP").string();
    std::string why;
    EXPECT_FALSE(is_own_private_folder(folder, why));
    EXPECT_EQ(why, "");  // no folder at all

    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    EXPECT_TRUE(is_own_private_folder(folder, why)) << why;

    const struct {
        mode_t mode;
        bool serves;
    } modes[] = {{0755, true}, {0775, false}, {0777, false}, {01777, false}, {0757, false}};
    for (const auto& m : modes) {
        ASSERT_EQ(::chmod(folder.c_str(), m.mode), 0);
        EXPECT_EQ(is_own_private_folder(folder, why), m.serves) << std::oct << m.mode;
        if (!m.serves) {
            EXPECT_EQ(why, folder + " can be written by other users");
        }
    }

    const std::string link = (root.path / "LINK").string();
    ::chmod(folder.c_str(), 0700);
    fs::create_directory_symlink(folder, link);
    EXPECT_FALSE(is_own_private_folder(link, why));
    EXPECT_EQ(why, link + " is a symbolic link");

    const std::string file = (root.path / "FILE").string();
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    EXPECT_FALSE(is_own_private_folder(file, why));
    EXPECT_EQ(why, file + " is not a folder");
}

// A folder that another user owns (made here by handing it to another user,
// which only the superuser may do).
TEST(PrivateFolder, AFolderOfAnotherUserDoesNotServe) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder away";
    Folder root;
    const std::string folder = (root.path / "KMORTEMP").string();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    std::string why;
    EXPECT_FALSE(is_own_private_folder(folder, why));
    EXPECT_EQ(why, folder + " belongs to another user");
}

}  // namespace
}  // namespace hx
