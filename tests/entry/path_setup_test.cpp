#include <gtest/gtest.h>

#include "entry/entry.h"

namespace hx {
namespace {

struct SplitCase {
    const char* path;
    const char* folder;
    const char* name;
};

// Job folder and job name of a job path: split at the last slash or
// backslash, else at the last colon; the extension is cut at the last dot.
TEST(SplitJobPath, FolderAndNameFollowTheLastSeparator) {
    const SplitCase cases[] = {
        {"C:\\JOBS\\HX01.KMT", "C:\\JOBS\\", "HX01"},
        {"C:\\JOBS\\HX.V2.KMT", "C:\\JOBS\\", "HX.V2"},  // two dots: cut at the last only
        {"C:HX01.KMT", "C:", "HX01"},                    // no backslash: the colon
        {"HX01", "", "HX01"},                            // no separator, no extension
        {"/srv/eng/jobs/bem.KMT", "/srv/eng/jobs/", "bem"},
        {"jobs/a.b/c", "jobs/a.b/", "c"},  // a dot in the folder is not an extension
        {"/x/", "/x/", ""},
    };
    for (const auto& c : cases) {
        const JobPathParts p = split_job_path(c.path);
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
    }
}

TEST(OutputName, OnlyPlainNamesAreTaken) {
    EXPECT_TRUE(is_plain_output_name("RUN1"));
    EXPECT_TRUE(is_plain_output_name("bem_fixed-2"));
    EXPECT_TRUE(is_plain_output_name(""));
    EXPECT_FALSE(is_plain_output_name("../x"));
    EXPECT_FALSE(is_plain_output_name("a b"));
    EXPECT_FALSE(is_plain_output_name("a;rm"));
}

}  // namespace
}  // namespace hx
