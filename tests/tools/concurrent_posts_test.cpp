// Two torvane-host posts started together on two documents of one user folder (two sessions of
// one user, or two users of one shared folder): each prints what the same document prints
// posted alone, and exits with 0. The documents are the Renishaw mill example and the same with
// another clearance, so that both posts make the same calls at the same pace into the same
// intermediate and state files. Before the posts held their files, about one round in four
// read the other post's files.
#include "document_edits.h"
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace concurrent_posts_test {

namespace fs = std::filesystem;

constexpr int rounds = 30;

class ConcurrentPosts : public host_run::folder_test {};

TEST_F(ConcurrentPosts, EachPostReadsOnlyItsOwnFiles)
{
    Json::Value document = document_edits::scratch_example("probing_mill.json", folder);
    document["host"]["user_folder"] = (folder / "user").string() + "/";
    document_edits::save(document, folder / "a.json");
    // Both cycles (the datum point and the bore) get the clearance 12.
    for (int cycle = 1; cycle <= 2; ++cycle)
        ASSERT_TRUE(document_edits::replace_stored_text(
            document, 2, "\"clearance_height\":{\"auto\":false,\"enabled\":true,\"value\":10.0}",
            "\"clearance_height\":{\"auto\":false,\"enabled\":true,\"value\":12.0}"));
    document_edits::save(document, folder / "b.json");

    const host_run::host_output a = host_run::post_document(folder / "a.json", "", folder);
    const host_run::host_output b = host_run::post_document(folder / "b.json", "", folder);
    ASSERT_EQ(a.exit_code, 0) << a.err;
    ASSERT_EQ(b.exit_code, 0) << b.err;
    ASSERT_NE(a.out.find("G65 P9810 X60. Y15. Z10. F2000."), std::string::npos);
    ASSERT_NE(b.out.find("G65 P9810 X60. Y15. Z12. F2000."), std::string::npos);

    // Every round starts both posts, waits for both and keeps each one's output and exit code.
    const std::string host = std::string(torvane_test::bin_dir()) + "/torvane-host post ";
    const std::string script = "cd '" + folder.string() + "' && for i in $(seq 1 " + std::to_string(rounds) +
                               "); do " + host + "a.json >a$i.out 2>a$i.err & a=$!; " + host +
                               "b.json >b$i.out 2>b$i.err & b=$!; wait $a; echo $? >a$i.code; wait $b; "
                               "echo $? >b$i.code; done";
    ASSERT_EQ(host_run::run(script).exit_code, 0);
    for (int i = 1; i <= rounds; ++i) {
        SCOPED_TRACE(i);
        for (const auto& [name, expected] : {std::pair{"a", &a}, std::pair{"b", &b}}) {
            const fs::path out = folder / (name + std::to_string(i));
            EXPECT_EQ(host_run::slurp(out.string() + ".code"), "0\n") << host_run::slurp(out.string() + ".err");
            EXPECT_EQ(host_run::slurp(out.string() + ".out"), expected->out) << name;
        }
    }
}

}  // namespace concurrent_posts_test
