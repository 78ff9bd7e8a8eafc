#include <gtest/gtest.h>

#include "entry/entry.h"

namespace hx {
namespace {

struct SplitCase {
    const char* path;
    const char* folder;
    const char* name;
    const char* extension;
};

// Job folder and job name of a job path: split at the last slash or
// backslash, else at the last colon; the extension is cut at the last dot.
// The job file is opened by the extension KMT as the path spells it in any
// letter case, else by KMT.
TEST(SplitJobPath, FolderAndNameFollowTheLastSeparator) {
    const SplitCase cases[] = {
        {"C:\\JOBS\\HX01.KMT", "C:\\JOBS\\", "HX01", "KMT"},
        {"C:\\JOBS\\HX.V2.KMT", "C:\\JOBS\\", "HX.V2", "KMT"},  // cut at the last dot only
        {"C:HX01.KMT", "C:", "HX01", "KMT"},                    // no backslash: the colon
        {"HX01", "", "HX01", "KMT"},                            // no separator, no extension
        {"/srv/eng/jobs/bem.KMT", "/srv/eng/jobs/", "bem", "KMT"},
        {"jobs/a.b/c", "jobs/a.b/", "c", "KMT"},  // a dot in the folder is not an extension
        {"/x/", "/x/", "", "KMT"},
        {"/jobs/bem.kmt", "/jobs/", "bem", "kmt"},  // KMT in another letter case
        {"/jobs/bem.Kmt", "/jobs/", "bem", "Kmt"},
        {"/jobs/bem.txt", "/jobs/", "bem", "KMT"},  // another extension: KMT
        {"/jobs/bem.kmtx", "/jobs/", "bem", "KMT"},
        {"/jobs/bem.k+t", "/jobs/", "bem", "KMT"},
    };
    for (const auto& c : cases) {
        const JobPathParts p = split_job_path(c.path);
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.extension, c.extension) << c.path;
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
